// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IDispatcher.h"

#include <cstddef>
#include <deque>
#include <mutex>

namespace Corvanel::Extensions::MVVM::V2 {

// A dispatcher whose queue is drained by hand, for tests: nothing runs until RunPending.
class ManualDispatcher final : public IDispatcher
{
public:
    void Post(std::function<void()> work) override;

    // Runs queued work, including work posted meanwhile, until the queue is empty; returns how
    // many items ran. An exception from an item propagates; the items after it stay queued.
    std::size_t RunPending();
    // Runs only the oldest item; false when the queue was empty.
    bool RunOne();
    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
};

} // namespace Corvanel::Extensions::MVVM::V2
