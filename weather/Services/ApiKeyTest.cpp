// SPDX-License-Identifier: MIT
#include "weather/Services/ApiKeyTest.h"

#include "platform/Client/UrlTemplate.h"
#include "platform/Http/HttpStatusCode.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/MessageTemplate.h"

#include <algorithm>
#include <exception>

namespace Corvanel::Weather::Services {

// Fills the address template, sends one GET and turns the status of the answer into a yes or no.
// Address building, sending and the log calls of the normal path share one try block, so an
// exception from them ends as false and does not reach the caller. The caller supplies the log
// texts and the refused statuses, which keeps provider details out of here.
bool RunApiKeyTest(Platform::HttpClient &http, Platform::ILogger &logger, const QString &urlTemplate,
                   const std::vector<Platform::UrlArgument> &urlValues, const Platform::HttpHeaders &headers, const ApiKeyTestTexts &texts,
                   std::initializer_list<int> rejectedStatuses, const Platform::CancellationToken &token)
{
    using Platform::LogLevel;
    try {
        logger.Write(LogLevel::Debug, texts.Testing);
        const auto response = http.Get(Platform::UrlTemplate::Fill(urlTemplate, urlValues), token, headers);
        const int status = response->StatusCode();
        // With {401, 403} a 403 is refused, while a 404 or a 500 passes on to the accepted branch.
        if (std::find(rejectedStatuses.begin(), rejectedStatuses.end(), status) != rejectedStatuses.end()) {
            // The status goes with the line only when its text has a place for it.
            if (Platform::MessageTemplate::PlaceholderNames(texts.Rejected).isEmpty())
                logger.Write(LogLevel::Warning, texts.Rejected);
            else
                logger.Write(LogLevel::Warning, texts.Rejected, Platform::HttpStatusCode::AsLogToken(status));
            return false;
        }
        logger.Write(LogLevel::Debug, texts.Accepted);
        return true;
    } catch (...) {
        // Asking first avoids building the exception record for a level that is off.
        // std::current_exception() gives the failure only while this handler runs.
        if (logger.IsEnabled(LogLevel::Error))
            logger.Log(LogLevel::Error, std::nullopt, texts.Failed, {},
                       Platform::LogException::From(std::current_exception()));
        return false;
    }
}

} // namespace Corvanel::Weather::Services
