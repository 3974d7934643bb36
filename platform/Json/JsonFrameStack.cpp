// SPDX-License-Identifier: MIT
#include "platform/Json/JsonFrameStack.h"

#include <algorithm>

namespace Corvanel::Platform::JsonDetail {

namespace {
// Hands out frame memory by moving a cursor through blocks that stay allocated for reuse. An entry
// saves the cursor from before its frame, so popping rewinds it. Frames must therefore leave in
// reverse order.
constexpr std::size_t MinimumBlockSize = 4096;
}

JsonFrameStack::JsonFrameStack()
{
    _frames.reserve(72);
}

JsonFrameStack::~JsonFrameStack()
{
    Clear();
}

void JsonFrameStack::PushExternal(JsonFrame& frame)
{
    _frames.push_back({&frame, _block, _offset, false});
}

void* JsonFrameStack::Allocate(std::size_t size, std::size_t align)
{
    // Recorded before the block allocation and the frame's constructor can throw. With no frame
    // set yet, Pop then restores the cursor but skips the destructor.
    _frames.push_back({nullptr, _block, _offset, true});
    for (;;) {
        if (_block < _blocks.size()) {
            // Rounds up to the alignment: offset 10 with align 8 gives 17 / 8 * 8 = 16.
            const std::size_t start = (_offset + align - 1) / align * align;
            if (start + size <= _blocks[_block].Size) {
                _offset = start + size;
                return _blocks[_block].Data.get() + start;
            }
            ++_block;
            _offset = 0;
            continue;
        }
        const std::size_t blockSize = std::max(MinimumBlockSize, size + align);
        _blocks.push_back({std::make_unique<std::byte[]>(blockSize), blockSize});
        _block = _blocks.size() - 1;
        _offset = 0;
    }
}

void JsonFrameStack::Pop()
{
    Entry entry = _frames.back();
    _frames.pop_back();
    if (entry.Owned && entry.Frame != nullptr)
        entry.Frame->~JsonFrame();
    _block = entry.Block;
    _offset = entry.Offset;
}

void JsonFrameStack::Clear()
{
    while (!_frames.empty())
        Pop();
}

} // namespace Corvanel::Platform::JsonDetail
