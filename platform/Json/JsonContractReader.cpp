// SPDX-License-Identifier: MIT
#include "platform/Json/JsonContractReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Corvanel::Platform::JsonDetail {

namespace {

// nlohmann's SAX interface over the reader core.
class SaxAdapter
{
public:
    explicit SaxAdapter(JsonReaderCore& core) noexcept
        : _core(core)
    {
    }

    bool null()
    {
        _core.Scalar({JsonScalarKind::Null});
        return true;
    }

    bool boolean(bool value)
    {
        JsonScalar scalar{JsonScalarKind::Bool};
        scalar.Bool = value;
        _core.Scalar(scalar);
        return true;
    }

    bool number_integer(std::int64_t value)
    {
        JsonScalar scalar{JsonScalarKind::Integer};
        scalar.Integer = value;
        _core.Scalar(scalar);
        return true;
    }

    bool number_unsigned(std::uint64_t value)
    {
        JsonScalar scalar{JsonScalarKind::Unsigned};
        scalar.Unsigned = value;
        _core.Scalar(scalar);
        return true;
    }

    bool number_float(double value, const std::string& text)
    {
        JsonScalar scalar{JsonScalarKind::Float};
        scalar.Float = value;
        scalar.NumberText = &text;
        _core.Scalar(scalar);
        return true;
    }

    bool string(std::string& value)
    {
        JsonScalar scalar{JsonScalarKind::String};
        scalar.Text = &value;
        _core.Scalar(scalar);
        return true;
    }

    bool binary(nlohmann::json::binary_t& /*value*/)
    {
        _core.Fail("binary values are not JSON"); // only the binary formats produce this event
    }

    bool start_object(std::size_t /*elements*/)
    {
        _core.Start(JsonContainer::Object);
        return true;
    }

    bool key(std::string& value)
    {
        _core.Key(value);
        return true;
    }

    bool end_object()
    {
        _core.End();
        return true;
    }

    bool start_array(std::size_t /*elements*/)
    {
        _core.Start(JsonContainer::Array);
        return true;
    }

    bool end_array()
    {
        _core.End();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error)
    {
        // nlohmann's text already names the byte position and the token.
        _core.Fail(error.what());
    }

private:
    JsonReaderCore& _core;
};

// Feeds nlohmann's lexer from a chunk source, one buffer at a time, so that the body is read as
// it arrives and never held whole.
class ChunkInputAdapter
{
public:
    using char_type = char;

    explicit ChunkInputAdapter(const JsonChunkSource& source)
        : _source(&source)
        , _buffer(std::make_unique<char[]>(BufferSize))
    {
    }

    std::char_traits<char>::int_type get_character()
    {
        if (_position == _size && !Fill())
            return std::char_traits<char>::eof();
        return std::char_traits<char>::to_int_type(_buffer[_position++]);
    }

private:
    static constexpr std::size_t BufferSize = 16384;

    bool Fill()
    {
        if (_finished)
            return false;
        _position = 0;
        _size = (*_source)(_buffer.get(), BufferSize);
        _finished = _size == 0;
        return !_finished;
    }

    const JsonChunkSource* _source;
    std::unique_ptr<char[]> _buffer;
    std::size_t _position = 0;
    std::size_t _size = 0;
    bool _finished = false;
};

} // namespace

QString TextFromUtf8(const std::string& text)
{
    if (text.empty())
        return QString(QLatin1String("")); // empty, yet distinct from null
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// nlohmann skips one UTF-8 BOM at the very start itself (and rejects a broken one), checks the
// UTF-8, and with these arguments rejects comments and anything after the top-level value.
void ParseJson(JsonReaderCore& core, std::string_view utf8)
{
    SaxAdapter sax(core);
    nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &sax, nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/false);
}

void ParseJson(JsonReaderCore& core, const JsonChunkSource& source)
{
    // The parser behind sax_parse, given our adapter instead of one of nlohmann's own; the same
    // arguments as above.
    SaxAdapter sax(core);
    nlohmann::detail::parser<nlohmann::json, ChunkInputAdapter>(ChunkInputAdapter(source), nullptr,
                                                                /*allow_exceptions=*/true,
                                                                /*skip_comments=*/false)
        .sax_parse(&sax, /*strict=*/true);
}

} // namespace Corvanel::Platform::JsonDetail
