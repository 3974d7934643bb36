// SPDX-License-Identifier: MIT
#include "app/Logging/LoggingCore.h"

#include "platform/Time/SystemClock.h"

namespace Corvanel::Weather::Logging {

// Filters events by level, stamps them and passes them to the sinks in order, until closing turns
// everything away. A null clock is replaced by the system clock here, so Write can use clock_
// unchecked.
LoggingCore::LoggingCore(LogLevelTable levels, std::vector<std::shared_ptr<ILogSink>> sinks,
                         std::shared_ptr<const Corvanel::Platform::IClock> clock)
    : levels_(std::move(levels)), sinks_(std::move(sinks)),
      clock_(clock ? std::move(clock) : Corvanel::Platform::SystemClock::Instance()) {}

bool LoggingCore::IsEnabled(const QString &category, Corvanel::Platform::LogLevel level) const {
    return !closed_.load(std::memory_order_relaxed) && levels_.IsEnabled(category, level);
}

void LoggingCore::Write(LogEvent event) {
    if (!IsEnabled(event.Category, event.Level))
        return;
    // An event that already carries a valid time keeps it.
    if (!event.Timestamp.isValid())
        event.Timestamp = clock_->LocalNow();
    for (const auto &sink : sinks_)
        sink->Emit(event);
}

void LoggingCore::CloseAndFlush() {
    // Set before the sinks close, so later writes stop at IsEnabled.
    closed_ = true;
    for (const auto &sink : sinks_)
        sink->Close();
}

} // namespace Corvanel::Weather::Logging
