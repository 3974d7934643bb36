// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/EventId.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/LogLevel.h"
#include "platform/Logging/LogValue.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvanel::Platform {

// One captured log event.
struct LogRecord {
    QString Category;
    LogLevel Level = LogLevel::Information;
    std::optional<EventId> Id;
    QString Template;
    std::vector<LogValue> Args;
    std::optional<LogException> Exception;
    QString Message; // the template rendered with plain (unquoted) values
};

} // namespace Corvanel::Platform
