// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Threading/CancellationToken.h"

#include <chrono>
#include <functional>
#include <stdexcept>

namespace Corvanel::Weather::Services::Api {

// The UI thread did not take up posted work within the limit.
class DispatcherTimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs work on the UI thread and waits for it from another thread, with a limit. Work that has
// not begun when the limit passes (or the token fires) is dropped, so a caller that was told of
// the failure never finds the change applied later; work that has begun is waited for.
class DispatcherCall {
public:
    // Rethrows the work's own exception; throws DispatcherTimeoutException at the limit and
    // OperationCanceledException when the token fires first.
    static void Invoke(Extensions::MVVM::V2::IDispatcher &dispatcher, std::function<void()> work,
                       std::chrono::milliseconds limit, const Platform::CancellationToken &token);
};

} // namespace Corvanel::Weather::Services::Api
