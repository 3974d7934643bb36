// SPDX-License-Identifier: MIT
#include "foundation/Helpers/ManualDispatcher.h"

namespace Corvanel::Extensions::MVVM::V2 {

// Keeps posted work in a queue guarded by one mutex and runs it, oldest first, on the thread that
// calls RunOne or RunPending.
void ManualDispatcher::Post(std::function<void()> work)
{
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

bool ManualDispatcher::RunOne()
{
    std::function<void()> work;
    {
        std::lock_guard lock(_mutex);
        if (_queue.empty())
            return false;
        work = std::move(_queue.front());
        _queue.pop_front();
    }
    // Runs outside the lock, so the work can call Post without deadlocking. An empty function is
    // skipped but still counts.
    if (work)
        work();
    return true;
}

std::size_t ManualDispatcher::RunPending()
{
    std::size_t count = 0;
    while (RunOne())
        ++count;
    return count;
}

std::size_t ManualDispatcher::PendingCount() const
{
    std::lock_guard lock(_mutex);
    return _queue.size();
}

} // namespace Corvanel::Extensions::MVVM::V2
