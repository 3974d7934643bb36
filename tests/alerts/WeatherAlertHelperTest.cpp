// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/WeatherAlertHelper.h"

#include "tests/alerts/AlertAnswerBodies.h"
#include "tests/alerts/AlertServiceTestSupport.h"
#include "tests/alerts/ServiceHostsTransport.h"

#include "alerts/Services/AlertWorkers.h"

#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/OperationCanceledException.h"

#include "tests/StallingBodyTransport.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <vector>

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Weather::Helpers::Services::WeatherAlertHelper;

namespace {

// Drives the alert helper against a transport that answers by host name and records the addresses
// it was asked for. The combined call picks services from the coordinates, asks them at the same
// time and merges what came back, and the tests check the addresses, the merged sources and the
// log rows. The helper's calls block until the result is there, so tests that must act in the
// middle of one run it on another thread. Other tests cover cancellation, time-outs, many calls at
// once and the operations that ask a single service.
class WeatherAlertHelperTest : public ::testing::Test
{
protected:
    // The helper's own lines: everything but the services' fetch notices.
    QStringList HelperLines() const
    {
        // The filter looks at the start of the message, without the level. Failure rows of the
        // services begin differently, for example "Error fetching" or "GDACS request", so they
        // stay in the result and tests about failures see them too.
        QStringList lines;
        for (const auto &record : Logger->Records())
            if (!record.Message.startsWith(QStringLiteral("Fetching ")))
                lines << Line(record);
        return lines;
    }
    // Rows come in the order they were logged. Services of one call run side by side, so a test
    // that compares several rows has to sort them first.
    QStringList LinesAt(Platform::LogLevel level) const
    {
        QStringList lines;
        for (const auto &record : Logger->RecordsAt(level))
            lines << Line(record);
        return lines;
    }

    // Has to be declared before Helper, whose initializer uses it: members are initialized in the
    // order of their declaration.
    std::shared_ptr<ServiceHostsTransport> Transport = std::make_shared<ServiceHostsTransport>();
    WeatherAlertHelper Helper{Transport, TestEndpoints()};
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
};

// A null text, which the helper treats differently from an empty one. Null lets it work out the
// province or state from the coordinates, while "" means that no regional request is made for
// Canada or Australia.
const QString NotGiven;

TEST_F(WeatherAlertHelperTest, AsksTheServicesOfTheRegion)
{
    struct Case
    {
        const char *latitude, *longitude;
        QString province, state;
        const char *region;
        QStringList regional;  // requests beside GDACS and EMSC
        QStringList notes;     // the helper's Debug lines after the region line
        QStringList sources;
    };
    const QString europe = "Querying Meteoalarm for European location";
    const QString canada = "Querying Environment Canada for Canadian location";
    const QString australia = "Querying BOM for Australian location";
    // For 43.65, -79.38 a null province leads to on_e.xml, "QC" to qc_e.xml in spite of the
    // coordinates, and "" to no Canadian request at all. The note about querying the service is
    // logged in all three cases. Codes that do not belong to the detected region, such as "qc" in
    // Europe, must have no effect.
    const Case cases[] = {
        {"52.52", "13.40", NotGiven, "nsw", "Europe", {"dwd.test/DWD/warnungen/warnapp/json/warnings.json", "meteoalarm.test/v1/alerts"},
         {europe, "Querying DWD for German location"}, {"Meteoalarm", "DWD"}},
        {"48.86", "2.35", "qc", "nsw", "Europe", {"meteoalarm.test/v1/alerts"}, {europe}, {"Meteoalarm"}},
        {"40.71", "-74.01", "qc", NotGiven, "UnitedStates", {"nws.test/alerts/active"}, {"Querying NWS for United States location"}, {"NWS"}},
        {"43.65", "-79.38", NotGiven, "nsw", "Canada", {"canada.test/rss/warning/on_e.xml"}, {canada}, {"Environment Canada"}},
        {"43.65", "-79.38", "QC", NotGiven, "Canada", {"canada.test/rss/warning/qc_e.xml"}, {canada}, {"Environment Canada"}},
        {"43.65", "-79.38", "", NotGiven, "Canada", {}, {canada}, {}},
        {"47.61", "-122.33", NotGiven, NotGiven, "Canada", {}, {canada}, {}},  // Seattle: no province box
        {"-33.87", "151.21", "qc", NotGiven, "Australia", {"bom.test/fwo/nsw/warnings/nsw.warnings.json"}, {australia}, {"BOM Australia"}},
        {"-33.87", "151.21", NotGiven, "VIC", "Australia", {"bom.test/fwo/vic/warnings/vic.warnings.json"}, {australia}, {"BOM Australia"}},
        {"-33.87", "151.21", NotGiven, "", "Australia", {}, {australia}, {}},
        {"35.68", "139.69", "qc", "nsw", "Other", {}, {"Location outside primary service regions, querying global services only"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2 province %3 state %4").arg(c.latitude, c.longitude, c.province, c.state).toStdString());
        // A new transport for each case, so the recorded addresses belong to this call alone.
        auto transport = std::make_shared<ServiceHostsTransport>();
        AnswerEveryService(*transport);
        const WeatherAlertHelper helper(transport, TestEndpoints());
        Logger->Clear();

        const auto merged = helper.BuildCombinedAlertsAsync(c.latitude, c.longitude, Logger, {}, c.province, c.state);

        // GDACS and EMSC are asked in every region. The list is sorted because the requests run
        // together and may arrive in any order, and Addresses sorts its side as well.
        QStringList expected = c.regional;
        expected << "emsc.test/fdsnws/event/1/query" << "gdacs.test/gdacsapi/api/events/geteventlist/MAP";
        expected.sort();
        EXPECT_EQ(transport->Addresses(), expected);
        for (const auto &url : transport->Urls())
            if (url.contains("emsc.test")) {
                // The combined call takes no radius, so EMSC must be sent the fixed 500 km.
                EXPECT_TRUE(url.contains("&maxradiuskm=500")) << url.toStdString();
            }
        QStringList lines{QStringLiteral("Debug: Detected region: %1 for coordinates (%2, %3)")
                              .arg(c.region, c.latitude, c.longitude)};
        for (const auto &note : c.notes)
            lines << "Debug: " + note;
        EXPECT_EQ(HelperLines(), lines);
        // GDACS and EMSC answered empty lists: a record even where no regional service was asked.
        ASSERT_TRUE(merged);
        // Only services that contributed are listed, with Meteoalarm before DWD whichever of them
        // answered first.
        EXPECT_EQ(merged->DataSources, c.sources);
    }
}

TEST_F(WeatherAlertHelperTest, CoordinateTextsTravelAsGiven)
{
    AnswerEveryService(*Transport);
    // A leading space and an exponent still make valid numbers, so Europe is detected. The texts
    // themselves are passed on, not rewritten from the parsed numbers: the space turns into %20
    // and "13.40e0" stays as it is.
    Helper.BuildCombinedAlertsAsync(" 52.52", "13.40e0", Logger);
    EXPECT_EQ(HelperLines().value(0), "Debug: Detected region: Europe for coordinates ( 52.52, 13.40e0)");
    EXPECT_EQ(Transport->Urls().filter("meteoalarm.test").value(0), "https://meteoalarm.test/v1/alerts?lat=%2052.52&lon=13.40e0");
}

TEST_F(WeatherAlertHelperTest, CoordinatesThatAreNoNumbersAskNobody)
{
    // Besides words and empty texts, a decimal comma is refused, and so are NaN and Infinity,
    // which a number parser may accept but which name no place.
    const std::pair<QString, QString> cases[] = {
        {"north", "13.40"}, {"52.52", ""}, {QString(), "13.40"}, {"52,52", "13,40"}, {"52.52", "NaN"}, {"Infinity", "0"},
    };
    for (const auto &[latitude, longitude] : cases) {
        Logger->Clear();
        EXPECT_FALSE(Helper.BuildCombinedAlertsAsync(latitude, longitude, Logger));
        EXPECT_EQ(HelperLines().join('\n').toStdString(),
                  QStringLiteral("Warning: Invalid coordinates provided: (%1, %2)")
                      .arg(latitude, longitude)
                      .toStdString());
    }
    // Checked once after the loop, since the transport has kept the addresses from all the calls.
    EXPECT_TRUE(Transport->Urls().isEmpty());
}

TEST_F(WeatherAlertHelperTest, QueriesOfOneCallAreInFlightTogether)
{
    AnswerEveryService(*Transport);
    // For Berlin the four are Meteoalarm, DWD, GDACS and EMSC. If they were asked one by one, each
    // request would be held for the full HoldLimit and the peak would stay at 1.
    Transport->HoldUntilInFlight(4);  // a call that asked one service after another would never get there
    ASSERT_TRUE(Helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger));
    EXPECT_EQ(Transport->PeakInFlight(), 4);
    EXPECT_EQ(Helper.Http()->Timeout(), WeatherAlertHelper::RequestTimeout);
    EXPECT_EQ(WeatherAlertHelper::RequestTimeout, std::chrono::seconds(30));
}

TEST_F(WeatherAlertHelperTest, NoAnswerFromAnyServiceGivesNone)
{
    FailEveryService(*Transport, 503);
    EXPECT_FALSE(Helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger));
    // Meteoalarm and GDACS log a failure status as a warning, EMSC and DWD as an error, which
    // makes two of each for this place.
    EXPECT_EQ(LinesAt(Platform::LogLevel::Warning).size(), 2);  // the two status lines of the stream services
    EXPECT_EQ(LinesAt(Platform::LogLevel::Error).size(), 2);    // EMSC and DWD
    EXPECT_EQ(HelperLines().last(), "Debug: No alerts available from any service for (52.52, 13.40)");

    // One answer without entries is enough for a record, with no alerts and no sources.
    Logger->Clear();
    // Only this host changes; the other three still answer 503. The helper must therefore tell an
    // empty answer from no answer at all.
    Transport->Answer("gdacs.test", 200, R"({"features":[]})");
    const auto merged = Helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->Alerts.empty());
    EXPECT_TRUE(merged->DataSources.isEmpty());
    EXPECT_FALSE(HelperLines().join('\n').contains("No alerts available"));
}

TEST_F(WeatherAlertHelperTest, TokenCancelledBeforeTheStartCancelsTheCall)
{
    AnswerEveryService(*Transport);
    // A token that is already cancelled ends the call with an exception before any request or
    // closing log row. Cancelling later, as in the next test, gives an empty result instead.
    EXPECT_THROW(Helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger, Platform::CancellationToken::Cancelled()),
                 Platform::OperationCanceledException);
    EXPECT_TRUE(Transport->Urls().isEmpty());
    EXPECT_FALSE(HelperLines().join('\n').contains("No alerts available"));
}

TEST_F(WeatherAlertHelperTest, CancellationDuringTheQueriesEndsThemWithoutAnswers)
{
    AnswerEveryService(*Transport);
    Transport->HoldUntilCancelled();
    Platform::CancellationTokenSource source;
    // The call blocks while the transport holds its requests, so it needs a thread of its own for
    // this one to cancel it.
    auto call = std::async(std::launch::async, [&] {
        return Helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger, source.Token());
    });
    // All four requests must be out before the token is cancelled. Cancelling sooner could end in
    // the exception of the test above.
    ASSERT_TRUE(Transport->WaitForInFlight(4));
    source.Cancel();
    EXPECT_FALSE(call.get());
    auto warnings = LinesAt(Platform::LogLevel::Warning);
    // The services notice the cancellation in no fixed order.
    warnings.sort();
    EXPECT_EQ(warnings,
              (QStringList{"Warning: GDACS request timed out or was cancelled for (52.52, 13.40) [exception]",
                           "Warning: Meteoalarm request timed out or was cancelled for (52.52, 13.40) [exception]"}));
    EXPECT_EQ(HelperLines().last(), "Debug: No alerts available from any service for (52.52, 13.40)");
}

TEST_F(WeatherAlertHelperTest, StalledAnswersEndTheCallAtTheClientTimeOut)
{
    const WeatherAlertHelper helper(std::make_shared<StallingBodyTransport>(StallingBodyTransport::Mode::Stall),
                                    TestEndpoints());
    // Shortens the usual 30 seconds to 100 milliseconds on the helper's own client, which its
    // services share. It has to be done before the call.
    helper.Http()->SetTimeout(std::chrono::milliseconds(100));
    EXPECT_FALSE(helper.BuildCombinedAlertsAsync("52.52", "13.40", Logger));
    auto failures = LinesAt(Platform::LogLevel::Warning) + LinesAt(Platform::LogLevel::Error);
    failures.sort();
    // One row per service asked, and no more: the helper reports the overall result only in the
    // Debug row checked below.
    EXPECT_EQ(failures, (QStringList{"Error: Error fetching DWD alerts for (52.52, 13.40) [exception]",
                                     "Error: Error fetching EMSC alerts for (52.52, 13.40) [exception]",
                                     "Warning: GDACS request timed out or was cancelled for (52.52, 13.40) [exception]",
                                     "Warning: Meteoalarm request timed out or was cancelled for (52.52, 13.40) [exception]"}));
    EXPECT_EQ(HelperLines().last(), "Debug: No alerts available from any service for (52.52, 13.40)");
}

// However many calls wait on a stalled service, a later call's services are asked at once.
TEST_F(WeatherAlertHelperTest, StalledCallsDoNotHoldUpALaterOne)
{
    AnswerEveryService(*Transport);
    // Matches the latitude as a parameter value, so the requests of the later call for 48.86 are
    // answered at once.
    Transport->HoldWhere("=35.68");  // GDACS and EMSC of Tokyo
    std::vector<std::future<void>> stalled;
    for (int i = 0; i < 8; ++i)
        stalled.push_back(std::async(std::launch::async, [this] { Helper.BuildCombinedAlertsAsync("35.68", "139.69", Logger); }));
    // Eight calls with two held requests each. Starting the later call before all 16 are out would
    // not show that it gets past them.
    ASSERT_TRUE(Transport->WaitForInFlight(16));

    const auto later = Helper.BuildCombinedAlertsAsync("48.86", "2.35", Logger);
    // Read before Release, or the held requests would already be leaving. The later call has
    // returned, so its own requests no longer count, and 16 means that it finished while every
    // earlier one was still waiting.
    const int stillHeld = Transport->InFlight();
    Transport->Release();
    // Waits for each call to end and passes on any exception it threw.
    for (auto &call : stalled)
        call.get();

    ASSERT_TRUE(later);
    EXPECT_EQ(later->DataSources, QStringList{"Meteoalarm"});
    EXPECT_EQ(stillHeld, 16);
}

// Calls made on the alert stack's own worker threads, more of them than any fixed pool would hold.
TEST_F(WeatherAlertHelperTest, CallsFromTheAlertWorkersComplete)
{
    AnswerEveryService(*Transport);
    // Shared with the tasks by value, like the logger, so both stay alive if the test stops early
    // while some tasks are still running.
    const auto helper = std::make_shared<WeatherAlertHelper>(Transport, TestEndpoints());
    const auto logger = Logger;
    std::vector<Platform::Task<bool>> calls;
    // Each task occupies a worker while its own call needs more of them for the services. With a
    // pool of fixed size, 24 such tasks could take all the threads and wait for each other
    // forever.
    for (int i = 0; i < 12; ++i)
        calls.push_back(Weather::Services::AlertWorkers()->Run(
            [helper, logger] { return helper->BuildCombinedAlertsAsync("52.52", "13.40", logger).has_value(); }));
    for (int i = 0; i < 12; ++i)
        calls.push_back(Weather::Services::AlertWorkers()->Run([helper, logger] {
            // The second dozen skips the helper and uses the combined call of the service
            // directly, on the same client, since that call too is made from a worker.
            const Weather::Services::WeatherAlertService service(helper->Http(), logger, TestEndpoints());
            return service.GetCombinedAlertsAsync("48.86", "2.35").Meteoalarm.has_value();
        }));
    for (const auto &call : calls) {
        ASSERT_TRUE(call.WaitFor(std::chrono::seconds(30)));  // a deadlock never gets there
        EXPECT_TRUE(call.Get());
    }
}

TEST_F(WeatherAlertHelperTest, MissingLoggerIsAnArgumentError)
{
    AnswerEveryService(*Transport);
    // The combined call and the single operations must refuse a null logger before anything is
    // sent, which the empty address list confirms.
    EXPECT_THROW(Helper.BuildCombinedAlertsAsync("52.52", "13.40", nullptr), std::invalid_argument);
    EXPECT_THROW(Helper.BuildNwsAlertsAsync("40.71", "-74.01", nullptr), std::invalid_argument);
    EXPECT_THROW(Helper.BuildDwdAlertsAsync("52.52", "13.40", nullptr), std::invalid_argument);
    EXPECT_TRUE(Transport->Urls().isEmpty());
}

TEST_F(WeatherAlertHelperTest, SingleServiceOperations)
{
    using Merged = std::optional<Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>;
    // Keeps three outcomes apart: "none" for no record, an empty text for a record without
    // sources, as with GDACS here, and otherwise the source names.
    const auto sources = [](const Merged &m) { return m ? m->DataSources.join(',') : QStringLiteral("none"); };
    struct Case
    {
        const char *host;
        std::function<QString()> run;  // the record's sources, "answer" or "none"
        QString first;                 // the helper's line before the fetch, if any
        QString answered;              // what run gives when the service answers
        QString missing;               // the helper's line after a failed fetch, if any
    };
    const auto logger = Logger;
    // The lambdas reach Helper through the fixture, not through a copy, so they use whichever
    // helper the loop has put there last. EMSC and DWD give back their plain answer, announce the
    // fetch with an Information row and have no row of their own for a missing answer.
    const Case cases[] = {
        {"meteoalarm.test", [&] { return sources(Helper.BuildMeteoalarmAlertsAsync("48.86", "2.35", logger)); }, {},
         "Meteoalarm", "Debug: No Meteoalarm alerts available for (48.86, 2.35)"},
        {"nws.test", [&] { return sources(Helper.BuildNwsAlertsAsync("40.71", "-74.01", logger)); }, {}, "NWS",
         "Debug: No NWS alerts available for (40.71, -74.01)"},
        {"gdacs.test", [&] { return sources(Helper.BuildGdacsAlertsAsync("35.68", "139.69", logger)); }, {}, "",
         "Debug: No GDACS alerts available for (35.68, 139.69)"},
        {"canada.test", [&] { return sources(Helper.BuildEnvironmentCanadaAlertsAsync("46.81", "-71.21", "QC", logger)); },
         {}, "Environment Canada", "Debug: No Environment Canada alerts available for (46.81, -71.21) in province QC"},
        {"bom.test", [&] { return sources(Helper.BuildBomAlertsAsync("-33.87", "151.21", "nsw", logger)); }, {},
         "BOM Australia", "Debug: No BOM alerts available for (-33.87, 151.21) in state nsw"},
        {"emsc.test", [&] { return Helper.BuildEmscAlertsAsync("35.2", "24.9", 300, logger) ? "answer" : "none"; },
         "Information: Building EMSC earthquake alerts for (35.2, 24.9) within 300km", "answer", {}},
        {"dwd.test", [&] { return Helper.BuildDwdAlertsAsync("50.94", "6.96", logger) ? "answer" : "none"; },
         "Information: Building DWD weather warnings for (50.94, 6.96)", "answer", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        // Every operation runs once with an answer and once with status 500 from its own host,
        // while the other hosts keep answering.
        for (const bool answers : {true, false}) {
            auto transport = std::make_shared<ServiceHostsTransport>();
            AnswerEveryService(*transport);
            if (!answers)
                transport->Answer(c.host, 500, {});
            // Replaces the fixture's helper, so that the lambda in c.run sends its request to the
            // transport of this round.
            Helper = WeatherAlertHelper(transport, TestEndpoints());
            Logger->Clear();

            EXPECT_EQ(c.run(), answers ? c.answered : QStringLiteral("none"));
            // A single operation asks one service only, with no GDACS or EMSC request beside it as
            // in the combined call.
            ASSERT_EQ(transport->Urls().size(), 1);
            EXPECT_EQ(QUrl(transport->Urls().front()).host(), c.host);
            const auto lines = HelperLines();
            if (!c.first.isEmpty()) {
                EXPECT_EQ(lines.value(0), c.first);
            }
            if (answers) {
                // After a good answer only the opening row may be left, or none for the services
                // without one. The rows are printed on a mismatch.
                EXPECT_EQ(lines.size(), c.first.isEmpty() ? 0 : 1) << lines.join('\n').toStdString();
            } else if (!c.missing.isEmpty()) {
                // The row about the missing alerts must come last, after the failure row of the
                // service itself.
                EXPECT_EQ(lines.value(lines.size() - 1), c.missing) << lines.join('\n').toStdString();
            }
        }
    }
    // A separate run for the radius, because the loop compares only the host. The 300 given here
    // has to reach the address instead of the 500 used by the combined call.
    const auto emsc = std::make_shared<ServiceHostsTransport>();
    AnswerEveryService(*emsc);
    Helper = WeatherAlertHelper(emsc, TestEndpoints());
    Helper.BuildEmscAlertsAsync("35.2", "24.9", 300, Logger);
    EXPECT_TRUE(emsc->Urls().value(0).endsWith("&maxradiuskm=300"));
}

} // namespace
