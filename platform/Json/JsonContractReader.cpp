// SPDX-License-Identifier: MIT
#include "platform/Json/JsonContractReader.h"

#include <memory>
#include <string>

namespace Corvanel::Platform::JsonDetail {

namespace {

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
    nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &core, nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/false);
}

void ParseJson(JsonReaderCore& core, const JsonChunkSource& source)
{
    // The parser behind sax_parse, given our adapter instead of one of nlohmann's own; the same
    // arguments as above.
    nlohmann::detail::parser<nlohmann::json, ChunkInputAdapter>(ChunkInputAdapter(source), nullptr,
                                                                /*allow_exceptions=*/true,
                                                                /*skip_comments=*/false)
        .sax_parse(&core, /*strict=*/true);
}

} // namespace Corvanel::Platform::JsonDetail
