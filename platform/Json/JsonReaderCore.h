// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrameStack.h"
#include "platform/Json/JsonScalar.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanel::Platform::JsonDetail {

// The state behind every contract read: tracks depth, the path for error texts and the values
// being skipped, and hands every other event to the frame on top of the stack. The parser's
// events arrive through an adapter in the reader's source, so that no contract header includes
// the parser.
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

    // The parser's events, in document order.
    void Scalar(const JsonScalar& value);
    void Start(JsonContainer kind);
    void Key(std::string& key);
    void End();

private:
    struct PathPart
    {
        bool IsArray = false;
        std::int64_t Index = -1;
        std::string Key;
    };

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
