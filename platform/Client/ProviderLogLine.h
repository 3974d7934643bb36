// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/LogValue.h"

#include <QString>

#include <vector>

namespace Corvanel::Platform {

// The values a provider call's log line takes: the request's values in order, as many as the
// line's text has placeholders. Every line takes the coordinates first, and only some name the
// further values (a date, a radius) after them.
struct ProviderLogLine
{
    static std::vector<LogValue> ArgumentsFor(const QString& text, std::vector<LogValue> values);

    // The one line of a failed call: text at level, with the exception attached.
    static void Failure(ILogger& logger, LogLevel level, const QString& text, const LogException& exception,
                        const std::vector<LogValue>& arguments);
};

} // namespace Corvanel::Platform
