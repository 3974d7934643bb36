// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/UrlArgument.h"
#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace Corvanel::Weather::Services {

// The log lines of one service's key test.
struct ApiKeyTestTexts
{
    QString Testing;   // Debug, before sending
    QString Rejected;  // Warning; may name {StatusCode}
    QString Accepted;  // Debug
    QString Failed;    // Error, with the failure
};

// Sends one GET and judges the key by the status alone (the body is never read): a status in
// rejectedStatuses means a refused key, any other answer an accepted one, and any failure on
// the way (no connection, time limit, cancellation, a refused header value) a refused one.
// The address and the headers, which carry the key, never reach a log line.
bool RunApiKeyTest(Platform::HttpClient &http, Platform::ILogger &logger, const QString &urlTemplate,
                   const std::vector<Platform::UrlArgument> &urlValues, const Platform::HttpHeaders &headers, const ApiKeyTestTexts &texts,
                   std::initializer_list<int> rejectedStatuses, const Platform::CancellationToken &token);

} // namespace Corvanel::Weather::Services
