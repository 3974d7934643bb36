// SPDX-License-Identifier: MIT
#include "app/Logging/CoreLogger.h"

#include "app/Logging/LoggingCore.h"

namespace Corvanel::Weather::Logging {

using namespace Corvanel::Platform;

// Stamps messages with a fixed category and passes each as one event to the shared core, which
// also decides whether a level is enabled; with a null core each level is disabled and messages
// are dropped.
CoreLogger::CoreLogger(QString category, std::shared_ptr<LoggingCore> core)
    : category_(std::move(category)), core_(std::move(core)) {}

bool CoreLogger::IsEnabled(LogLevel level) const { return core_ && core_->IsEnabled(category_, level); }

void CoreLogger::Log(LogLevel level, const std::optional<EventId> &eventId, const QString &messageTemplate,
                     std::vector<LogValue> args, const std::optional<LogException> &exception) {
    if (!core_)
        return;
    LogEvent event;
    event.Level = level;
    event.Category = category_;
    event.Id = eventId;
    event.MessageTemplate = messageTemplate;
    event.Args = std::move(args);
    event.Exception = exception;
    // No level check happens on the way here, so a caller that skips IsEnabled still reaches
    // Write.
    core_->Write(std::move(event));
}

} // namespace Corvanel::Weather::Logging
