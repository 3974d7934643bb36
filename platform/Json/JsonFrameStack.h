// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrame.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Corvanel::Platform::JsonDetail {

// LIFO storage for frames: blocks are kept and reused, so a read allocates only when it nests
// deeper (or wider frames) than before, never per value.
class JsonFrameStack
{
public:
    JsonFrameStack();
    ~JsonFrameStack();
    JsonFrameStack(const JsonFrameStack&) = delete;
    JsonFrameStack& operator=(const JsonFrameStack&) = delete;

    template <class TFrame, class... TArgs>
    TFrame& Push(TArgs&&... args)
    {
        void* place = Allocate(sizeof(TFrame), alignof(TFrame));
        auto* frame = new (place) TFrame(std::forward<TArgs>(args)...);
        _frames.back().Frame = frame;
        return *frame;
    }

    // Frames not made by Push (the root) sit at the bottom without storage of their own.
    void PushExternal(JsonFrame& frame);
    void Pop();
    void Clear();

    JsonFrame& Top() const { return *_frames.back().Frame; }
    bool Empty() const { return _frames.empty(); }

private:
    struct Entry
    {
        JsonFrame* Frame = nullptr;
        std::size_t Block = 0;
        std::size_t Offset = 0; // block offset before this frame
        bool Owned = false;
    };
    struct Block
    {
        std::unique_ptr<std::byte[]> Data;
        std::size_t Size = 0;
    };

    void* Allocate(std::size_t size, std::size_t align);

    std::vector<Entry> _frames;
    std::vector<Block> _blocks;
    std::size_t _block = 0;
    std::size_t _offset = 0;
};

} // namespace Corvanel::Platform::JsonDetail
