// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"

#include <chrono>
#include <memory>

namespace Corvanel::Platform {

namespace Detail {
struct CancellationState;
}

// Owns the cancellation of its tokens. Dropping the source does not cancel them.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // A source whose tokens also fire when a parent token fires and keep the parent's deadline.
    explicit CancellationTokenSource(const CancellationToken &parent);
    CancellationTokenSource(const CancellationToken &first, const CancellationToken &second);

    CancellationTokenSource(const CancellationTokenSource &) = delete;
    CancellationTokenSource &operator=(const CancellationTokenSource &) = delete;
    CancellationTokenSource(CancellationTokenSource &&) noexcept = default;
    CancellationTokenSource &operator=(CancellationTokenSource &&) noexcept = default;

    CancellationToken Token() const;
    void Cancel();
    // Sets (or moves) the deadline to now + delay; a later call replaces an earlier one.
    void CancelAfter(std::chrono::steady_clock::duration delay);
    void CancelAt(std::chrono::steady_clock::time_point deadline);
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Corvanel::Platform
