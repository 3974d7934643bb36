// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiEndpoints.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/Hosting/Constants.h"
#include "app/Services/Api/ApiJsonSerializerContext.h"
#include "app/Services/Api/ApiQueryString.h"
#include "app/Services/Api/ApiRequestGuard.h"
#include "app/Services/Api/DispatcherCall.h"
#include "platform/Logging/NullLogger.h"
#include "platform/Threading/OperationCanceledException.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace Corvanel::Weather::Services::Api {

namespace {

using Logging::LogEvents;
using Logging::LoggerExtensions;
using Platform::LogException;

const char *const JsonMediaType = "application/json; charset=utf-8";
const char *const ProblemMediaType = "application/problem+json";

template <typename Record>
void WriteJson(httplib::Response &response, int status, const Record &record) {
    response.status = status;
    response.set_content(ApiJsonSerializerContext::Serialize(record), JsonMediaType);
}

// The category covers U+0000 to U+001F and U+007F to U+009F, so tabs and line breaks count as
// well.
bool HasControlCharacter(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// What the log shows of a request's text: whole up to the query limit, else that many characters
// and "…", so one request cannot put kilobytes into the log.
QString Shown(const QString &text) {
    if (text.size() <= ApiEndpoints::MaxQueryLength)
        return text;
    // With a limit of 256, a longer text is cut to 256 units. If unit 256 is the first half of a
    // surrogate pair, 255 units remain before the ellipsis.
    qsizetype length = ApiEndpoints::MaxQueryLength;
    if (text[length - 1].isHighSurrogate()) // never half a character
        --length;
    return text.left(length) + QChar(0x2026);
}

QString Shown(const std::string &utf8) { return Shown(QString::fromStdString(utf8)); }

// Tests for blank text, not for valid numbers: "0" counts as a coordinate, while a few spaces do
// not.
bool HasCoordinates(const Models::Implementation::Geocoding::AddressLocationModel &match) {
    return !match.Latitude().trimmed().isEmpty() && !match.Longitude().trimmed().isEmpty();
}

} // namespace

// Holds the location gate for one request.
class ApiEndpoints::GateLease {
public:
    // Blocks until no other request holds the gate. The mutex protects just the flag and is
    // released when the constructor returns; the flag is what keeps others out during the search.
    explicit GateLease(ApiEndpoints &owner) : _owner(owner) {
        std::unique_lock lock(_owner._gateMutex);
        std::stop_token stop = _owner._dependencies.StopToken.StopToken();
        // The wait returns the predicate's value. A stop request while the gate is busy therefore
        // gives false and throws, whereas a free gate is taken even if a stop has been requested.
        if (!_owner._gateFreed.wait(lock, stop, [this] { return !_owner._gateBusy; }))
            throw Platform::OperationCanceledException();
        // Set last: if the wait throws, the constructor has not finished, the destructor does not
        // run, and the gate of the current holder stays taken.
        _owner._gateBusy = true;
    }
    ~GateLease() {
        {
            std::lock_guard lock(_owner._gateMutex);
            _owner._gateBusy = false;
        }
        // Notified after the mutex is released, so the woken thread does not block on it at once.
        // One waiter is enough, since one can take the gate.
        _owner._gateFreed.notify_one();
    }
    // A copy would free the gate a second time, possibly while another request holds it.
    GateLease(const GateLease &) = delete;
    GateLease &operator=(const GateLease &) = delete;

private:
    ApiEndpoints &_owner;
};

// The handlers set up in Configure dereference the server logger without a check, so a missing one
// is dealt with here, once.
ApiEndpoints::ApiEndpoints(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    _dependencies.ServerLogger = Platform::NullLogger::OrNull(std::move(_dependencies.ServerLogger));
}

// The handlers capture this, so the object must outlive the server's use of them. The server
// logger is captured as its own shared pointer.
void ApiEndpoints::Configure(httplib::Server &server) {
    auto serverLogger = _dependencies.ServerLogger;
    server.set_pre_routing_handler([this, serverLogger](const httplib::Request &request, httplib::Response &response) {
        // Unhandled passes the request on to the routes below; Handled ends it here with a bare
        // 403.
        if (ApiRequestGuard::IsAllowed(request, Port()))
            return httplib::Server::HandlerResponse::Unhandled;
        serverLogger->LogDebug(QStringLiteral("Refused {Method} {Path}: not a loopback host, or sent by a browser"),
                               Shown(request.method), Shown(request.path));
        response.status = 403;
        return httplib::Server::HandlerResponse::Handled;
    });
    // No exception text in a reply (the library's default would put it in a header).
    server.set_exception_handler([serverLogger](const httplib::Request &request, httplib::Response &response,
                                                std::exception_ptr error) {
        serverLogger->LogError(LogException::From(error), QStringLiteral("Unhandled failure while serving {Path}"),
                               Shown(request.path));
        response.status = 500;
        // Drops whatever a handler had written before it threw, so no half-built body goes out
        // with the 500.
        response.body.clear();
    });
    server.set_logger([serverLogger](const httplib::Request &request, const httplib::Response &response) {
        serverLogger->LogDebug(QStringLiteral("{Method} {Path} answered {StatusCode}"), Shown(request.method),
                               Shown(request.path), response.status);
    });
    server.Get("/api/health", [this](const httplib::Request &request, httplib::Response &response) {
        Health(request, response);
    });
    server.Get("/api/isalive", [this](const httplib::Request &request, httplib::Response &response) {
        IsAlive(request, response);
    });
    server.Get("/api/location", [this](const httplib::Request &request, httplib::Response &response) {
        Location(request, response);
    });
}

// Answers from constants and the clock without taking the location gate, so a slow address search
// does not hold it up.
void ApiEndpoints::Health(const httplib::Request &, httplib::Response &response) const {
    LoggerExtensions::HealthCheckRequested(*_dependencies.Logger, LogEvents::ApiHost::HealthCheckRequested);
    WriteJson(response, 200,
              ApiResponseModels::HealthResponse(QStringLiteral("alive"), Assets::Constants::AppName,
                                                Assets::Constants::AppVersion, _dependencies.Clock->UtcNow()));
}

void ApiEndpoints::IsAlive(const httplib::Request &, httplib::Response &response) const {
    LoggerExtensions::IsAliveCheckRequested(*_dependencies.Logger, LogEvents::ApiHost::IsAliveCheckRequested);
    WriteJson(response, 200, ApiResponseModels::IsAliveResponse(true));
}

// Checks the request first, then takes the gate, searches, applies the first usable match and
// replies. Failures inside the try block, cancellation included, end as one 500 problem reply.
void ApiEndpoints::Location(const httplib::Request &request, httplib::Response &response) {
    // The library routes HEAD to GET handlers; a HEAD must not change the location.
    if (request.method != "GET") {
        response.status = 405;
        response.set_header("Allow", "GET");
        return;
    }
    const ApiQueryString parameters(request.target);
    const std::optional<QString> query = parameters.Value(QStringLiteral("query"));
    const std::optional<QString> country = parameters.Value(QStringLiteral("country"));
    // A missing parameter gets a 400 with no body, while a query that is present but blank passes
    // here and gets the JSON error below.
    if (!query || !country) {
        response.status = 400;
        return;
    }
    auto &logger = *_dependencies.Logger;
    try {
        // Only "USA" selects the United States; every other text searches Canada.
        const QString countryCode = country->trimmed() == QLatin1String("USA") ? QStringLiteral("us") : QStringLiteral("ca");
        // Logged before the checks, so refused queries leave a trace too; the length is still
        // unchecked, hence Shown. The country comparison above is case-sensitive after trimming: "
        // USA " gives "us", "usa" gives "ca".
        LoggerExtensions::LocationUpdateStarted(logger, LogEvents::ApiHost::LocationUpdateStarted, Shown(*query));
        if (query->size() > MaxQueryLength)
            logger.LogWarning(QStringLiteral("The query has {Length} characters, more than the {Limit} allowed; the log "
                                             "shows only its start"),
                              query->size(), MaxQueryLength);
        // Comes before the length check, so 300 spaces are answered as a missing query, although
        // the length warning has been logged.
        if (query->trimmed().isEmpty()) {
            WriteJson(response, 400, ApiResponseModels::ErrorResponse(QStringLiteral("Query parameter is required")));
            return;
        }
        // The size counts UTF-16 units, so an emoji outside the basic plane takes two of them.
        if (query->size() > MaxQueryLength) {
            WriteJson(response, 400,
                      ApiResponseModels::ErrorResponse(QStringLiteral("Query parameter must not exceed 256 characters")));
            return;
        }
        if (HasControlCharacter(*query)) {
            WriteJson(response, 400,
                      ApiResponseModels::ErrorResponse(QStringLiteral("Query parameter must not contain control characters")));
            return;
        }
        // The query can be logged whole from here on: it is within the limit and has no control
        // characters that could break up a log line.
        LoggerExtensions::GeocodingQueryReceived(logger, LogEvents::ApiHost::GeocodingQueryReceived, *query);

        // Held across the search and the update, so two requests cannot interleave and leave the
        // location of the slower search in place of a later one. Rejected requests returned
        // earlier and do not wait for it. On an exception it is released before the catch block
        // runs.
        const GateLease lease(*this);
        auto match = Search(*query, countryCode);
        // Null covers a search that found nothing, one that failed without throwing, and matches
        // that all lack coordinates.
        if (!match) {
            LoggerExtensions::GeocodingNoResults(logger, LogEvents::ApiHost::GeocodingNoResults, *query);
            WriteJson(response, 404,
                      ApiResponseModels::LocationNotFoundResponse(
                          QStringLiteral("Could not find location for the given query"), *query));
            return;
        }
        // Must come before the reply: if it throws, the catch block answers 500 and no success has
        // been written.
        ApplyLocation(match);
        LoggerExtensions::LocationUpdatedSuccessfully(logger, LogEvents::ApiHost::LocationUpdated, match->City(),
                                                      match->State());
        WriteJson(response, 200, ApiResponseModels::SuccessResponse(true, QStringLiteral("Location updated successfully")));
    } catch (...) {
        LoggerExtensions::LocationUpdateFailed(logger, LogEvents::ApiHost::LocationUpdateFailed,
                                               LogException::From(std::current_exception()));
        response.status = 500;
        response.set_content(ApiJsonSerializerContext::Serialize(ApiProblemDetails::LocationUpdateFailed()),
                             ProblemMediaType);
    }
}

// Runs the asynchronous search and blocks this server thread for its result. The same stop token
// goes to the search and to the wait, so a shutdown reaches both.
AddressLocationPointer ApiEndpoints::Search(const QString &query,
                                                                          const QString &countryCode) {
    const auto &stop = _dependencies.StopToken;
    auto task = _dependencies.AddressSearch(query, countryCode, _dependencies.Logger, stop);
    // A false result is treated as a stop: the unfinished task is abandoned and the exception
    // leads to the caller's 500, not to a 404.
    if (!task.Wait(stop)) {
        task.Abandon();
        throw Platform::OperationCanceledException();
    }
    const AddressMatches matches = task.Get();
    if (!matches)
        return nullptr;
    // A match without coordinates cannot become the current location.
    for (const auto &match : *matches) {
        // Keeps the service's order. If the first match is null, the second has a blank longitude
        // and the third has both coordinates, the third is returned.
        if (match && HasCoordinates(*match))
            return match;
    }
    return nullptr;
}

void ApiEndpoints::ApplyLocation(AddressLocationPointer match) {
    // The UI binds to the location: hand it to the UI thread while this thread still owns it.
    if (const auto *application = QCoreApplication::instance();
        application && match->thread() == QThread::currentThread())
        match->moveToThread(application->thread());
    // Copied so that the callback below captures neither this nor a reference to a local; with
    // match held by shared pointer, it owns what it uses whenever it runs.
    auto setCurrentLocation = _dependencies.Preferences.SetCurrentLocation;
    DispatcherCall::Invoke(
        *_dependencies.Dispatcher,
        [match, setCurrentLocation] {
            // Selected before it is published, so code that reacts to the new current location
            // already sees it as selected.
            match->SetIsSelected(true);
            setCurrentLocation(match);
        },
        _dependencies.UiThreadLimit, _dependencies.StopToken);
}

} // namespace Corvanel::Weather::Services::Api
