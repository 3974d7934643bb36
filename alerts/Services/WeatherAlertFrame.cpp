// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertFrame.h"

#include "alerts/Services/ResponseText.h"

#include "platform/Client/ProviderLogLine.h"
#include "platform/Client/UrlTemplate.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpStatusCode.h"
#include "platform/Json/JsonContractError.h"
#include "platform/Logging/LogException.h"
#include "platform/Threading/OperationCanceledException.h"

#include <algorithm>
#include <exception>

namespace Corvanel::Weather::Services {

using namespace Corvanel::Platform;

namespace {

// A success status is part of a text-frame answer: anything else fails the call.
class WeatherAlertStatusError : public std::runtime_error
{
public:
    // Thrown only inside RunText, whose own handler logs it, so callers never see it. For 503 the
    // message holds "success: 503 (", then the status name.
    explicit WeatherAlertStatusError(int statusCode)
        : std::runtime_error("Response status code does not indicate success: " + std::to_string(statusCode) + " ("
                             + HttpStatusCode::Name(statusCode).toStdString() + ").")
    {
    }
};

// Both frames call this after Address() has succeeded, so a request with a bad address leaves a
// failure line but no fetching line.
void LogFetching(ILogger& logger, const QString& text, const std::vector<LogValue>& arguments)
{
    if (logger.IsEnabled(LogLevel::Debug))
        logger.Log(LogLevel::Debug, std::nullopt, text, arguments, std::nullopt);
}

// QChar::isLetter() would also accept letters such as 'é'; this range test doesn't.
bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

JsonChunkSource WeatherAlertFrame::BodySource(HttpResponse& response, const CancellationToken& token)
{
    // The body is captured by reference and the token by copy, so the response must outlive the
    // returned source. FetchJsonStream keeps to this by using the source up inside its body
    // reader.
    return [&body = response.Body(), token](char* buffer, std::size_t capacity) -> std::size_t {
        return static_cast<std::size_t>(body.Read(buffer, static_cast<qsizetype>(capacity), token));
    };
}

Platform::UrlArgument WeatherAlertUrlValue::ToUrlArgument() const
{
    // The value is a Query, an int or a Code. Only the Code is checked and lower-cased, so "ON"
    // becomes the path segment "on", and a bad one throws from here through Address().
    if (const auto* query = std::get_if<Query>(&_value))
        return query->Text;
    if (const auto* number = std::get_if<int>(&_value))
        return *number;
    return UrlArgument::PathSegment(WeatherAlertFrame::LowerCaseLetterCode(std::get<Code>(_value).Text));
}

QString WeatherAlertFrame::Address(const WeatherAlertRequest& request)
{
    std::vector<UrlArgument> values;
    values.reserve(request.UrlValues.size());
    for (const auto& value : request.UrlValues)
        values.push_back(value.ToUrlArgument());
    return UrlTemplate::Fill(request.UrlTemplate, values);
}

QString WeatherAlertFrame::LowerCaseLetterCode(const QString& code)
{
    // The empty test is needed because all_of is true for an empty range.
    if (code.isEmpty() || !std::all_of(code.begin(), code.end(), IsAsciiLetter))
        throw std::invalid_argument("a region code must consist of letters only");
    return code.toLower();
}

void WeatherAlertFrame::RunStream(HttpClient& http, ILogger& logger, const WeatherAlertRequest& request,
                                  const ProviderLogTexts& texts, const CancellationToken& token,
                                  const BodyReader& readBody)
{
    // The address is built inside the try so that a bad region code is logged as a failure instead
    // of escaping to the caller.
    try {
        const QString url = Address(request);
        LogFetching(logger, texts.Fetching, request.LogArguments);

        // Released (the transfer aborted if unfinished) on every way out of this scope.
        const std::unique_ptr<HttpResponse> response = http.Get(url, token);
        if (!response->IsSuccessStatusCode()) {
            // The level is tested first so that the argument list is not built for a line that
            // would be dropped.
            if (logger.IsEnabled(LogLevel::Warning)) {
                std::vector<LogValue> arguments;
                arguments.reserve(request.LogArguments.size() + 1);
                // The status must go in first: with log arguments A and B the line gets status, A,
                // B, the order that the text's placeholders rely on.
                arguments.emplace_back(HttpStatusCode::AsLogToken(response->StatusCode()));
                arguments.insert(arguments.end(), request.LogArguments.begin(), request.LogArguments.end());
                logger.Log(LogLevel::Warning, std::nullopt, texts.NonSuccessStatus, std::move(arguments), std::nullopt);
            }
            return;
        }
        // Runs while the response is still alive, and inside the try, so whatever the reader
        // throws reaches the handlers below.
        readBody(*response, token);
    } catch (const HttpFailure& failure) {
        const LogException exception = LogException::From(failure);
        // There is no default case, so a kind added to HttpFailureKind needs a case here to get
        // its log line.
        switch (failure.Kind()) {
        case HttpFailureKind::RequestFailed:
        case HttpFailureKind::BodyFailed:
            ProviderLogLine::Failure(logger, LogLevel::Error, texts.RequestFailed, exception, request.LogArguments);
            break;
        case HttpFailureKind::Cancelled:
        case HttpFailureKind::TimedOut:
            ProviderLogLine::Failure(logger, LogLevel::Warning, texts.Cancelled, exception, request.LogArguments);
            break;
        case HttpFailureKind::InvalidRequest:
        case HttpFailureKind::BodyTooLarge:
            ProviderLogLine::Failure(logger, LogLevel::Error, texts.UnexpectedError, exception, request.LogArguments);
            break;
        }
    } catch (const OperationCanceledException& cancelled) {
        // A cancellation thrown as this type, not as an HttpFailure, ends in the same Warning row
        // as the Cancelled kind above.
        ProviderLogLine::Failure(logger, LogLevel::Warning, texts.Cancelled, LogException::From(cancelled),
                                 request.LogArguments);
    } catch (const JsonContractError& error) {
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.DeserializeFailed, LogException::From(error),
                                 request.LogArguments);
    } catch (const WeatherAlertFormatError& error) {
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.DeserializeFailed, LogException::From(error),
                                 request.LogArguments);
    } catch (...) {
        // Takes what no handler above matched, such as the std::invalid_argument of
        // LowerCaseLetterCode().
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.UnexpectedError,
                                 LogException::From(std::current_exception()), request.LogArguments);
    }
}

void WeatherAlertFrame::RunText(HttpClient& http, ILogger& logger, const WeatherAlertRequest& request,
                                const WeatherAlertTextFrameTexts& texts, const CancellationToken& token,
                                const std::function<void(const QByteArray& body)>& readText)
{
    // One handler serves every failure here, so a cancelled call is logged at Error, while
    // RunStream logs it at Warning.
    try {
        const QString url = Address(request);
        LogFetching(logger, texts.Fetching, request.LogArguments);

        const std::unique_ptr<HttpResponse> response = http.Get(url, token);
        if (!response->IsSuccessStatusCode())
            throw WeatherAlertStatusError(response->StatusCode());
        // The body is read whole and converted before readText runs. The converted bytes are a
        // temporary that lives only until readText returns, so a callback must not keep a view
        // into them.
        readText(ResponseText::Utf8(response->Headers(), response->ReadAll(token)));
    } catch (...) {
        ProviderLogLine::Failure(logger, LogLevel::Error, texts.Failed, LogException::From(std::current_exception()),
                                 request.LogArguments);
    }
}

} // namespace Corvanel::Weather::Services
