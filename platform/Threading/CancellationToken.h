// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Corvanel::Platform {

namespace Detail {
struct CancellationState;
}

// A std::stop_token plus an optional deadline (steady clock). A default token is never
// cancelled. Tokens are cheap to copy and safe to use from any thread.
//
// A deadline is observed by polling (IsCancellationRequested) and by waits, which bound their
// time by Deadline(); callbacks registered with Register fire only on an explicit stop.
class CancellationToken {
public:
    using Clock = std::chrono::steady_clock;

    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    // A token that is already cancelled.
    static CancellationToken Cancelled();

    // Fires when any of the two fires; its deadline is the earlier of theirs.
    static CancellationToken Linked(const CancellationToken &first, const CancellationToken &second);
    // This token with an extra deadline (the earlier of both counts).
    CancellationToken WithDeadline(Clock::time_point deadline) const;
    CancellationToken WithTimeout(Clock::duration timeout) const;

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsStopRequested() const;     // an explicit stop only
    bool IsDeadlineExpired() const;   // the deadline only
    bool IsCancellationRequested() const { return IsStopRequested() || IsDeadlineExpired(); }
    std::optional<Clock::time_point> Deadline() const;
    // Time left until the deadline (zero when passed), or nothing without a deadline.
    std::optional<Clock::duration> Remaining() const;
    // Throws OperationCanceledException when cancellation is requested.
    void ThrowIfCancellationRequested() const;

    // For std::condition_variable_any waits and std::stop_callback; never stops without a source.
    std::stop_token StopToken() const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const Detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<const Detail::CancellationState> state_;
};

} // namespace Corvanel::Platform
