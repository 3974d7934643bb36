// SPDX-License-Identifier: MIT
#include "platform/Client/ProviderFetch.h"

#include "platform/Client/ProviderLogLine.h"
#include "platform/Client/UrlTemplate.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpStatusCode.h"
#include "platform/Json/JsonContractError.h"
#include "platform/Logging/LogException.h"

#include <exception>

namespace Corvanel::Platform::ClientDetail {

// Runs one GET from address template to body and turns each exception thrown on the way into a log
// line. The body is not returned: readBody pulls it through a chunk source while the response is
// still open, and FetchContract's callback stores what it reads. A caller therefore sees failure
// only as a result that was never set. The order of the catch blocks picks the log text, from the
// specific types down to the catch-all.
void RunProviderFetch(HttpClient& http, ILogger& logger, const ProviderRequest& request,
                      const ProviderLogTexts& texts, const CancellationToken& token,
                      const std::function<void(const JsonChunkSource&)>& readBody)
{
    try {
        // Filled inside the try block, so a placeholder without a value is logged as
        // UnexpectedError, and nothing has been sent by then.
        const QString url = UrlTemplate::Fill(request.UrlTemplate, request.UrlValues);
        if (logger.IsEnabled(LogLevel::Debug))
            logger.Log(LogLevel::Debug, std::nullopt, texts.Fetching,
                       ProviderLogLine::ArgumentsFor(texts.Fetching, request.LogArguments), std::nullopt);

        // Completes at the response headers; the response (and its transfer) is released on
        // every way out of this scope.
        const std::unique_ptr<HttpResponse> response = http.Get(url, token, request.Headers);
        if (!response->IsSuccessStatusCode()) {
            if (logger.IsEnabled(LogLevel::Warning)) {
                std::vector<LogValue> arguments;
                arguments.reserve(request.LogArguments.size() + 1);
                // The status goes first because values are matched to placeholders by position:
                // with log arguments (52.5, 13.4) a 404 gives the status token, 52.5, 13.4.
                arguments.emplace_back(HttpStatusCode::AsLogToken(response->StatusCode()));
                arguments.insert(arguments.end(), request.LogArguments.begin(), request.LogArguments.end());
                logger.Log(LogLevel::Warning, std::nullopt, texts.NonSuccessStatus,
                           ProviderLogLine::ArgumentsFor(texts.NonSuccessStatus, std::move(arguments)), std::nullopt);
            }
            // Leaves without calling readBody, so the caller's result stays empty.
            return;
        }

        IHttpBodyStream& body = response->Body();
        // Captures the body and the token by reference, so the source is valid only during the
        // readBody call below and must not be kept.
        const JsonChunkSource source = [&body, &token](char* buffer, std::size_t capacity) -> std::size_t {
            return static_cast<std::size_t>(body.Read(buffer, static_cast<qsizetype>(capacity), token));
        };
        readBody(source);
    } catch (const HttpFailure& failure) {
        const LogException exception = LogException::From(failure);
        if (failure.Kind() == HttpFailureKind::RequestFailed)
            ProviderLogLine::Failure(logger, LogLevel::Error, texts.RequestFailed, exception, request.LogArguments);
        else if (failure.IsCancellation())
            ProviderLogLine::Failure(logger, LogLevel::Warning, texts.Cancelled, exception, request.LogArguments);
        else
            ProviderLogLine::Failure(logger, LogLevel::Error, texts.UnexpectedError, exception, request.LogArguments);
    } catch (const JsonContractError& error) {
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.DeserializeFailed, LogException::From(error),
                                 request.LogArguments);
    } catch (...) {
        // Catches whatever the typed handlers above did not, including exceptions that do not
        // derive from std::exception.
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.UnexpectedError,
                                 LogException::From(std::current_exception()), request.LogArguments);
    }
}

} // namespace Corvanel::Platform::ClientDetail
