// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <memory>

namespace Corvanel::Weather::Logging {

class LoggingCore;

// The process-wide logger used by the entry point and the application object. Its events carry
// no category. Before Install and after CloseAndFlush it discards everything.
class GlobalLogger {
public:
    static void Install(std::shared_ptr<LoggingCore> core);
    static std::shared_ptr<Corvanel::Platform::ILogger> Logger();
    static std::shared_ptr<LoggingCore> Core();
    // Flushes and closes the installed pipeline and falls back to discarding.
    static void CloseAndFlush();
};

} // namespace Corvanel::Weather::Logging
