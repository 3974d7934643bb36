// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/EventId.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/LogLevel.h"
#include "platform/Logging/LogValue.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace Corvanel::Weather::Logging {

// One event on its way to the sinks. Category is empty for events of the global logger, which
// therefore show no source in the line.
struct LogEvent {
    QDateTime Timestamp; // local time
    Corvanel::Platform::LogLevel Level = Corvanel::Platform::LogLevel::Information;
    QString Category;
    std::optional<Corvanel::Platform::EventId> Id;
    QString MessageTemplate;
    std::vector<Corvanel::Platform::LogValue> Args;
    std::optional<Corvanel::Platform::LogException> Exception;
};

} // namespace Corvanel::Weather::Logging
