// SPDX-License-Identifier: MIT
#include "platform/Client/ProviderLogLine.h"

#include "platform/Logging/MessageTemplate.h"

namespace Corvanel::Platform {

// Fits a call's values to its text by counting the placeholders and dropping surplus values from
// the end: three values for two placeholders become the first two. Too few values are passed on as
// they are.
std::vector<LogValue> ProviderLogLine::ArgumentsFor(const QString& text, std::vector<LogValue> values)
{
    const auto count = static_cast<std::size_t>(MessageTemplate::PlaceholderNames(text).size());
    if (values.size() > count)
        values.resize(count);
    return values;
}

void ProviderLogLine::Failure(ILogger& logger, LogLevel level, const QString& text, const LogException& exception,
                              const std::vector<LogValue>& arguments)
{
    if (logger.IsEnabled(level))
        logger.Log(level, std::nullopt, text, ArgumentsFor(text, arguments), exception);
}

} // namespace Corvanel::Platform
