// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace Corvanel::Extensions::MVVM::V2 {

// Runs work on the UI thread. Post may be called from any thread; the work runs later, in the
// order posted. Posted work may throw: the implementation hands the exception to the
// application's handler for unhandled UI-thread exceptions and keeps running.
class IDispatcher
{
public:
    virtual ~IDispatcher() = default;
    virtual void Post(std::function<void()> work) = 0;
};

} // namespace Corvanel::Extensions::MVVM::V2
