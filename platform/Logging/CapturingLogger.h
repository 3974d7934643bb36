// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Logging/LogRecord.h"

#include <mutex>
#include <vector>

namespace Corvanel::Platform {

// Records every event at or above its minimum level; safe to use from several threads.
class CapturingLogger final : public ILogger {
public:
    explicit CapturingLogger(QString category = {}, LogLevel minimumLevel = LogLevel::Trace);

    QString Category() const override { return category_; }
    bool IsEnabled(LogLevel level) const override;
    void Log(LogLevel level, const std::optional<EventId> &eventId, const QString &messageTemplate,
             std::vector<LogValue> args, const std::optional<LogException> &exception) override;

    std::vector<LogRecord> Records() const;
    std::vector<LogRecord> RecordsAt(LogLevel level) const;
    void Clear();

private:
    QString category_;
    LogLevel minimumLevel_;
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

} // namespace Corvanel::Platform
