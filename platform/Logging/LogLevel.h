// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Platform {

// Ordered by severity so a minimum level compares with <. Critical is the "fatal" level.
enum class LogLevel {
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    None = 6,
};

} // namespace Corvanel::Platform
