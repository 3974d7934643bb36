// SPDX-License-Identifier: MIT
#include "platform/Json/JsonContractReader.h"

#include <array>
#include <iterator>

namespace Corvanel::Platform::JsonDetail {

namespace {

// A single-pass iterator over a chunk source, so that nlohmann reads the body as it arrives.
class ChunkIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    struct State
    {
        const JsonChunkSource* Source = nullptr;
        std::array<char, 16384> Buffer{};
        std::size_t Position = 0;
        std::size_t Size = 0;
        bool Finished = false;

        bool Fill()
        {
            if (Finished)
                return false;
            Position = 0;
            Size = (*Source)(Buffer.data(), Buffer.size());
            if (Size == 0)
                Finished = true;
            return Size > 0;
        }
    };

    ChunkIterator() = default;
    explicit ChunkIterator(State* state)
        : _state(state)
    {
        if (_state->Position >= _state->Size && !_state->Fill())
            _state = nullptr;
    }

    reference operator*() const { return _state->Buffer[_state->Position]; }
    ChunkIterator& operator++()
    {
        if (++_state->Position >= _state->Size && !_state->Fill())
            _state = nullptr;
        return *this;
    }
    ChunkIterator operator++(int)
    {
        ChunkIterator previous = *this;
        ++*this;
        return previous;
    }
    bool operator==(const ChunkIterator& other) const { return _state == other._state; }

private:
    State* _state = nullptr;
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
    auto state = std::make_unique<ChunkIterator::State>();
    state->Source = &source;
    nlohmann::json::sax_parse(ChunkIterator(state.get()), ChunkIterator(), &core,
                              nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/false);
}

} // namespace Corvanel::Platform::JsonDetail
