// SPDX-License-Identifier: MIT
#pragma once

#include "app/Logging/ILogSink.h"
#include "app/Logging/LogLevelTable.h"

#include "platform/Time/IClock.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Corvanel::Weather::Logging {

// The shared pipeline behind every logger of the run: level filter, timestamp, sinks.
// Thread-safe; the table and the sinks are fixed at construction.
class LoggingCore {
public:
    LoggingCore(LogLevelTable levels, std::vector<std::shared_ptr<ILogSink>> sinks,
                std::shared_ptr<const Corvanel::Platform::IClock> clock);

    bool IsEnabled(const QString &category, Corvanel::Platform::LogLevel level) const;
    // Stamps the event with the local time and hands it to every sink when its level is enabled.
    void Write(LogEvent event);
    // Flushes and closes the sinks; events after this are dropped.
    void CloseAndFlush();

    const LogLevelTable &Levels() const { return levels_; }

private:
    LogLevelTable levels_;
    std::vector<std::shared_ptr<ILogSink>> sinks_;
    std::shared_ptr<const Corvanel::Platform::IClock> clock_;
    std::atomic<bool> closed_ = false;
};

} // namespace Corvanel::Weather::Logging
