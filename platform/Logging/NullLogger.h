// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <memory>

namespace Corvanel::Platform {

// Discards everything; the logger a component uses when its caller passed none.
class NullLogger final : public ILogger {
public:
    static std::shared_ptr<ILogger> Instance();
    // The given logger, or the shared null logger when it is empty.
    static std::shared_ptr<ILogger> OrNull(std::shared_ptr<ILogger> logger);

    QString Category() const override { return {}; }
    bool IsEnabled(LogLevel) const override { return false; }
    void Log(LogLevel, const std::optional<EventId> &, const QString &, std::vector<LogValue>,
             const std::optional<LogException> &) override {}
};

} // namespace Corvanel::Platform
