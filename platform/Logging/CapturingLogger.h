// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Logging/LogRecord.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Corvanel::Platform {

// Records every event at or above its minimum level; safe to use from several threads.
// Loggers made by one CapturingLoggerFactory share one record list, in the order logged.
class CapturingLogger final : public ILogger {
public:
    struct Store {
        mutable std::mutex Mutex;
        std::vector<LogRecord> Records;
    };

    explicit CapturingLogger(QString category = {}, LogLevel minimumLevel = LogLevel::Trace,
                             std::shared_ptr<Store> store = std::make_shared<Store>());

    QString Category() const override { return category_; }
    bool IsEnabled(LogLevel level) const override;
    void Log(LogLevel level, const std::optional<EventId> &eventId, const QString &messageTemplate,
             std::vector<LogValue> args, const std::optional<LogException> &exception) override;

    // Every record of the store (all categories when the store is shared).
    std::vector<LogRecord> Records() const;
    std::vector<LogRecord> RecordsAt(LogLevel level) const;
    void Clear();

private:
    QString category_;
    LogLevel minimumLevel_;
    std::shared_ptr<Store> store_;
};

} // namespace Corvanel::Platform
