// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace Corvanel::Weather::Logging {

// The application's log messages, in declaration order.
enum class LogMessage {
    // No enumerator has an explicit value, so they count up from 0: LocationChanged is 0,
    // ApiKeyChanged is 1. Inserting one in the middle shifts every later value, while renaming one
    // leaves the numbers alone.
    LocationChanged,
    ApiKeyChanged,
    RefreshIntervalChanged,
    LocationChangeFailed,
    IntervalChangeFailed,
    ApiKeyChangeFailed,
    LoopRestarting,
    LoopStopped,
    ServiceDisabled,
    ServiceStarting,
    ServiceStarted,
    ServiceStartFailed,
    ServiceStopping,
    ServiceStopped,
    ServiceStopFailed,
    DisposalCleanExit,
    DisposalError,
    DataUpdated,
    FetchCompleted,
    UsingCache,
    CacheStale,
    CacheLoadFail,
    FetchInProgress,
    NoLocation,
    ManualRefreshTriggered,
    Timeout,
    NetworkError,
    UnexpectedError,
    CriticalLoopError,
    Backoff,
    SunriseSunsetCacheHit,
    SunriseSunsetCacheStale,
    YesterdayHourlyForecastCacheHit,
    YesterdayHourlyForecastCacheStale,
    YesterdayDailyForecastCacheHit,
    YesterdayDailyForecastCacheStale,
    LocationUpdateStarted,
    GeocodingNoResults,
    LocationUpdatedSuccessfully,
    LocationUpdateFailed,
    EndpointsConfigured,
    HealthCheckRequested,
    IsAliveCheckRequested,
    GeocodingQueryReceived,
    LocationAdded,
    LocationDeleted,
    LocationSelected,
    LocationAlreadyExists,
    AddLocationNoSelection,
    AddLocationFailed,
    SetLocationNull,
    UpdateSelectionNullList,
    SetLocationFailed,
    DeleteValidationFailed,
    DeleteNullList,
    DeleteNotFound,
    DeleteLocationFailed,
    AddLocationNullList,
    SearchStarted,
    SearchCompleted,
    SearchNoResults,
    SearchSkipped,
    SearchFailed,
    ButtonActionFailed,
    ButtonClicked,
    NavigationIgnored,
    NavigationHistoryExceeded,
    NavigatedTo,
    ViewModelResolveFailed,
    GoBackIgnored,
    NavigatedBack,
    NavigationHistoryCleared,
    ViewModelDisposed,
    ServiceDisposed,
    BehaviorAttached,
    BehaviorDetached,
    KeyboardShowRequested,
    KeyboardCloseRequested,
    KeyboardLaunchAttempted,
    KeyboardLaunched,
    KeyboardLaunchFailed,
    KeyboardFallback,
    KeyboardNotSupported,
    KeyboardCloseAttempted,
    KeyboardClosed,
    // Counting from LocationChanged at 0, this one is 85, which makes 86 messages.
    // LoggerExtensions declares 86 operations with the same names in the same order, so a new
    // message needs an enumerator here and an operation at the matching place there.
    KeyboardCloseFailed,
};

// One message of the catalogue. SecondTemplate is the form used when the optional value of
// ServiceStarting, ServiceStarted or LocationUpdateFailed is present.
struct LogMessageDefinition {
    // The texts in this struct are views that own nothing, so the characters they point to have to
    // outlive the definition.
    QStringView Name; // also the event's name
    // Emit hands this to the logger's IsEnabled before it converts any argument. Callers have no
    // parameter to override it, so a message that needs two levels needs two entries.
    Corvanel::Platform::LogLevel Level;
    QStringView Template;
    // Emit does not look at the optional value itself: its Second flag, fixed at compile time by
    // the calling operation, travels on to Write as a plain bool.
    QStringView SecondTemplate;
    // The exception itself reaches Emit separately as a pointer, and Emit does not compare the
    // two, so an operation's signature and its entry here have to be kept in step by hand.
    bool HasException;
};

// The catalogue of the application's structured log messages: one operation per message with a
// fixed level and template; the event is named after the operation and carries the caller's id
// (from LogEvents). Nothing is converted or formatted when the logger has the level switched off.
// Arguments: the logger, the event id, the exception for messages that carry one, then one value
// per placeholder in the template's order.
class LoggerExtensions {
public:
    using ILogger = Corvanel::Platform::ILogger;
    using LogException = Corvanel::Platform::LogException;

    // The span refers to the definitions without copying them, and its const elements keep callers
    // from altering a level or a template.
    static std::span<const LogMessageDefinition> Catalogue();
    // Emit calls this ahead of its level check, so the cost of the lookup is paid even for
    // messages that are switched off.
    static const LogMessageDefinition &Definition(LogMessage message);

    // Coordinates arrive as text, so the caller settles the digits and the decimal sign. Both are
    // QString, which means the compiler accepts them swapped; latitude comes first.
    static void LocationChanged(ILogger &logger, int eventId, const QString &latitude, const QString &longitude);
    static void ApiKeyChanged(ILogger &logger, int eventId);
    static void RefreshIntervalChanged(ILogger &logger, int eventId);
    static void LocationChangeFailed(ILogger &logger, int eventId, const LogException &exception);
    static void IntervalChangeFailed(ILogger &logger, int eventId, const LogException &exception);
    static void ApiKeyChangeFailed(ILogger &logger, int eventId, const LogException &exception);
    static void LoopRestarting(ILogger &logger, int eventId);
    static void LoopStopped(ILogger &logger, int eventId);
    static void ServiceDisabled(ILogger &logger, int eventId);
    // An optional that holds 0 still holds a value, so leave the argument out, rather than passing
    // 0, when there is no port to report.
    static void ServiceStarting(ILogger &logger, int eventId, std::optional<int> port = std::nullopt);
    static void ServiceStarted(ILogger &logger, int eventId, std::optional<int> port = std::nullopt);
    // Taken by reference, so a caller must have an exception at hand. Emit takes a pointer
    // instead, which lets one template also serve the messages without an exception.
    static void ServiceStartFailed(ILogger &logger, int eventId, const LogException &exception);
    static void ServiceStopping(ILogger &logger, int eventId);
    static void ServiceStopped(ILogger &logger, int eventId);
    static void ServiceStopFailed(ILogger &logger, int eventId, const LogException &exception);
    static void DisposalCleanExit(ILogger &logger, int eventId);
    static void DisposalError(ILogger &logger, int eventId, const LogException &exception);
    // The numeric types convert into one another silently, so a wrong order still compiles: with
    // 350.5 ms and attempt 2 swapped, elapsedMs becomes 2.0 and attempt is cut to 350.
    static void DataUpdated(ILogger &logger, int eventId, double elapsedMs, int attempt, bool cached);
    static void FetchCompleted(ILogger &logger, int eventId, double elapsedMs, int attempt);
    static void UsingCache(ILogger &logger, int eventId);
    static void CacheStale(ILogger &logger, int eventId);
    static void CacheLoadFail(ILogger &logger, int eventId);
    static void FetchInProgress(ILogger &logger, int eventId);
    static void NoLocation(ILogger &logger, int eventId);
    static void ManualRefreshTriggered(ILogger &logger, int eventId);
    // The exception comes before the value here, as in the other operations that take both.
    // Seconds are whole: a caller passing 2.5 would have it cut to 2.
    static void Timeout(ILogger &logger, int eventId, const LogException &exception, int seconds);
    static void NetworkError(ILogger &logger, int eventId, const LogException &exception);
    static void UnexpectedError(ILogger &logger, int eventId, const LogException &exception);
    static void CriticalLoopError(ILogger &logger, int eventId, const LogException &exception);
    // Both values are doubles, so swapping them goes unnoticed by the compiler; the delay comes
    // first, then the error count.
    static void Backoff(ILogger &logger, int eventId, double seconds, double errorCount);
    static void SunriseSunsetCacheHit(ILogger &logger, int eventId);
    static void SunriseSunsetCacheStale(ILogger &logger, int eventId);
    static void YesterdayHourlyForecastCacheHit(ILogger &logger, int eventId);
    static void YesterdayHourlyForecastCacheStale(ILogger &logger, int eventId);
    static void YesterdayDailyForecastCacheHit(ILogger &logger, int eventId);
    static void YesterdayDailyForecastCacheStale(ILogger &logger, int eventId);
    static void LocationUpdateStarted(ILogger &logger, int eventId, const QString &query);
    static void GeocodingNoResults(ILogger &logger, int eventId, const QString &query);
    static void LocationUpdatedSuccessfully(ILogger &logger, int eventId, const QString &city, const QString &state);
    // A present but empty query is still a value to std::optional and differs from std::nullopt,
    // so omit the argument when no query is known.
    static void LocationUpdateFailed(ILogger &logger, int eventId, const LogException &exception, const std::optional<QString> &query = std::nullopt);
    static void EndpointsConfigured(ILogger &logger, int eventId);
    static void HealthCheckRequested(ILogger &logger, int eventId);
    static void IsAliveCheckRequested(ILogger &logger, int eventId);
    static void GeocodingQueryReceived(ILogger &logger, int eventId, const QString &query);
    // Five texts in a row give the compiler nothing to tell them apart. LocationDeleted and
    // LocationSelected use the same order, from city down to longitude, so one call can be
    // modelled on another.
    static void LocationAdded(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude);
    static void LocationDeleted(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude);
    static void LocationSelected(ILogger &logger, int eventId, const QString &city, const QString &state, const QString &country, const QString &latitude, const QString &longitude);
    static void LocationAlreadyExists(ILogger &logger, int eventId, const QString &city, const QString &state);
    static void AddLocationNoSelection(ILogger &logger, int eventId);
    static void AddLocationFailed(ILogger &logger, int eventId, const LogException &exception);
    static void SetLocationNull(ILogger &logger, int eventId);
    static void UpdateSelectionNullList(ILogger &logger, int eventId);
    static void SetLocationFailed(ILogger &logger, int eventId, const LogException &exception, const QString &city, const QString &state);
    static void DeleteValidationFailed(ILogger &logger, int eventId, const QString &city, const QString &state);
    static void DeleteNullList(ILogger &logger, int eventId);
    static void DeleteNotFound(ILogger &logger, int eventId, const QString &city, const QString &state);
    static void DeleteLocationFailed(ILogger &logger, int eventId, const LogException &exception, const QString &city, const QString &state);
    static void AddLocationNullList(ILogger &logger, int eventId);
    static void SearchStarted(ILogger &logger, int eventId, const QString &query, const QString &country);
    // The count leads here, ahead of the query and country that SearchStarted and SearchNoResults
    // begin with.
    static void SearchCompleted(ILogger &logger, int eventId, int count, const QString &query, const QString &country);
    static void SearchNoResults(ILogger &logger, int eventId, const QString &query, const QString &country);
    static void SearchSkipped(ILogger &logger, int eventId);
    static void SearchFailed(ILogger &logger, int eventId, const LogException &exception, const QString &query, const QString &country);
    static void ButtonActionFailed(ILogger &logger, int eventId, const LogException &exception, const QString &buttonText);
    static void ButtonClicked(ILogger &logger, int eventId, const QString &buttonText);
    static void NavigationIgnored(ILogger &logger, int eventId);
    static void NavigationHistoryExceeded(ILogger &logger, int eventId, int maxHistory);
    // The type is passed as text, so the caller produces the name; nothing in this signature ties
    // it to a real class.
    static void NavigatedTo(ILogger &logger, int eventId, const QString &viewModelType);
    static void ViewModelResolveFailed(ILogger &logger, int eventId, const QString &viewModelType);
    static void GoBackIgnored(ILogger &logger, int eventId);
    static void NavigatedBack(ILogger &logger, int eventId, const QString &viewModelType);
    static void NavigationHistoryCleared(ILogger &logger, int eventId);
    static void ViewModelDisposed(ILogger &logger, int eventId, const QString &viewModelType);
    static void ServiceDisposed(ILogger &logger, int eventId);
    static void BehaviorAttached(ILogger &logger, int eventId, const QString &behaviorName, const QString &textBoxName);
    static void BehaviorDetached(ILogger &logger, int eventId, const QString &behaviorName, const QString &textBoxName);
    static void KeyboardShowRequested(ILogger &logger, int eventId, const QString &textBoxName);
    static void KeyboardCloseRequested(ILogger &logger, int eventId, const QString &textBoxName);
    static void KeyboardLaunchAttempted(ILogger &logger, int eventId, const QString &keyboardName, const QString &path);
    static void KeyboardLaunched(ILogger &logger, int eventId, const QString &keyboardName);
    static void KeyboardLaunchFailed(ILogger &logger, int eventId, const LogException &exception, const QString &keyboardName);
    // The keyboard that was tried first precedes its replacement. Swapped arguments would compile
    // and make the log tell the story backwards.
    static void KeyboardFallback(ILogger &logger, int eventId, const LogException &exception, const QString &primaryKeyboard, const QString &fallbackKeyboard);
    static void KeyboardNotSupported(ILogger &logger, int eventId, const QString &operation);
    // The operation comes first and the keyboard second, unlike KeyboardLaunchAttempted, which
    // starts with the keyboard.
    static void KeyboardCloseAttempted(ILogger &logger, int eventId, const QString &operation, const QString &keyboardName, const QString &platform);
    static void KeyboardClosed(ILogger &logger, int eventId, const QString &keyboardName);
    static void KeyboardCloseFailed(ILogger &logger, int eventId, const LogException &exception, const QString &keyboardName);

private:
    // Second has to be spelled out by the caller, while Args are deduced. For Backoff with 4.0
    // seconds and 2.0 errors, Args are two doubles: with the level off the call ends without
    // creating a LogValue, with it on Write receives a vector of two. The arguments come in by
    // reference, so texts are not copied before the level is known.
    template <bool Second, typename... Args>
    static void Emit(ILogger &logger, LogMessage message, int eventId,
                     const LogException *exception, const Args &...args) {
        const LogMessageDefinition &definition = Definition(message);
        // This must stay ahead of the conversion below, which builds a LogValue for each argument
        // and allocates the vector.
        if (!logger.IsEnabled(definition.Level))
            return;
        // A braced list is evaluated from left to right, so the values keep the order of the
        // arguments, which is what matches them to the placeholders. With no arguments the braces
        // give an empty vector.
        Write(logger, definition, Second, eventId, exception, {Corvanel::Platform::LogValue(args)...});
    }
    // Not a template, so the work after the level check is compiled once instead of for each
    // combination of argument types. It owns the args it is given, but the exception is only
    // borrowed from the caller.
    static void Write(ILogger &logger, const LogMessageDefinition &definition, bool second,
                      int eventId, const LogException *exception,
                      std::vector<Corvanel::Platform::LogValue> args);
};

} // namespace Corvanel::Weather::Logging
