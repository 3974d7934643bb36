// SPDX-License-Identifier: MIT
#include "app/Logging/LoggerExtensions.h"

#include <iterator>

namespace Corvanel::Weather::Logging {

using Corvanel::Platform::LogLevel;

namespace {

// The row order is part of the contract: Definition uses the numeric value of a LogMessage as an
// index here, so LocationChanged must be 0, ApiKeyChanged 1 and ServiceStarting 9. Each row holds
// the event name, the level, the template, an optional second template and a flag that is true
// exactly for the messages whose method below takes a LogException. Only ServiceStarting,
// ServiceStarted and LocationUpdateFailed have a second template, and only their methods use
// Emit<true>; on another row that choice would select an empty text.
constexpr LogMessageDefinition Messages[] = {
    {u"LocationChanged", LogLevel::Information, u"Location changed to {Latitude},{Longitude}", {}, false},
    {u"ApiKeyChanged", LogLevel::Information, u"API key changed, refreshing data", {}, false},
    {u"RefreshIntervalChanged", LogLevel::Information, u"Refresh interval changed, restarting timer", {}, false},
    {u"LocationChangeFailed", LogLevel::Error, u"Failed to refresh after location change", {}, true},
    {u"IntervalChangeFailed", LogLevel::Error, u"Failed to update timer interval", {}, true},
    {u"ApiKeyChangeFailed", LogLevel::Error, u"Failed to refresh after API key change", {}, true},
    {u"LoopRestarting", LogLevel::Information, u"Timer loop restarting with new interval", {}, false},
    {u"LoopStopped", LogLevel::Information, u"Timer loop stopped", {}, false},
    {u"ServiceDisabled", LogLevel::Information, u"Service is disabled in preferences. Skipping startup.", {}, false},
    {u"ServiceStarting", LogLevel::Information, u"Service starting", u"Service starting on port {Port}", false},
    {u"ServiceStarted", LogLevel::Information, u"Service started successfully", u"Service started successfully on http://localhost:{Port}", false},
    {u"ServiceStartFailed", LogLevel::Error, u"Failed to start service", {}, true},
    {u"ServiceStopping", LogLevel::Information, u"Service stopping", {}, false},
    {u"ServiceStopped", LogLevel::Information, u"Service stopped", {}, false},
    {u"ServiceStopFailed", LogLevel::Error, u"Error stopping service", {}, true},
    {u"DisposalCleanExit", LogLevel::Information, u"Timer loop exited cleanly on disposal", {}, false},
    {u"DisposalError", LogLevel::Error, u"Unexpected error while stopping timer loop", {}, true},
    {u"DataUpdated", LogLevel::Information, u"Data updated successfully in {ElapsedMs}ms (attempt {Attempt}, cached: {Cached})", {}, false},
    {u"FetchCompleted", LogLevel::Information, u"Fetch completed successfully in {ElapsedMs}ms (attempt {Attempt})", {}, false},
    {u"UsingCache", LogLevel::Information, u"Using cached data for today", {}, false},
    {u"CacheStale", LogLevel::Information, u"Cache stale or missing — fetching from API", {}, false},
    {u"CacheLoadFail", LogLevel::Error, u"Failed to load cache", {}, false},
    {u"FetchInProgress", LogLevel::Warning, u"Update already in progress, skipping", {}, false},
    {u"NoLocation", LogLevel::Warning, u"No location configured, skipping update", {}, false},
    {u"ManualRefreshTriggered", LogLevel::Information, u"Manual refresh triggered by user", {}, false},
    {u"Timeout", LogLevel::Error, u"API call timeout after {Seconds} seconds", {}, true},
    {u"NetworkError", LogLevel::Error, u"Network error during API call", {}, true},
    {u"UnexpectedError", LogLevel::Error, u"Unexpected error during operation", {}, true},
    {u"CriticalLoopError", LogLevel::Critical, u"Critical error in timer loop — restarting after backoff", {}, true},
    {u"Backoff", LogLevel::Warning, u"Backing off for {Seconds} seconds after error (consecutive errors: {ErrorCount})", {}, false},
    {u"SunriseSunsetCacheHit", LogLevel::Information, u"Using cached sunrise/sunset data for today", {}, false},
    {u"SunriseSunsetCacheStale", LogLevel::Information, u"Sunrise/sunset cache stale — fetching new data", {}, false},
    {u"YesterdayHourlyForecastCacheHit", LogLevel::Information, u"Using cached yesterday's hourly forecast data for today", {}, false},
    {u"YesterdayHourlyForecastCacheStale", LogLevel::Information, u"Yesterday's hourly forecast cache stale — fetching new data", {}, false},
    {u"YesterdayDailyForecastCacheHit", LogLevel::Information, u"Using cached yesterday's daily forecast data for today", {}, false},
    {u"YesterdayDailyForecastCacheStale", LogLevel::Information, u"Yesterday's daily forecast cache stale — fetching new data", {}, false},
    {u"LocationUpdateStarted", LogLevel::Information, u"Updating location with query: {Query}", {}, false},
    {u"GeocodingNoResults", LogLevel::Warning, u"Geocoding returned no results for query: {Query}", {}, false},
    {u"LocationUpdatedSuccessfully", LogLevel::Information, u"Location updated successfully to: '{City}, {State}'", {}, false},
    {u"LocationUpdateFailed", LogLevel::Error, u"Failed to update location", u"Failed to update location for query: {Query}", true},
    {u"EndpointsConfigured", LogLevel::Information, u"REST API endpoints configured: /api/health, /api/isalive, /api/location", {}, false},
    {u"HealthCheckRequested", LogLevel::Debug, u"Health check requested", {}, false},
    {u"IsAliveCheckRequested", LogLevel::Debug, u"IsAlive check requested", {}, false},
    {u"GeocodingQueryReceived", LogLevel::Debug, u"Geocoding query: {Query}", {}, false},
    {u"LocationAdded", LogLevel::Information, u"Added location: '{City}, {State}, {Country}' [{Latitude}, {Longitude}]", {}, false},
    {u"LocationDeleted", LogLevel::Information, u"Deleted location: '{City}, {State}, {Country}' [{Latitude}, {Longitude}]", {}, false},
    {u"LocationSelected", LogLevel::Information, u"Setting current location to: '{City}, {State}, {Country}' [{Latitude}, {Longitude}]", {}, false},
    {u"LocationAlreadyExists", LogLevel::Information, u"Location '{City}, {State}' already exists, skipping add", {}, false},
    {u"AddLocationNoSelection", LogLevel::Warning, u"Add location called but no location selected in modal", {}, false},
    {u"AddLocationFailed", LogLevel::Error, u"Failed to add location", {}, true},
    {u"SetLocationNull", LogLevel::Warning, u"Set current location called with null location", {}, false},
    {u"UpdateSelectionNullList", LogLevel::Warning, u"UpdateSelection called but Locations list is null", {}, false},
    {u"SetLocationFailed", LogLevel::Error, u"Failed to set current location to '{City}, {State}'", {}, true},
    {u"DeleteValidationFailed", LogLevel::Warning, u"Cannot delete location '{City}, {State}': must keep at least one location", {}, false},
    {u"DeleteNullList", LogLevel::Warning, u"Delete called but Locations list is null", {}, false},
    {u"DeleteNotFound", LogLevel::Warning, u"Location '{City}, {State}' not found in list, cannot delete", {}, false},
    {u"DeleteLocationFailed", LogLevel::Error, u"Unexpected error deleting location '{City}, {State}'", {}, true},
    {u"AddLocationNullList", LogLevel::Warning, u"Add location called but Locations list is null", {}, false},
    {u"SearchStarted", LogLevel::Debug, u"Searching for locations with query: '{Query}' in country: '{Country}'", {}, false},
    {u"SearchCompleted", LogLevel::Information, u"Found {Count} location(s) for query: '{Query}' in country: '{Country}'", {}, false},
    {u"SearchNoResults", LogLevel::Information, u"No location results found for query: '{Query}' in country: '{Country}'", {}, false},
    {u"SearchSkipped", LogLevel::Warning, u"Location search skipped - missing required parameters", {}, false},
    {u"SearchFailed", LogLevel::Error, u"Location search failed for query: '{Query}' in country: '{Country}'", {}, true},
    {u"ButtonActionFailed", LogLevel::Error, u"Error executing modal dialog button '{ButtonText}' action", {}, true},
    {u"ButtonClicked", LogLevel::Debug, u"Modal dialog button '{ButtonText}' clicked", {}, false},
    {u"NavigationIgnored", LogLevel::Debug, u"Navigation to the same view model instance was ignored", {}, false},
    {u"NavigationHistoryExceeded", LogLevel::Information, u"Navigation history exceeded MaxHistory={MaxHistory}. Oldest entry disposed and removed", {}, false},
    {u"NavigatedTo", LogLevel::Information, u"Navigated to {ViewModelType}", {}, false},
    {u"ViewModelResolveFailed", LogLevel::Error, u"Failed to resolve view model of type {ViewModelType} from service provider", {}, false},
    {u"GoBackIgnored", LogLevel::Debug, u"GoBack called but navigation stack has only one or zero entries", {}, false},
    {u"NavigatedBack", LogLevel::Information, u"Navigated back. Current view model is now {ViewModelType}", {}, false},
    {u"NavigationHistoryCleared", LogLevel::Information, u"Navigation history cleared", {}, false},
    {u"ViewModelDisposed", LogLevel::Debug, u"Disposed view model of type {ViewModelType}", {}, false},
    {u"ServiceDisposed", LogLevel::Debug, u"Router disposed", {}, false},
    {u"BehaviorAttached", LogLevel::Debug, u"{BehaviorName} attached to TextBox: {TextBoxName}", {}, false},
    {u"BehaviorDetached", LogLevel::Debug, u"{BehaviorName} detached from TextBox: {TextBoxName}", {}, false},
    {u"KeyboardShowRequested", LogLevel::Information, u"TextBox '{TextBoxName}' received focus. Attempting to show touch keyboard", {}, false},
    {u"KeyboardCloseRequested", LogLevel::Information, u"TextBox '{TextBoxName}' lost focus. Attempting to close touch keyboard", {}, false},
    {u"KeyboardLaunchAttempted", LogLevel::Debug, u"Attempting to start {KeyboardName} at: {Path}", {}, false},
    {u"KeyboardLaunched", LogLevel::Information, u"{KeyboardName} launched successfully", {}, false},
    {u"KeyboardLaunchFailed", LogLevel::Error, u"Failed to launch {KeyboardName} for touch keyboard", {}, true},
    {u"KeyboardFallback", LogLevel::Warning, u"Failed to launch {PrimaryKeyboard}. Trying {FallbackKeyboard}...", {}, true},
    {u"KeyboardNotSupported", LogLevel::Warning, u"Touch keyboard {Operation} is not implemented for this OS", {}, false},
    {u"KeyboardCloseAttempted", LogLevel::Debug, u"Attempting to {Operation} {KeyboardName} on {Platform}", {}, false},
    {u"KeyboardClosed", LogLevel::Information, u"{KeyboardName} closed successfully", {}, false},
    {u"KeyboardCloseFailed", LogLevel::Error, u"Failed to close {KeyboardName} for touch keyboard", {}, true},
};

// A row added or removed without changing this number stops the build. Two swapped rows still
// pass, and would then give each other's name, level and text, so the order has to be checked
// against the enum by hand.
static_assert(std::size(Messages) == 86);

// The texts live in static storage, so they are handed on without copying.
QString Static(QStringView text) {
    // fromRawData makes a QString that points at the given characters, so they must outlive it and
    // every copy that shares them. The literals in Messages last as long as the program; a view of
    // a temporary buffer must not be passed here. The cast only changes the pointer type from
    // UTF-16 code units to QChar, which has the same layout.
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.utf16()), text.size());
}

} // namespace

// The span covers the static table itself, so it stays valid for the whole run and callers must
// not free or cache-invalidate anything. Position i in it is the row that Definition returns for
// the LogMessage with value i.
std::span<const LogMessageDefinition> LoggerExtensions::Catalogue() { return Messages; }

// Constant-time lookup by enum value. The reference points into static storage, so it may be kept.
const LogMessageDefinition &LoggerExtensions::Definition(LogMessage message) {
    // No range test is made, so the value must be a real enumerator from 0 to 85. A new enumerator
    // therefore needs its row in the same position before it is used.
    return Messages[static_cast<std::size_t>(message)];
}

// Joins the fixed parts of an entry, taken from the definition, with the parts that vary by call.
// The level comes from the table and not from the caller, while the event number comes from the
// caller and only its name from the table, so one message can appear under different numbers. The
// template is handed on with its placeholders unfilled and the values beside it. No level test is
// made in this method.
void LoggerExtensions::Write(ILogger &logger, const LogMessageDefinition &definition,
                             bool second, int eventId, const LogException *exception,
                             std::vector<Corvanel::Platform::LogValue> args) {
    // Stays empty when the pointer is null, which is how a message without an exception reaches
    // the logger.
    std::optional<Corvanel::Platform::LogException> attached;
    // The exception is copied into the optional, so what is given to the logger does not point
    // back into the caller's object.
    if (exception)
        attached = *exception;
    // The arguments are moved out here, so args must not be read after this call. With second set,
    // the row must have a second template, otherwise the logged text is empty.
    logger.Log(definition.Level, Corvanel::Platform::EventId{eventId, Static(definition.Name)},
               Static(second ? definition.SecondTemplate : definition.Template), std::move(args), attached);
}

// Latitude and longitude arrive as text, so the caller decides their precision and decimal
// separator; the renderer applies the culture only to integer and double values. Both have the
// same type, so a swapped pair would compile and log a wrong position.
void LoggerExtensions::LocationChanged(ILogger &logger, int eventId, const QString &latitude, const QString &longitude) {
    Emit<false>(logger, LogMessage::LocationChanged, eventId, nullptr, latitude, longitude);
}

// Takes no key, so the entry can tell only that the key changed and the value stays out of the
// log.
void LoggerExtensions::ApiKeyChanged(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ApiKeyChanged, eventId, nullptr);
}

void LoggerExtensions::RefreshIntervalChanged(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::RefreshIntervalChanged, eventId, nullptr);
}

// The exception is a required reference, so a failure of this kind cannot be logged without one.
// It travels beside the template and fills no placeholder, which is why the text has none. The
// other methods with an exception parameter follow the same pattern.
void LoggerExtensions::LocationChangeFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::LocationChangeFailed, eventId, &exception);
}

void LoggerExtensions::IntervalChangeFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::IntervalChangeFailed, eventId, &exception);
}

void LoggerExtensions::ApiKeyChangeFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::ApiKeyChangeFailed, eventId, &exception);
}

void LoggerExtensions::LoopRestarting(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::LoopRestarting, eventId, nullptr);
}

void LoggerExtensions::LoopStopped(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::LoopStopped, eventId, nullptr);
}

void LoggerExtensions::ServiceDisabled(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ServiceDisabled, eventId, nullptr);
}

// Chooses between two wordings of one event, with the same name and level: port 8080 gives
// "Service starting on port 8080", no port gives "Service starting".
void LoggerExtensions::ServiceStarting(ILogger &logger, int eventId, std::optional<int> port) {
    // Tests whether a port is present, not its value, so port 0 still takes the wording with the
    // port. The dereference is valid only inside this branch.
    if (port)
        Emit<true>(logger, LogMessage::ServiceStarting, eventId, nullptr, *port);
    else
        Emit<false>(logger, LogMessage::ServiceStarting, eventId, nullptr);
}

// Follows the same choice as ServiceStarting. The host is a fixed part of the template and only
// the port is filled in, so the address in the text is built from localhost whatever address the
// server listens on. Integers are rendered without group separators, so 8080 does not become
// "8,080" inside the URL.
void LoggerExtensions::ServiceStarted(ILogger &logger, int eventId, std::optional<int> port) {
    if (port)
        Emit<true>(logger, LogMessage::ServiceStarted, eventId, nullptr, *port);
    else
        Emit<false>(logger, LogMessage::ServiceStarted, eventId, nullptr);
}

void LoggerExtensions::ServiceStartFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::ServiceStartFailed, eventId, &exception);
}

void LoggerExtensions::ServiceStopping(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ServiceStopping, eventId, nullptr);
}

void LoggerExtensions::ServiceStopped(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ServiceStopped, eventId, nullptr);
}

void LoggerExtensions::ServiceStopFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::ServiceStopFailed, eventId, &exception);
}

// Normal counterpart of DisposalError: the loop ended as expected on disposal, so the level is
// Information and no exception is attached.
void LoggerExtensions::DisposalCleanExit(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::DisposalCleanExit, eventId, nullptr);
}

void LoggerExtensions::DisposalError(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::DisposalError, eventId, &exception);
}

// The values follow the placeholders: ElapsedMs, Attempt, Cached. With 12.5, 2 and false,
// LogMessageRenderer writes "Data updated successfully in 12.5ms (attempt 2, cached: False)", or
// "12,5ms" in a culture with a decimal comma. The numeric types convert to each other silently, so
// a changed parameter order here would not be caught at the call sites.
void LoggerExtensions::DataUpdated(ILogger &logger, int eventId, double elapsedMs, int attempt, bool cached) {
    Emit<false>(logger, LogMessage::DataUpdated, eventId, nullptr, elapsedMs, attempt, cached);
}

// Has its own event name and no cached value, so it can be told apart from DataUpdated even when
// time and attempt are equal.
void LoggerExtensions::FetchCompleted(ILogger &logger, int eventId, double elapsedMs, int attempt) {
    Emit<false>(logger, LogMessage::FetchCompleted, eventId, nullptr, elapsedMs, attempt);
}

void LoggerExtensions::UsingCache(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::UsingCache, eventId, nullptr);
}

// One text covers both a stale and a missing cache, so the entry does not tell which of the two it
// was.
void LoggerExtensions::CacheStale(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::CacheStale, eventId, nullptr);
}

// Logged as Error but without an exception, so its row has the flag set to false. Level and
// exception are independent: adding an exception here means changing the row and the signature
// together.
void LoggerExtensions::CacheLoadFail(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::CacheLoadFail, eventId, nullptr);
}

void LoggerExtensions::FetchInProgress(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::FetchInProgress, eventId, nullptr);
}

void LoggerExtensions::NoLocation(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::NoLocation, eventId, nullptr);
}

void LoggerExtensions::ManualRefreshTriggered(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ManualRefreshTriggered, eventId, nullptr);
}

// The exception comes before seconds in the signature but is not counted among the template
// values, so seconds fills the first placeholder. The number is the caller's; nothing here
// compares it with the timeout really used.
void LoggerExtensions::Timeout(ILogger &logger, int eventId, const LogException &exception, int seconds) {
    Emit<false>(logger, LogMessage::Timeout, eventId, &exception, seconds);
}

void LoggerExtensions::NetworkError(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::NetworkError, eventId, &exception);
}

void LoggerExtensions::UnexpectedError(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::UnexpectedError, eventId, &exception);
}

// This is the only message at Critical level. The text announces a restart after backoff, but the
// restart is the caller's work; this call only reports it.
void LoggerExtensions::CriticalLoopError(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::CriticalLoopError, eventId, &exception);
}

// Both values are doubles, including the error count. The renderer writes the shortest form, so 30
// and 3 give "Backing off for 30 seconds after error (consecutive errors: 3)" with no trailing
// ".0". A very large delay switches to the exponent form, such as "1E+15", and an infinite one is
// written as "Infinity".
void LoggerExtensions::Backoff(ILogger &logger, int eventId, double seconds, double errorCount) {
    Emit<false>(logger, LogMessage::Backoff, eventId, nullptr, seconds, errorCount);
}

// The cache messages come in pairs, a hit and a stale one, for sunrise and sunset, yesterday's
// hourly forecast and yesterday's daily forecast. All six are at Information, so a level filter
// cannot separate hits from fetches; the event name can.
void LoggerExtensions::SunriseSunsetCacheHit(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::SunriseSunsetCacheHit, eventId, nullptr);
}

void LoggerExtensions::SunriseSunsetCacheStale(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::SunriseSunsetCacheStale, eventId, nullptr);
}

void LoggerExtensions::YesterdayHourlyForecastCacheHit(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::YesterdayHourlyForecastCacheHit, eventId, nullptr);
}

void LoggerExtensions::YesterdayHourlyForecastCacheStale(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::YesterdayHourlyForecastCacheStale, eventId, nullptr);
}

void LoggerExtensions::YesterdayDailyForecastCacheHit(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::YesterdayDailyForecastCacheHit, eventId, nullptr);
}

void LoggerExtensions::YesterdayDailyForecastCacheStale(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::YesterdayDailyForecastCacheStale, eventId, nullptr);
}

// The query is free text. The template puts no quotes around it because the renderer adds them to
// string values and escapes quotes and control characters, so a line break in the query cannot
// start a new log line.
void LoggerExtensions::LocationUpdateStarted(ILogger &logger, int eventId, const QString &query) {
    Emit<false>(logger, LogMessage::LocationUpdateStarted, eventId, nullptr, query);
}

void LoggerExtensions::GeocodingNoResults(ILogger &logger, int eventId, const QString &query) {
    Emit<false>(logger, LogMessage::GeocodingNoResults, eventId, nullptr, query);
}

// The template has single quotes around the pair, and the renderer adds double quotes to each
// string value, so Berlin and BE appear as '"Berlin", "BE"'.
void LoggerExtensions::LocationUpdatedSuccessfully(ILogger &logger, int eventId, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::LocationUpdatedSuccessfully, eventId, nullptr, city, state);
}

// Uses the wording with the query only when there is a query to show; the exception is attached in
// both cases.
void LoggerExtensions::LocationUpdateFailed(ILogger &logger, int eventId, const LogException &exception, const std::optional<QString> &query) {
    // A missing optional and a null QString both lead to the short text, since the renderer would
    // otherwise write the word null as the query. An empty but non-null string is a real value and
    // is kept, shown as "". The presence test must come first, because the second one reads
    // through the optional.
    if (query && !query->isNull())
        Emit<true>(logger, LogMessage::LocationUpdateFailed, eventId, &exception, *query);
    else
        Emit<false>(logger, LogMessage::LocationUpdateFailed, eventId, &exception);
}

// The paths are written out in the template, not taken from the routes, so a change of endpoints
// needs a matching change of that text.
void LoggerExtensions::EndpointsConfigured(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::EndpointsConfigured, eventId, nullptr);
}

// Debug is below the default minimum of LogLevelTable, which is Information, so an application
// using that table needs an override for the category to see this entry. The same holds for the
// other Debug messages.
void LoggerExtensions::HealthCheckRequested(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::HealthCheckRequested, eventId, nullptr);
}

void LoggerExtensions::IsAliveCheckRequested(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::IsAliveCheckRequested, eventId, nullptr);
}

void LoggerExtensions::GeocodingQueryReceived(ILogger &logger, int eventId, const QString &query) {
    Emit<false>(logger, LogMessage::GeocodingQueryReceived, eventId, nullptr, query);
}

// Five parameters of the same type must keep the order city, state, country, latitude, longitude,
// which is the order of the placeholders. The compiler cannot notice an exchange. LocationDeleted
// and LocationSelected have the same placeholders and depend on the same order.
void LoggerExtensions::LocationAdded(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude) {
    Emit<false>(logger, LogMessage::LocationAdded, eventId, nullptr, city, state, country, latitude, longitude);
}

void LoggerExtensions::LocationDeleted(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude) {
    Emit<false>(logger, LogMessage::LocationDeleted, eventId, nullptr, city, state, country, latitude, longitude);
}

// The text says "Setting", so the entry records the start of the change and does not show that it
// succeeded; SetLocationFailed is the message for a failure.
void LoggerExtensions::LocationSelected(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude) {
    Emit<false>(logger, LogMessage::LocationSelected, eventId, nullptr, city, state, country, latitude, longitude);
}

// Country is not part of the text, so two places with the same city and state in different
// countries give the same entry.
void LoggerExtensions::LocationAlreadyExists(ILogger &logger, int eventId, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::LocationAlreadyExists, eventId, nullptr, city, state);
}

void LoggerExtensions::AddLocationNoSelection(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::AddLocationNoSelection, eventId, nullptr);
}

// Names no location, unlike SetLocationFailed and DeleteLocationFailed, so the exception is the
// only detail in the entry.
void LoggerExtensions::AddLocationFailed(ILogger &logger, int eventId, const LogException &exception) {
    Emit<false>(logger, LogMessage::AddLocationFailed, eventId, &exception);
}

void LoggerExtensions::SetLocationNull(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::SetLocationNull, eventId, nullptr);
}

void LoggerExtensions::UpdateSelectionNullList(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::UpdateSelectionNullList, eventId, nullptr);
}

// City and state fill the two placeholders; the exception between them and the event number is
// passed separately.
void LoggerExtensions::SetLocationFailed(ILogger &logger, int eventId, const LogException &exception, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::SetLocationFailed, eventId, &exception, city, state);
}

// Only reports the refusal. The rule that one location must remain has to be enforced by the code
// that calls this.
void LoggerExtensions::DeleteValidationFailed(ILogger &logger, int eventId, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::DeleteValidationFailed, eventId, nullptr, city, state);
}

void LoggerExtensions::DeleteNullList(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::DeleteNullList, eventId, nullptr);
}

// A Warning for a location that is not in the list, with no exception; DeleteLocationFailed is the
// Error for an unexpected exception during the same operation.
void LoggerExtensions::DeleteNotFound(ILogger &logger, int eventId, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::DeleteNotFound, eventId, nullptr, city, state);
}

void LoggerExtensions::DeleteLocationFailed(ILogger &logger, int eventId, const LogException &exception, const QString &city, const QString &state) {
    Emit<false>(logger, LogMessage::DeleteLocationFailed, eventId, &exception, city, state);
}

// Adding, deleting and updating the selection each have their own null list message, so the entry
// shows which operation met the null list.
void LoggerExtensions::AddLocationNullList(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::AddLocationNullList, eventId, nullptr);
}

void LoggerExtensions::SearchStarted(ILogger &logger, int eventId, const QString &query, const QString &country) {
    Emit<false>(logger, LogMessage::SearchStarted, eventId, nullptr, query, country);
}

// The count comes first because {Count} is the first placeholder, unlike in SearchStarted, where
// the query leads. A count of 0 gets no special treatment here: the caller must choose
// SearchNoResults if it wants that wording.
void LoggerExtensions::SearchCompleted(ILogger &logger, int eventId, int count, const QString &query, const QString &country) {
    Emit<false>(logger, LogMessage::SearchCompleted, eventId, nullptr, count, query, country);
}

// Logged at Information, while GeocodingNoResults is a Warning, so a filter at Warning keeps the
// one and drops the other.
void LoggerExtensions::SearchNoResults(ILogger &logger, int eventId, const QString &query, const QString &country) {
    Emit<false>(logger, LogMessage::SearchNoResults, eventId, nullptr, query, country);
}

// Does not say which parameter was missing, because none is passed in.
void LoggerExtensions::SearchSkipped(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::SearchSkipped, eventId, nullptr);
}

void LoggerExtensions::SearchFailed(ILogger &logger, int eventId, const LogException &exception, const QString &query, const QString &country) {
    Emit<false>(logger, LogMessage::SearchFailed, eventId, &exception, query, country);
}

void LoggerExtensions::ButtonActionFailed(ILogger &logger, int eventId, const LogException &exception, const QString &buttonText) {
    Emit<false>(logger, LogMessage::ButtonActionFailed, eventId, &exception, buttonText);
}

void LoggerExtensions::ButtonClicked(ILogger &logger, int eventId, const QString &buttonText) {
    Emit<false>(logger, LogMessage::ButtonClicked, eventId, nullptr, buttonText);
}

void LoggerExtensions::NavigationIgnored(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::NavigationIgnored, eventId, nullptr);
}

// The limit is filled in after the fixed text "MaxHistory=", so 10 gives "MaxHistory=10". The text
// states that the oldest entry was disposed and removed, so the call belongs with the code that
// does this.
void LoggerExtensions::NavigationHistoryExceeded(ILogger &logger, int eventId, int maxHistory) {
    Emit<false>(logger, LogMessage::NavigationHistoryExceeded, eventId, nullptr, maxHistory);
}

void LoggerExtensions::NavigatedTo(ILogger &logger, int eventId, const QString &viewModelType) {
    Emit<false>(logger, LogMessage::NavigatedTo, eventId, nullptr, viewModelType);
}

// An Error without an exception, like CacheLoadFail: the type name is the only detail that reaches
// the log.
void LoggerExtensions::ViewModelResolveFailed(ILogger &logger, int eventId, const QString &viewModelType) {
    Emit<false>(logger, LogMessage::ViewModelResolveFailed, eventId, nullptr, viewModelType);
}

void LoggerExtensions::GoBackIgnored(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::GoBackIgnored, eventId, nullptr);
}

// Expects the type that is current after going back, not the one that was left, so the caller must
// read it after the change.
void LoggerExtensions::NavigatedBack(ILogger &logger, int eventId, const QString &viewModelType) {
    Emit<false>(logger, LogMessage::NavigatedBack, eventId, nullptr, viewModelType);
}

void LoggerExtensions::NavigationHistoryCleared(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::NavigationHistoryCleared, eventId, nullptr);
}

void LoggerExtensions::ViewModelDisposed(ILogger &logger, int eventId, const QString &viewModelType) {
    Emit<false>(logger, LogMessage::ViewModelDisposed, eventId, nullptr, viewModelType);
}

// The event name is general but the text is "Router disposed", so a search of the log by name and
// one by text need different words.
void LoggerExtensions::ServiceDisposed(ILogger &logger, int eventId) {
    Emit<false>(logger, LogMessage::ServiceDisposed, eventId, nullptr);
}

// The behavior name comes first and the text box second, in the order of the placeholders;
// BehaviorDetached uses the same order.
void LoggerExtensions::BehaviorAttached(ILogger &logger, int eventId, const QString &behaviorName, const QString &textBoxName) {
    Emit<false>(logger, LogMessage::BehaviorAttached, eventId, nullptr, behaviorName, textBoxName);
}

void LoggerExtensions::BehaviorDetached(ILogger &logger, int eventId, const QString &behaviorName, const QString &textBoxName) {
    Emit<false>(logger, LogMessage::BehaviorDetached, eventId, nullptr, behaviorName, textBoxName);
}

// Records an attempt only. Success or failure is reported by KeyboardLaunched or
// KeyboardLaunchFailed.
void LoggerExtensions::KeyboardShowRequested(ILogger &logger, int eventId, const QString &textBoxName) {
    Emit<false>(logger, LogMessage::KeyboardShowRequested, eventId, nullptr, textBoxName);
}

void LoggerExtensions::KeyboardCloseRequested(ILogger &logger, int eventId, const QString &textBoxName) {
    Emit<false>(logger, LogMessage::KeyboardCloseRequested, eventId, nullptr, textBoxName);
}

void LoggerExtensions::KeyboardLaunchAttempted(ILogger &logger, int eventId, const QString &keyboardName, const QString &path) {
    Emit<false>(logger, LogMessage::KeyboardLaunchAttempted, eventId, nullptr, keyboardName, path);
}

void LoggerExtensions::KeyboardLaunched(ILogger &logger, int eventId, const QString &keyboardName) {
    Emit<false>(logger, LogMessage::KeyboardLaunched, eventId, nullptr, keyboardName);
}

void LoggerExtensions::KeyboardLaunchFailed(ILogger &logger, int eventId, const LogException &exception, const QString &keyboardName) {
    Emit<false>(logger, LogMessage::KeyboardLaunchFailed, eventId, &exception, keyboardName);
}

// The only Warning that carries an exception. The first name is the keyboard that failed and the
// second the one tried next; exchanging them compiles and reverses the meaning.
void LoggerExtensions::KeyboardFallback(ILogger &logger, int eventId, const LogException &exception, const QString &primaryKeyboard, const QString &fallbackKeyboard) {
    Emit<false>(logger, LogMessage::KeyboardFallback, eventId, &exception, primaryKeyboard, fallbackKeyboard);
}

// The operation is placed inside the sentence, so a word such as "show" reads as "Touch keyboard
// "show" is not implemented for this OS" once the renderer has quoted it.
void LoggerExtensions::KeyboardNotSupported(ILogger &logger, int eventId, const QString &operation) {
    Emit<false>(logger, LogMessage::KeyboardNotSupported, eventId, nullptr, operation);
}

// The operation precedes the keyboard name here, as in "Attempting to {Operation} {KeyboardName}".
// The platform is text from the caller and is not detected in this method.
void LoggerExtensions::KeyboardCloseAttempted(ILogger &logger, int eventId, const QString &operation, const QString &keyboardName, const QString &platform) {
    Emit<false>(logger, LogMessage::KeyboardCloseAttempted, eventId, nullptr, operation, keyboardName, platform);
}

void LoggerExtensions::KeyboardClosed(ILogger &logger, int eventId, const QString &keyboardName) {
    Emit<false>(logger, LogMessage::KeyboardClosed, eventId, nullptr, keyboardName);
}

// Uses the last row of the table, index 85. A message added after it needs the next enumerator, a
// row at the end of Messages and a higher number in the static_assert.
void LoggerExtensions::KeyboardCloseFailed(ILogger &logger, int eventId, const LogException &exception, const QString &keyboardName) {
    Emit<false>(logger, LogMessage::KeyboardCloseFailed, eventId, &exception, keyboardName);
}

} // namespace Corvanel::Weather::Logging
