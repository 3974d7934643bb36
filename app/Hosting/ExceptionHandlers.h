// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather {

class AppLifecycle;
namespace Hosting {
class QtDispatcher;
}

// The three global handlers: the process-wide one (std::terminate), the worker pool's
// unobserved-task handler and the UI dispatcher's handler. Installed once at start-up.
class ExceptionHandlers
{
public:
    // The lifecycle must outlive the handlers (it lives until the process ends).
    static void Install(AppLifecycle &lifecycle, Hosting::QtDispatcher &dispatcher);
    // Takes the handlers off again (tests, and the end of Main).
    static void Uninstall(Hosting::QtDispatcher *dispatcher);
};

} // namespace Corvanel::Weather
