// SPDX-License-Identifier: MIT
#include "app/Logging/Log4NetStyleFormatter.h"
#include "app/Logging/LogEvents.h"
#include "app/Logging/LogMessageRenderer.h"
#include "app/Logging/LoggerExtensions.h"

#include "platform/Logging/CapturingLogger.h"
#include "platform/Logging/MessageTemplate.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <set>

using namespace Corvanel::Weather::Logging;
using namespace Corvanel::Platform;
using ILogger = Corvanel::Platform::ILogger;

namespace {

// Shared by the calls that take an exception, so a record can be compared with it as a whole. In a
// formatted line it reads `std::runtime_error: boom`.
const LogException Boom{"std::runtime_error", "boom"};

// Ties one logging operation to everything a record of it must contain. The event id is not a
// field: it follows from the row's position.
struct CatalogueRow {
    // Checked against the event name in the record and against the catalogue entry. It cannot be
    // derived from the text: ServiceDisposed, for one, logs "Router disposed".
    const char *Name;
    // Receives the logger from the loop, so the lambdas capture nothing and each row can run
    // against a logger of its own.
    std::function<void(ILogger &)> Call;
    LogLevel Level;
    // A view of a string literal, which lives as long as the program, so keeping no copy is fine.
    // Text values appear in double quotes even where the template has single quotes around the
    // placeholder, as in `'"City"'`.
    QStringView Expected; // as written to the file
    // Not implied by the level: CacheLoadFail is an Error without an exception, while
    // KeyboardFallback is a Warning that carries one.
    bool HasException;
};

// Every operation once, in declaration order; the ids are 5000 + the row's position.
TEST(LoggerExtensions, EveryOperationLogsItsLevelTemplateNameAndValues) {
    // Text arguments are mostly named after what they stand for, so two swapped texts show up in
    // the expected line: LocationChanged must give "Latitude" before "Longitude". Numbers and
    // flags work the same way: 2.5, 7 and true in DataUpdated become "2.5ms (attempt 7, cached:
    // True)". The ids are literals, so a row inserted in the middle shifts every later one: the
    // ids after it must be raised by one, and the catalogue needs its entry at the same position.
    const std::vector<CatalogueRow> rows = {
        {"LocationChanged", [](ILogger &l) { LoggerExtensions::LocationChanged(l, 5000, "Latitude", "Longitude"); }, LogLevel::Information, u"Location changed to \"Latitude\",\"Longitude\"", false},
        {"ApiKeyChanged", [](ILogger &l) { LoggerExtensions::ApiKeyChanged(l, 5001); }, LogLevel::Information, u"API key changed, refreshing data", false},
        {"RefreshIntervalChanged", [](ILogger &l) { LoggerExtensions::RefreshIntervalChanged(l, 5002); }, LogLevel::Information, u"Refresh interval changed, restarting timer", false},
        {"LocationChangeFailed", [](ILogger &l) { LoggerExtensions::LocationChangeFailed(l, 5003, Boom); }, LogLevel::Error, u"Failed to refresh after location change", true},
        {"IntervalChangeFailed", [](ILogger &l) { LoggerExtensions::IntervalChangeFailed(l, 5004, Boom); }, LogLevel::Error, u"Failed to update timer interval", true},
        {"ApiKeyChangeFailed", [](ILogger &l) { LoggerExtensions::ApiKeyChangeFailed(l, 5005, Boom); }, LogLevel::Error, u"Failed to refresh after API key change", true},
        {"LoopRestarting", [](ILogger &l) { LoggerExtensions::LoopRestarting(l, 5006); }, LogLevel::Information, u"Timer loop restarting with new interval", false},
        {"LoopStopped", [](ILogger &l) { LoggerExtensions::LoopStopped(l, 5007); }, LogLevel::Information, u"Timer loop stopped", false},
        {"ServiceDisabled", [](ILogger &l) { LoggerExtensions::ServiceDisabled(l, 5008); }, LogLevel::Information, u"Service is disabled in preferences. Skipping startup.", false},
        {"ServiceStarting", [](ILogger &l) { LoggerExtensions::ServiceStarting(l, 5009, 37001); }, LogLevel::Information, u"Service starting on port 37001", false},
        {"ServiceStarted", [](ILogger &l) { LoggerExtensions::ServiceStarted(l, 5010, 37001); }, LogLevel::Information, u"Service started successfully on http://localhost:37001", false},
        {"ServiceStartFailed", [](ILogger &l) { LoggerExtensions::ServiceStartFailed(l, 5011, Boom); }, LogLevel::Error, u"Failed to start service", true},
        {"ServiceStopping", [](ILogger &l) { LoggerExtensions::ServiceStopping(l, 5012); }, LogLevel::Information, u"Service stopping", false},
        {"ServiceStopped", [](ILogger &l) { LoggerExtensions::ServiceStopped(l, 5013); }, LogLevel::Information, u"Service stopped", false},
        {"ServiceStopFailed", [](ILogger &l) { LoggerExtensions::ServiceStopFailed(l, 5014, Boom); }, LogLevel::Error, u"Error stopping service", true},
        {"DisposalCleanExit", [](ILogger &l) { LoggerExtensions::DisposalCleanExit(l, 5015); }, LogLevel::Information, u"Timer loop exited cleanly on disposal", false},
        {"DisposalError", [](ILogger &l) { LoggerExtensions::DisposalError(l, 5016, Boom); }, LogLevel::Error, u"Unexpected error while stopping timer loop", true},
        {"DataUpdated", [](ILogger &l) { LoggerExtensions::DataUpdated(l, 5017, 2.5, 7, true); }, LogLevel::Information, u"Data updated successfully in 2.5ms (attempt 7, cached: True)", false},
        {"FetchCompleted", [](ILogger &l) { LoggerExtensions::FetchCompleted(l, 5018, 2.5, 7); }, LogLevel::Information, u"Fetch completed successfully in 2.5ms (attempt 7)", false},
        {"UsingCache", [](ILogger &l) { LoggerExtensions::UsingCache(l, 5019); }, LogLevel::Information, u"Using cached data for today", false},
        {"CacheStale", [](ILogger &l) { LoggerExtensions::CacheStale(l, 5020); }, LogLevel::Information, u"Cache stale or missing — fetching from API", false},
        {"CacheLoadFail", [](ILogger &l) { LoggerExtensions::CacheLoadFail(l, 5021); }, LogLevel::Error, u"Failed to load cache", false},
        {"FetchInProgress", [](ILogger &l) { LoggerExtensions::FetchInProgress(l, 5022); }, LogLevel::Warning, u"Update already in progress, skipping", false},
        {"NoLocation", [](ILogger &l) { LoggerExtensions::NoLocation(l, 5023); }, LogLevel::Warning, u"No location configured, skipping update", false},
        {"ManualRefreshTriggered", [](ILogger &l) { LoggerExtensions::ManualRefreshTriggered(l, 5024); }, LogLevel::Information, u"Manual refresh triggered by user", false},
        {"Timeout", [](ILogger &l) { LoggerExtensions::Timeout(l, 5025, Boom, 7); }, LogLevel::Error, u"API call timeout after 7 seconds", true},
        {"NetworkError", [](ILogger &l) { LoggerExtensions::NetworkError(l, 5026, Boom); }, LogLevel::Error, u"Network error during API call", true},
        {"UnexpectedError", [](ILogger &l) { LoggerExtensions::UnexpectedError(l, 5027, Boom); }, LogLevel::Error, u"Unexpected error during operation", true},
        {"CriticalLoopError", [](ILogger &l) { LoggerExtensions::CriticalLoopError(l, 5028, Boom); }, LogLevel::Critical, u"Critical error in timer loop — restarting after backoff", true},
        {"Backoff", [](ILogger &l) { LoggerExtensions::Backoff(l, 5029, 2.5, 2.5); }, LogLevel::Warning, u"Backing off for 2.5 seconds after error (consecutive errors: 2.5)", false},
        {"SunriseSunsetCacheHit", [](ILogger &l) { LoggerExtensions::SunriseSunsetCacheHit(l, 5030); }, LogLevel::Information, u"Using cached sunrise/sunset data for today", false},
        {"SunriseSunsetCacheStale", [](ILogger &l) { LoggerExtensions::SunriseSunsetCacheStale(l, 5031); }, LogLevel::Information, u"Sunrise/sunset cache stale — fetching new data", false},
        {"YesterdayHourlyForecastCacheHit", [](ILogger &l) { LoggerExtensions::YesterdayHourlyForecastCacheHit(l, 5032); }, LogLevel::Information, u"Using cached yesterday's hourly forecast data for today", false},
        {"YesterdayHourlyForecastCacheStale", [](ILogger &l) { LoggerExtensions::YesterdayHourlyForecastCacheStale(l, 5033); }, LogLevel::Information, u"Yesterday's hourly forecast cache stale — fetching new data", false},
        {"YesterdayDailyForecastCacheHit", [](ILogger &l) { LoggerExtensions::YesterdayDailyForecastCacheHit(l, 5034); }, LogLevel::Information, u"Using cached yesterday's daily forecast data for today", false},
        {"YesterdayDailyForecastCacheStale", [](ILogger &l) { LoggerExtensions::YesterdayDailyForecastCacheStale(l, 5035); }, LogLevel::Information, u"Yesterday's daily forecast cache stale — fetching new data", false},
        {"LocationUpdateStarted", [](ILogger &l) { LoggerExtensions::LocationUpdateStarted(l, 5036, "Query"); }, LogLevel::Information, u"Updating location with query: \"Query\"", false},
        {"GeocodingNoResults", [](ILogger &l) { LoggerExtensions::GeocodingNoResults(l, 5037, "Query"); }, LogLevel::Warning, u"Geocoding returned no results for query: \"Query\"", false},
        {"LocationUpdatedSuccessfully", [](ILogger &l) { LoggerExtensions::LocationUpdatedSuccessfully(l, 5038, "City", "State"); }, LogLevel::Information, u"Location updated successfully to: '\"City\", \"State\"'", false},
        {"LocationUpdateFailed", [](ILogger &l) { LoggerExtensions::LocationUpdateFailed(l, 5039, Boom, "Query"); }, LogLevel::Error, u"Failed to update location for query: \"Query\"", true},
        {"EndpointsConfigured", [](ILogger &l) { LoggerExtensions::EndpointsConfigured(l, 5040); }, LogLevel::Information, u"REST API endpoints configured: /api/health, /api/isalive, /api/location", false},
        {"HealthCheckRequested", [](ILogger &l) { LoggerExtensions::HealthCheckRequested(l, 5041); }, LogLevel::Debug, u"Health check requested", false},
        {"IsAliveCheckRequested", [](ILogger &l) { LoggerExtensions::IsAliveCheckRequested(l, 5042); }, LogLevel::Debug, u"IsAlive check requested", false},
        {"GeocodingQueryReceived", [](ILogger &l) { LoggerExtensions::GeocodingQueryReceived(l, 5043, "Query"); }, LogLevel::Debug, u"Geocoding query: \"Query\"", false},
        {"LocationAdded", [](ILogger &l) { LoggerExtensions::LocationAdded(l, 5044, "City", "State", "Country", "Latitude", "Longitude"); }, LogLevel::Information, u"Added location: '\"City\", \"State\", \"Country\"' [\"Latitude\", \"Longitude\"]", false},
        {"LocationDeleted", [](ILogger &l) { LoggerExtensions::LocationDeleted(l, 5045, "City", "State", "Country", "Latitude", "Longitude"); }, LogLevel::Information, u"Deleted location: '\"City\", \"State\", \"Country\"' [\"Latitude\", \"Longitude\"]", false},
        {"LocationSelected", [](ILogger &l) { LoggerExtensions::LocationSelected(l, 5046, "City", "State", "Country", "Latitude", "Longitude"); }, LogLevel::Information, u"Setting current location to: '\"City\", \"State\", \"Country\"' [\"Latitude\", \"Longitude\"]", false},
        {"LocationAlreadyExists", [](ILogger &l) { LoggerExtensions::LocationAlreadyExists(l, 5047, "City", "State"); }, LogLevel::Information, u"Location '\"City\", \"State\"' already exists, skipping add", false},
        {"AddLocationNoSelection", [](ILogger &l) { LoggerExtensions::AddLocationNoSelection(l, 5048); }, LogLevel::Warning, u"Add location called but no location selected in modal", false},
        {"AddLocationFailed", [](ILogger &l) { LoggerExtensions::AddLocationFailed(l, 5049, Boom); }, LogLevel::Error, u"Failed to add location", true},
        {"SetLocationNull", [](ILogger &l) { LoggerExtensions::SetLocationNull(l, 5050); }, LogLevel::Warning, u"Set current location called with null location", false},
        {"UpdateSelectionNullList", [](ILogger &l) { LoggerExtensions::UpdateSelectionNullList(l, 5051); }, LogLevel::Warning, u"UpdateSelection called but Locations list is null", false},
        {"SetLocationFailed", [](ILogger &l) { LoggerExtensions::SetLocationFailed(l, 5052, Boom, "City", "State"); }, LogLevel::Error, u"Failed to set current location to '\"City\", \"State\"'", true},
        {"DeleteValidationFailed", [](ILogger &l) { LoggerExtensions::DeleteValidationFailed(l, 5053, "City", "State"); }, LogLevel::Warning, u"Cannot delete location '\"City\", \"State\"': must keep at least one location", false},
        {"DeleteNullList", [](ILogger &l) { LoggerExtensions::DeleteNullList(l, 5054); }, LogLevel::Warning, u"Delete called but Locations list is null", false},
        {"DeleteNotFound", [](ILogger &l) { LoggerExtensions::DeleteNotFound(l, 5055, "City", "State"); }, LogLevel::Warning, u"Location '\"City\", \"State\"' not found in list, cannot delete", false},
        {"DeleteLocationFailed", [](ILogger &l) { LoggerExtensions::DeleteLocationFailed(l, 5056, Boom, "City", "State"); }, LogLevel::Error, u"Unexpected error deleting location '\"City\", \"State\"'", true},
        {"AddLocationNullList", [](ILogger &l) { LoggerExtensions::AddLocationNullList(l, 5057); }, LogLevel::Warning, u"Add location called but Locations list is null", false},
        {"SearchStarted", [](ILogger &l) { LoggerExtensions::SearchStarted(l, 5058, "Query", "Country"); }, LogLevel::Debug, u"Searching for locations with query: '\"Query\"' in country: '\"Country\"'", false},
        {"SearchCompleted", [](ILogger &l) { LoggerExtensions::SearchCompleted(l, 5059, 7, "Query", "Country"); }, LogLevel::Information, u"Found 7 location(s) for query: '\"Query\"' in country: '\"Country\"'", false},
        {"SearchNoResults", [](ILogger &l) { LoggerExtensions::SearchNoResults(l, 5060, "Query", "Country"); }, LogLevel::Information, u"No location results found for query: '\"Query\"' in country: '\"Country\"'", false},
        {"SearchSkipped", [](ILogger &l) { LoggerExtensions::SearchSkipped(l, 5061); }, LogLevel::Warning, u"Location search skipped - missing required parameters", false},
        {"SearchFailed", [](ILogger &l) { LoggerExtensions::SearchFailed(l, 5062, Boom, "Query", "Country"); }, LogLevel::Error, u"Location search failed for query: '\"Query\"' in country: '\"Country\"'", true},
        {"ButtonActionFailed", [](ILogger &l) { LoggerExtensions::ButtonActionFailed(l, 5063, Boom, "ButtonText"); }, LogLevel::Error, u"Error executing modal dialog button '\"ButtonText\"' action", true},
        {"ButtonClicked", [](ILogger &l) { LoggerExtensions::ButtonClicked(l, 5064, "ButtonText"); }, LogLevel::Debug, u"Modal dialog button '\"ButtonText\"' clicked", false},
        {"NavigationIgnored", [](ILogger &l) { LoggerExtensions::NavigationIgnored(l, 5065); }, LogLevel::Debug, u"Navigation to the same view model instance was ignored", false},
        {"NavigationHistoryExceeded", [](ILogger &l) { LoggerExtensions::NavigationHistoryExceeded(l, 5066, 7); }, LogLevel::Information, u"Navigation history exceeded MaxHistory=7. Oldest entry disposed and removed", false},
        {"NavigatedTo", [](ILogger &l) { LoggerExtensions::NavigatedTo(l, 5067, "ViewModelType"); }, LogLevel::Information, u"Navigated to \"ViewModelType\"", false},
        {"ViewModelResolveFailed", [](ILogger &l) { LoggerExtensions::ViewModelResolveFailed(l, 5068, "ViewModelType"); }, LogLevel::Error, u"Failed to resolve view model of type \"ViewModelType\" from service provider", false},
        {"GoBackIgnored", [](ILogger &l) { LoggerExtensions::GoBackIgnored(l, 5069); }, LogLevel::Debug, u"GoBack called but navigation stack has only one or zero entries", false},
        {"NavigatedBack", [](ILogger &l) { LoggerExtensions::NavigatedBack(l, 5070, "ViewModelType"); }, LogLevel::Information, u"Navigated back. Current view model is now \"ViewModelType\"", false},
        {"NavigationHistoryCleared", [](ILogger &l) { LoggerExtensions::NavigationHistoryCleared(l, 5071); }, LogLevel::Information, u"Navigation history cleared", false},
        {"ViewModelDisposed", [](ILogger &l) { LoggerExtensions::ViewModelDisposed(l, 5072, "ViewModelType"); }, LogLevel::Debug, u"Disposed view model of type \"ViewModelType\"", false},
        {"ServiceDisposed", [](ILogger &l) { LoggerExtensions::ServiceDisposed(l, 5073); }, LogLevel::Debug, u"Router disposed", false},
        {"BehaviorAttached", [](ILogger &l) { LoggerExtensions::BehaviorAttached(l, 5074, "BehaviorName", "TextBoxName"); }, LogLevel::Debug, u"\"BehaviorName\" attached to TextBox: \"TextBoxName\"", false},
        {"BehaviorDetached", [](ILogger &l) { LoggerExtensions::BehaviorDetached(l, 5075, "BehaviorName", "TextBoxName"); }, LogLevel::Debug, u"\"BehaviorName\" detached from TextBox: \"TextBoxName\"", false},
        {"KeyboardShowRequested", [](ILogger &l) { LoggerExtensions::KeyboardShowRequested(l, 5076, "TextBoxName"); }, LogLevel::Information, u"TextBox '\"TextBoxName\"' received focus. Attempting to show touch keyboard", false},
        {"KeyboardCloseRequested", [](ILogger &l) { LoggerExtensions::KeyboardCloseRequested(l, 5077, "TextBoxName"); }, LogLevel::Information, u"TextBox '\"TextBoxName\"' lost focus. Attempting to close touch keyboard", false},
        {"KeyboardLaunchAttempted", [](ILogger &l) { LoggerExtensions::KeyboardLaunchAttempted(l, 5078, "KeyboardName", "Path"); }, LogLevel::Debug, u"Attempting to start \"KeyboardName\" at: \"Path\"", false},
        {"KeyboardLaunched", [](ILogger &l) { LoggerExtensions::KeyboardLaunched(l, 5079, "KeyboardName"); }, LogLevel::Information, u"\"KeyboardName\" launched successfully", false},
        {"KeyboardLaunchFailed", [](ILogger &l) { LoggerExtensions::KeyboardLaunchFailed(l, 5080, Boom, "KeyboardName"); }, LogLevel::Error, u"Failed to launch \"KeyboardName\" for touch keyboard", true},
        {"KeyboardFallback", [](ILogger &l) { LoggerExtensions::KeyboardFallback(l, 5081, Boom, "PrimaryKeyboard", "FallbackKeyboard"); }, LogLevel::Warning, u"Failed to launch \"PrimaryKeyboard\". Trying \"FallbackKeyboard\"...", true},
        {"KeyboardNotSupported", [](ILogger &l) { LoggerExtensions::KeyboardNotSupported(l, 5082, "Operation"); }, LogLevel::Warning, u"Touch keyboard \"Operation\" is not implemented for this OS", false},
        {"KeyboardCloseAttempted", [](ILogger &l) { LoggerExtensions::KeyboardCloseAttempted(l, 5083, "Operation", "KeyboardName", "Platform"); }, LogLevel::Debug, u"Attempting to \"Operation\" \"KeyboardName\" on \"Platform\"", false},
        {"KeyboardClosed", [](ILogger &l) { LoggerExtensions::KeyboardClosed(l, 5084, "KeyboardName"); }, LogLevel::Information, u"\"KeyboardName\" closed successfully", false},
        {"KeyboardCloseFailed", [](ILogger &l) { LoggerExtensions::KeyboardCloseFailed(l, 5085, Boom, "KeyboardName"); }, LogLevel::Error, u"Failed to close \"KeyboardName\" for touch keyboard", true},
    };
    // Stops the test before the loop indexes the catalogue by row number. It also fails when an
    // operation is added to the catalogue without a row here, or the reverse.
    ASSERT_EQ(rows.size(), LoggerExtensions::Catalogue().size());
    // Collects the names seen, to find duplicates after the loop.
    std::set<QString> names;
    // Counts by index because `i` serves twice, as the offset of the expected id and as the
    // position in the catalogue.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogueRow &row = rows[i];
        // Names the operation in a failure message; the line number alone would be the same for
        // all rows.
        SCOPED_TRACE(row.Name);
        // A new logger per row means its records come from this one call. The Trace threshold lets
        // the Debug operations through, such as HealthCheckRequested.
        CapturingLogger logger("Test", LogLevel::Trace);
        row.Call(logger);
        const auto records = logger.Records();
        // One call must log exactly once. This has to be an ASSERT, since `front()` on an empty
        // list is undefined behaviour.
        ASSERT_EQ(records.size(), 1u);
        const LogRecord &record = records.front();
        EXPECT_EQ(record.Level, row.Level);
        // The id is the caller's number and the name comes from the operation: position 9 expects
        // 5009 with "ServiceStarting". The cast is needed because `i` is unsigned and wider, and
        // braces do not allow a narrowing conversion.
        EXPECT_EQ(record.Id, (EventId{int(5000 + i), QString::fromLatin1(row.Name)}));
        // The record keeps template and values apart, so they are joined here to compare the final
        // text. The locale is fixed to English because 2.5 would read 2,5 in a culture with a
        // decimal comma.
        EXPECT_EQ(LogMessageRenderer::Render(record.Template, record.Args, QLocale(QLocale::English)),
                  row.Expected.toString());
        // Compares optionals, so a row without an exception demands an absent one; an exception
        // with empty fields would not pass.
        EXPECT_EQ(record.Exception, row.HasException ? std::optional(Boom) : std::nullopt);
        // A missing value already shows in the text, because its placeholder stays there in
        // braces. The count also covers a value too many. LocationAdded, for example, needs five:
        // city, state, country, latitude and longitude.
        EXPECT_EQ(record.Args.size(), std::size_t(MessageTemplate::PlaceholderNames(record.Template).size()))
            << "one value per placeholder";
        // The catalogue must list the operations in the same order as the rows, not merely contain
        // them.
        EXPECT_EQ(LoggerExtensions::Catalogue()[i].Name, QString::fromLatin1(row.Name));
        names.insert(QString::fromLatin1(row.Name));
    }
    // A set drops repeats, so the sizes agree only if no two operations share a name.
    EXPECT_EQ(names.size(), rows.size());
}

// Some operations have a longer message for when an optional value is given. The calls below make
// each choice visible by its text, and their order is the order of `expected`.
TEST(LoggerExtensions, OptionalValuesChooseTheSecondForm) {
    CapturingLogger logger("Test");
    // Without a port the message ends after "starting"; the next call adds "on port 37001".
    LoggerExtensions::ServiceStarting(logger, LogEvents::ApiHost::ServiceStarting);
    LoggerExtensions::ServiceStarting(logger, LogEvents::ApiHost::ServiceStarting, 37001);
    // Uses the router's id with an operation that the API host could share, and no port, so the
    // text has no address.
    LoggerExtensions::ServiceStarted(logger, LogEvents::Router::ServiceStarted);
    LoggerExtensions::LocationUpdateFailed(logger, LogEvents::ApiHost::LocationUpdateFailed, Boom);
    // A null QString counts as no query and gives the same text as the call above, instead of a
    // message that ends in `null`.
    LoggerExtensions::LocationUpdateFailed(logger, LogEvents::ApiHost::LocationUpdateFailed, Boom, QString());
    // With a real text the longer form is chosen, and the value is quoted like any other text.
    LoggerExtensions::LocationUpdateFailed(logger, LogEvents::ApiHost::LocationUpdateFailed, Boom, QString("Paris"));
    const auto records = logger.Records();
    // Guards the indexing below: with fewer records, `records[i]` would read past the end.
    ASSERT_EQ(records.size(), 6u);
    const QStringList expected = {"Service starting", "Service starting on port 37001", "Service started successfully",
                                  "Failed to update location", "Failed to update location",
                                  "Failed to update location for query: \"Paris\""};
    // Each record is rendered from its own template, so a wrong choice of form shows up at the
    // index of the call that made it.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(LogMessageRenderer::Render(records[i].Template, records[i].Args), expected[i]);
    // Index 2 is the third call. The number 4201 belongs to the constant passed in, the name to
    // the operation.
    EXPECT_EQ(records[2].Id, (EventId{4201, "ServiceStarted"}));
    // The query form must keep the exception; choosing another message must not lose it.
    EXPECT_EQ(records[5].Exception, Boom);
}

// An event id has two sources: the number is passed by the caller, so several services can log the
// same operation under their own ids, while the name is fixed by the operation.
TEST(LoggerExtensions, TheIdIsTheCallersAndTheNameTheOperations) {
    CapturingLogger logger("Test");
    // This call and the next differ only in the constant, so any difference between their records
    // comes from the id.
    LoggerExtensions::LocationChanged(logger, LogEvents::Weather::LocationChanged, "1", "2");
    LoggerExtensions::LocationChanged(logger, LogEvents::Pollen::LocationChanged, "1", "2");
    // The constant is called StartFailed but the operation is ServiceStartFailed, which shows
    // which of the two supplies the name.
    LoggerExtensions::ServiceStartFailed(logger, LogEvents::ApiHost::StartFailed, Boom);
    const auto records = logger.Records();
    ASSERT_EQ(records.size(), 3u);
    // The numbers are written out here, so changing one of these constants in LogEvents breaks the
    // test even though the calls still compile.
    EXPECT_EQ(records[0].Id, (EventId{2025, "LocationChanged"}));
    EXPECT_EQ(records[1].Id, (EventId{1025, "LocationChanged"}));
    EXPECT_EQ(records[2].Id, (EventId{3021, "ServiceStartFailed"}));
}

// A logger with everything switched off that fails the test if anything reaches it.
class SilentLogger final : public ILogger {
public:
    // Keeps the levels asked about, in order. It is mutable because `IsEnabled` is const and still
    // has to record the question.
    mutable std::vector<LogLevel> Asked;
    QString Category() const override { return {}; }
    bool IsEnabled(LogLevel level) const override {
        Asked.push_back(level);
        // Debug is off, while Information and above count as on. Use this logger with Debug
        // operations; an Information one would go on to `Log` and fail the test.
        return level >= LogLevel::Information;
    }
    void Log(LogLevel level, const std::optional<EventId> &, const QString &, std::vector<LogValue>,
             const std::optional<LogException> &) override {
        // Marks the test as failed without ending it, so the check of `Asked` still runs and
        // reports as well.
        ADD_FAILURE() << "logged at disabled level " << int(level);
    }
};

TEST(LoggerExtensions, NothingIsBuiltWhenTheLevelIsOff) {
    SilentLogger logger;
    // Both operations log at Debug, one without values and one with a text, so the check of the
    // level is covered for either kind.
    LoggerExtensions::HealthCheckRequested(logger, LogEvents::ApiHost::HealthCheckRequested);
    LoggerExtensions::GeocodingQueryReceived(logger, LogEvents::ApiHost::GeocodingQueryReceived, "query");
    // Exactly one question per call, each for the operation's own level. A second question, or one
    // for another level, would change this list.
    EXPECT_EQ(logger.Asked, (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Debug}));
}

// Follows two operations from the call to the finished line of the log file, joining the records
// of the capturing logger to the formatter that the other tests here leave out.
TEST(LoggerExtensions, LevelsAndValuesAsTheFileShowsThem) {
    // The category given here returns in quotes in both expected lines.
    CapturingLogger logger("Corvanel.Weather.Services.WeatherBackgroundService");
    LoggerExtensions::CriticalLoopError(logger, LogEvents::Weather::CriticalLoopError, Boom);
    // Both values are passed as doubles, though they are whole numbers.
    LoggerExtensions::Backoff(logger, LogEvents::Weather::Backoff, 30.0, 1.0);
    const auto records = logger.Records();
    // Both records are read by index below, so the test must stop here if one is missing.
    ASSERT_EQ(records.size(), 2u);
    // Turns a captured record into an event with a fixed time, since the real time of the call
    // could not be compared. The braces fill the fields in declaration order, so reordering
    // LogEvent's fields means changing this line too.
    auto line = [&](const LogRecord &r) {
        LogEvent event{QDateTime(QDate(2024, 5, 1), QTime(9, 0)), r.Level, r.Category, r.Id, r.Template, r.Args,
                       r.Exception};
        // English is fixed for the same reason as above: the decimal sign must not depend on the
        // machine.
        return Log4NetStyleFormatter::Format(event, QLocale(QLocale::English));
    };
    // Asked from the formatter, so the expectations do not assume one kind of line ending.
    const QString nl = Log4NetStyleFormatter::LineEnd();
    EXPECT_EQ(line(records[0]), QString::fromUtf8("2024-05-01 09:00:00,000 [FATAL] \"Corvanel.Weather.Services."
                                                  "WeatherBackgroundService\" - Critical error in timer loop "
                                                  "\u2014 restarting after backoff") +
                                    nl + "std::runtime_error: boom" + nl);
    // Whole doubles lose their fraction: 30.0 is written as 30 and 1.0 as 1. There is no
    // exception, so the output stops after one line ending.
    EXPECT_EQ(line(records[1]), "2024-05-01 09:00:00,000 [WARN ] \"Corvanel.Weather.Services.WeatherBackgroundService\""
                                " - Backing off for 30 seconds after error (consecutive errors: 1)" + nl);
}

} // namespace
