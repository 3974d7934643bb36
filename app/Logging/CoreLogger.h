// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <memory>

namespace Corvanel::Weather::Logging {

// Binds a category name to a pipeline that several loggers can share; the forward declaration is
// enough because the header only holds a shared_ptr to the core.
class LoggingCore;

// A logger for one category, writing into the shared pipeline.
class CoreLogger final : public Corvanel::Platform::ILogger {
public:
    CoreLogger(QString category, std::shared_ptr<LoggingCore> core);

    QString Category() const override { return category_; }
    bool IsEnabled(Corvanel::Platform::LogLevel level) const override;
    void Log(Corvanel::Platform::LogLevel level, const std::optional<Corvanel::Platform::EventId> &eventId,
             const QString &messageTemplate, std::vector<Corvanel::Platform::LogValue> args,
             const std::optional<Corvanel::Platform::LogException> &exception) override;

private:
    QString category_;
    // Shared ownership keeps the core alive while a logger still refers to it; may be null.
    std::shared_ptr<LoggingCore> core_;
};

} // namespace Corvanel::Weather::Logging
