// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Interfaces/IDispatcher.h"

#include <exception>
#include <functional>
#include <memory>

namespace Corvanel::Weather::Hosting {

// The dispatcher of the Qt event loop of the thread that creates it (the UI thread). Every
// posted call runs inside a guard, so no exception crosses the loop: a failure goes to the
// UI-thread exception handler and the loop runs on. Work posted after the dispatcher is gone
// is dropped.
class QtDispatcher final : public Corvanel::Extensions::MVVM::V2::IDispatcher
{
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    QtDispatcher();
    ~QtDispatcher() override;

    void Post(std::function<void()> work) override;

    // Where the failures of posted work go; without a handler they are dropped.
    void SetExceptionHandler(ExceptionHandler handler);

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Corvanel::Weather::Hosting
