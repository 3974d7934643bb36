// SPDX-License-Identifier: MIT
#include "platform/Threading/CancellationToken.h"

#include "platform/Threading/CancellationState.h"
#include "platform/Threading/OperationCanceledException.h"

namespace Corvanel::Platform {

using Detail::CancellationState;

// The stop is requested before the token exists, so no holder can see it uncancelled.
CancellationToken CancellationToken::Cancelled() {
    auto state = std::make_shared<CancellationState>();
    state->Source.request_stop();
    return CancellationToken(std::move(state));
}

CancellationToken CancellationToken::Linked(const CancellationToken &first, const CancellationToken &second) {
    // A token without state can never fire, so the other one is returned as is and shares its
    // state. Two default tokens give a default token.
    if (!first.state_)
        return second;
    if (!second.state_)
        return first;
    auto state = std::make_shared<CancellationState>();
    state->LinkTo(first.state_);
    state->LinkTo(second.state_);
    return CancellationToken(std::move(state));
}

// Builds a child state and leaves this token unchanged. A deadline later than an inherited one
// extends nothing, since the earliest wins; on a default token LinkTo adds no parent.
CancellationToken CancellationToken::WithDeadline(Clock::time_point deadline) const {
    auto state = std::make_shared<CancellationState>();
    state->OwnDeadline.store(deadline.time_since_epoch().count());
    state->LinkTo(state_);
    return CancellationToken(std::move(state));
}

// The timeout is fixed to a point in time here, so it runs from this call and not from the first
// wait.
CancellationToken CancellationToken::WithTimeout(Clock::duration timeout) const {
    return WithDeadline(Clock::now() + timeout);
}

// Parents need no walk here, because their stop request has already been passed on to this Source
// by the link.
bool CancellationToken::IsStopRequested() const {
    return state_ && state_->Source.stop_requested();
}

bool CancellationToken::IsDeadlineExpired() const {
    const auto deadline = Deadline();
    return deadline && Clock::now() >= *deadline;
}

std::optional<CancellationToken::Clock::time_point> CancellationToken::Deadline() const {
    if (!state_)
        return std::nullopt;
    const auto rep = state_->EffectiveDeadline();
    // The sentinel becomes an empty optional, so waiters choose an unlimited wait instead of a
    // time point at the clock's maximum.
    if (rep == CancellationState::NoDeadline)
        return std::nullopt;
    return Clock::time_point(Clock::duration(rep));
}

std::optional<CancellationToken::Clock::duration> CancellationToken::Remaining() const {
    const auto deadline = Deadline();
    if (!deadline)
        return std::nullopt;
    const auto left = *deadline - Clock::now();
    // Clamped, so a deadline passed 5 ms ago gives zero and not a negative duration.
    return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

// A passing deadline does not stop this token; a waiter has to bound its time by Deadline() as
// well.
std::stop_token CancellationToken::StopToken() const {
    return state_ ? state_->Source.get_token() : std::stop_token();
}

} // namespace Corvanel::Platform
