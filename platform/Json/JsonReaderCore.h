// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrameStack.h"
#include "platform/Json/JsonScalar.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanel::Platform::JsonDetail {

// The SAX handler behind every contract read: tracks depth, the path for error texts and the
// values being skipped, and hands every other event to the frame on top of the stack.
class JsonReaderCore
{
public:
    static constexpr int MaxDepth = 64;

    JsonReaderCore() { _path.reserve(72); }

    JsonFrameStack& Frames() { return _frames; }

    template <class TFrame, class... TArgs>
    TFrame& Push(TArgs&&... args)
    {
        return _frames.Push<TFrame>(std::forward<TArgs>(args)...);
    }

    // The value that follows (a whole container included) is read and dropped.
    void SkipNextValue() { _skipNext = true; }

    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailKind(const char* expected, JsonScalarKind found) const;
    [[noreturn]] void FailKind(const char* expected, JsonContainer found) const;

    std::string Path() const;

    // nlohmann SAX interface.
    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& value);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error);

private:
    struct PathPart
    {
        bool IsArray = false;
        std::int64_t Index = -1;
        std::string Key;
    };

    void Scalar(const JsonScalar& value);
    void Start(JsonContainer kind);
    void End();
    void EnterValue()
    {
        if (!_path.empty() && _path.back().IsArray)
            ++_path.back().Index;
    }

    JsonFrameStack _frames;
    std::vector<PathPart> _path;
    std::size_t _depth = 0;
    std::size_t _skipDepth = 0; // > 0 while inside a skipped container
    bool _skipNext = false;
};

} // namespace Corvanel::Platform::JsonDetail
