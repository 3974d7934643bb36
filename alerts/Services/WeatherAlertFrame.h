// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Services/WeatherAlertJsonContext.h"
#include "alerts/Services/WeatherAlertRequest.h"

#include "platform/Client/ProviderLogTexts.h"
#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace Corvanel::Weather::Services {

// The two log texts of a service that reads its answer whole (the text frame).
struct WeatherAlertTextFrameTexts
{
    QString Fetching; // Debug, before sending
    QString Failed;   // Error, with the exception, for every failure; begins with "Error fetching"
};

// Thrown by a body reader other than the JSON contract reader (the XML feed) when the body does
// not match its contract; the stream frame logs it in its "Failed to deserialize" row.
class WeatherAlertFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The two request sequences that every alert service runs. Both block (run them on a worker),
// never throw, never retry and send only the HTTP client's default headers.
class WeatherAlertFrame
{
public:
    // Reads the body of a success answer; may throw to fail the call.
    using BodyReader = std::function<void(Platform::HttpResponse& response, const Platform::CancellationToken& token)>;

    // Both frames run under the caller's token and the HTTP client's time-out, which bounds the
    // whole exchange, body included.
    //
    // Stream frame: fill the address (each value escaped for its place), log texts.Fetching at
    // Debug, GET up to the response headers with the caller's token. A status outside 200-299
    // logs texts.NonSuccessStatus at Warning (status first, then the log arguments) and leaves
    // the body unread. Otherwise readBody reads it. Failures, first match wins, each one line with
    // the exception attached:
    //   no exchange or a broken transfer (RequestFailed, BodyFailed)   -> Error   texts.RequestFailed
    //   cancelled or timed out (the caller's token, the client's limit) -> Warning texts.Cancelled
    //   the body does not fit the contract (JSON or WeatherAlertFormatError) -> Error texts.DeserializeFailed
    //   anything else (a bad code, a body over the client's cap, ...)   -> Error   texts.UnexpectedError
    static void RunStream(Platform::HttpClient& http, Platform::ILogger& logger, const WeatherAlertRequest& request,
                          const Platform::ProviderLogTexts& texts, const Platform::CancellationToken& token,
                          const BodyReader& readBody);

    // The stream frame reading the body as it arrives into TContract; none for the JSON literal
    // null (no log line) and for every failure.
    template <class TContract>
    static std::optional<TContract> FetchJsonStream(Platform::HttpClient& http, Platform::ILogger& logger,
                                                    const WeatherAlertRequest& request,
                                                    const Platform::ProviderLogTexts& texts,
                                                    const Platform::CancellationToken& token)
    {
        std::optional<TContract> result;
        RunStream(http, logger, request, texts, token,
                  [&result](Platform::HttpResponse& response, const Platform::CancellationToken& bodyToken) {
                      result = WeatherAlertJsonContext::Default().Read<TContract>(BodySource(response, bodyToken));
                  });
        return result;
    }

    // Text frame: fill the address, log texts.Fetching at Debug, GET and read the whole body.
    // readText gets it as UTF-8 text, decoded by the character set the answer declares (UTF-8
    // when it declares none). A status outside 200-299 and an unknown character set are
    // failures; every failure logs texts.Failed at Error with the exception and gives up.
    static void RunText(Platform::HttpClient& http, Platform::ILogger& logger, const WeatherAlertRequest& request,
                        const WeatherAlertTextFrameTexts& texts, const Platform::CancellationToken& token,
                        const std::function<void(const QByteArray& body)>& readText);

    template <class TContract>
    static std::optional<TContract> FetchJsonText(Platform::HttpClient& http, Platform::ILogger& logger,
                                                  const WeatherAlertRequest& request,
                                                  const WeatherAlertTextFrameTexts& texts,
                                                  const Platform::CancellationToken& token)
    {
        std::optional<TContract> result;
        RunText(http, logger, request, texts, token, [&result](const QByteArray& body) {
            result = WeatherAlertJsonContext::Default().Read<TContract>(
                std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
        });
        return result;
    }

    // The address with every value in its place; throws std::invalid_argument for a missing
    // value or a region code that is not letters only.
    static QString Address(const WeatherAlertRequest& request);

    // A province or state code for an address: ASCII letters only, lower-cased. Anything else
    // (absent, empty, digits, dots, slashes, blanks) throws std::invalid_argument.
    static QString LowerCaseLetterCode(const QString& code);

    // The response body as a chunk source for the contract reader.
    static Platform::JsonChunkSource BodySource(Platform::HttpResponse& response, const Platform::CancellationToken& token);
};

} // namespace Corvanel::Weather::Services
