// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace Corvanel::Platform {

// Thrown when a cancellation token fired or its deadline passed.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const char *message) : std::runtime_error(message) {}
};

} // namespace Corvanel::Platform
