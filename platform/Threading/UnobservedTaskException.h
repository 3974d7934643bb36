// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>

namespace Corvanel::Platform {

// Where the failure of a task goes when nobody observed it (no Get, Exception or Wait-then-read
// before the last handle went away). The application installs a handler that logs it; without
// one the failure is dropped. The handler runs on whichever thread released the task last and
// must not throw.
class UnobservedTaskException {
public:
    using Handler = std::function<void(std::exception_ptr)>;

    // Returns the previous handler.
    static Handler SetHandler(Handler handler);
    static void Raise(std::exception_ptr error) noexcept;
};

} // namespace Corvanel::Platform
