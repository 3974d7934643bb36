// SPDX-License-Identifier: MIT
#include "platform/Threading/CancellationTokenSource.h"

#include "platform/Threading/CancellationState.h"

namespace Corvanel::Platform {

// Creates the shared state that its tokens read and through which it stops them. Parents are
// linked in the constructors, before a token can be handed out. Tokens share ownership of the
// state, so they keep working after the source is gone.
CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(const CancellationToken &parent) : CancellationTokenSource() {
    state_->LinkTo(parent.state_);
}

CancellationTokenSource::CancellationTokenSource(const CancellationToken &first, const CancellationToken &second)
    : CancellationTokenSource() {
    state_->LinkTo(first.state_);
    state_->LinkTo(second.state_);
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() {
    // Runs registered stop callbacks on the calling thread, including those that stop linked
    // children. Further calls have no effect.
    state_->Source.request_stop();
}

void CancellationTokenSource::CancelAfter(std::chrono::steady_clock::duration delay) {
    CancelAt(std::chrono::steady_clock::now() + delay);
}

void CancellationTokenSource::CancelAt(std::chrono::steady_clock::time_point deadline) {
    // Only records the time: no timer starts and no stop is requested. The release store pairs
    // with the acquire load in EffectiveDeadline.
    state_->OwnDeadline.store(deadline.time_since_epoch().count(), std::memory_order_release);
}

} // namespace Corvanel::Platform
