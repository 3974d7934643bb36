// SPDX-License-Identifier: MIT
#pragma once

#include "app/Logging/DailyRollingFileSink.h"

#include "platform/Time/IClock.h"

#include <memory>

namespace Corvanel::Weather::Logging {

class LoggingCore;

// The application's logging set-up: the default level table and one daily rolling file in the
// logs folder (created when missing).
class LoggingConfiguration {
public:
    static std::shared_ptr<LoggingCore> CreateDefault(
        const QString &logDirectory, std::shared_ptr<const Corvanel::Platform::IClock> clock = nullptr);
    // The same with file settings of the caller's choosing (tests shrink the size cap).
    static std::shared_ptr<LoggingCore> Create(DailyRollingFileSink::Options fileOptions,
                                               std::shared_ptr<const Corvanel::Platform::IClock> clock = nullptr);
};

} // namespace Corvanel::Weather::Logging
