// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/CapturingLogger.h"
#include "platform/Logging/ILoggerFactory.h"

namespace Corvanel::Platform {

// For tests of code that takes a logger factory: every logger it makes records into one list.
class CapturingLoggerFactory final : public ILoggerFactory {
public:
    explicit CapturingLoggerFactory(LogLevel minimumLevel = LogLevel::Trace)
        : minimumLevel_(minimumLevel), store_(std::make_shared<CapturingLogger::Store>()), view_({}, minimumLevel, store_) {}

    std::shared_ptr<ILogger> CreateLogger(const QString &category) override {
        return std::make_shared<CapturingLogger>(category, minimumLevel_, store_);
    }

    std::vector<LogRecord> Records() const { return view_.Records(); }
    std::vector<LogRecord> RecordsAt(LogLevel level) const { return view_.RecordsAt(level); }
    void Clear() { view_.Clear(); }

private:
    LogLevel minimumLevel_;
    std::shared_ptr<CapturingLogger::Store> store_;
    CapturingLogger view_;
};

} // namespace Corvanel::Platform
