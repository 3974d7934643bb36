// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/UrlArgument.h"
#include "platform/Http/HttpHeaders.h"
#include "platform/Logging/LogValue.h"

#include <QString>

#include <vector>

namespace Corvanel::Platform {

// One GET of a provider operation.
struct ProviderRequest
{
    // The client's fixed address template with "{0}", "{1}", ... placeholders.
    QString UrlTemplate;
    // The values for the placeholders, in order (a service key included where the query needs it).
    std::vector<UrlArgument> UrlValues;
    // The operation's arguments as every log line of the call gets them. Never a key.
    std::vector<LogValue> LogArguments;
    // Per-request headers, sent after (and over) the HTTP client's default headers.
    HttpHeaders Headers;
};

} // namespace Corvanel::Platform
