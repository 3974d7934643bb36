// SPDX-License-Identifier: MIT
#include "platform/Time/FakeWaiter.h"

namespace Corvanel::Platform {

// Blocks on the FakeClock's own mutex and condition variable until its time reaches a wake point
// computed on entry, or the token ends the wait.
FakeWaiter::FakeWaiter(std::shared_ptr<FakeClock> clock) : clock_(std::move(clock)) {}

bool FakeWaiter::Wait(std::chrono::milliseconds duration, const CancellationToken &token) {
    if (token.IsCancellationRequested())
        return true;
    std::unique_lock lock(clock_->Mutex());
    // From 1000, a wait of 500 wakes at 1500: Advance(300) only causes a recheck, a further
    // Advance(200) ends it. Zero or negative durations return without being registered as pending.
    const qint64 wakeAt = clock_->NowMsLocked() + duration.count();
    if (clock_->NowMsLocked() >= wakeAt)
        return false;
    const auto id = clock_->BeginWait();
    const std::stop_token stop = token.StopToken();
    const auto due = [&] { return clock_->NowMsLocked() >= wakeAt || token.IsDeadlineExpired(); };
    if (const auto deadline = token.Deadline())
        clock_->Changed().wait_until(lock, stop, *deadline, due);
    else
        clock_->Changed().wait(lock, stop, due);
    clock_->EndWait(id);
    return token.IsCancellationRequested();
}

} // namespace Corvanel::Platform
