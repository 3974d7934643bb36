// SPDX-License-Identifier: MIT
// The alert stack through the real curl transport against the local fake of the services.
#include "alerts/Helpers/Services/WeatherAlertHelper.h"
#include "alerts/Services/WeatherAlertService.h"

#include "tests/alerts/AlertServiceTestSupport.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include "tools/fake_services/FakeWeatherServer.h"
#include "tests/LoopbackEndpoints.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Corvanel;
using Weather::Helpers::Services::WeatherAlertHelper;

namespace {

// Drives the helper and the service over real HTTP to a local fake of all the alert services, and
// checks which paths were asked, what was logged and how the answers were merged. SetUp starts the
// server, points every endpoint at its port and builds the helper on those endpoints, in that
// order. The server's request list and Logger grow with each call, so a test that makes several
// calls must clear both between them.
class AlertsAgainstFakeServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed start ends SetUp and skips the test body, but TearDown still runs. Helper is
        // null then, and resetting a null pointer does nothing.
        ASSERT_TRUE(Server.Start());
        Endpoints = LoopbackEndpoints(Server.Port());
        Endpoints.SetUserAgentContact(QStringLiteral("ops@example.org"));
        Helper = std::make_unique<WeatherAlertHelper>(std::make_shared<Platform::CurlTransport>(), Endpoints);
    }
    void TearDown() override
    {
        Helper.reset(); // closes the connections before the server stops
        Server.Stop();
    }

    QStringList Paths() const
    {
        // Sorted, so a comparison does not depend on which request arrived first. Duplicates are
        // kept, so a service asked twice would show up.
        QStringList paths;
        for (const auto &request : Server.Requests())
            paths << QString::fromStdString(request.Path);
        paths.sort();
        return paths;
    }
    QStringList Failures() const
    {
        // Relies on the levels being ordered by gravity: Warning and everything above it counts as
        // a failure, while Debug lines are left out.
        QStringList lines;
        for (const auto &record : Logger->Records())
            if (record.Level >= Platform::LogLevel::Warning)
                lines << AlertServiceTestSupport::Line(record);
        return lines;
    }

    Tools::FakeWeatherServer Server;
    Platform::ServiceEndpoints Endpoints;
    std::unique_ptr<WeatherAlertHelper> Helper;
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
};

TEST_F(AlertsAgainstFakeServicesTest, OneCallPerRegion)
{
    struct Case
    {
        const char *latitude, *longitude;
        QStringList regional;  // paths beside GDACS and EMSC
        QStringList sources;   // between GDACS and EMSC in merge order, where each regional one goes
    };
    // Berlin has two regional services, so with GDACS and EMSC it must make four requests and name
    // four sources. Tokyo has none and is left with the two global ones. For Toronto the province
    // is derived from the coordinates, which gives the "on" in its path.
    const Case cases[] = {
        {"52.52", "13.40", {"/DWD/warnungen/warnapp/json/warnings.json", "/v1/alerts"}, {"Meteoalarm", "GDACS", "EMSC", "DWD"}},
        {"40.71", "-74.01", {"/alerts/active"}, {"NWS", "GDACS", "EMSC"}},
        {"43.65", "-79.38", {"/rss/warning/on_e.xml"}, {"GDACS", "Environment Canada", "EMSC"}},
        {"-33.87", "151.21", {"/fwo/nsw/warnings/nsw.warnings.json"}, {"GDACS", "BOM Australia", "EMSC"}},
        {"35.68", "139.69", {}, {"GDACS", "EMSC"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.latitude, c.longitude).toStdString());
        // Both lists are emptied for each row, otherwise the paths and failures of earlier rows
        // would count towards this one.
        Server.ClearRequests();
        Logger->Clear();
        const auto merged = Helper->BuildCombinedAlertsAsync(c.latitude, c.longitude, Logger);
        // The two global services are asked for every location, so they are added to each row. The
        // sort matches the one in Paths().
        QStringList expected = c.regional;
        expected << "/fdsnws/event/1/query" << "/gdacsapi/api/events/geteventlist/MAP";
        expected.sort();
        EXPECT_EQ(Paths(), expected);
        EXPECT_EQ(Failures(), QStringList{});
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->DataSources, c.sources);
        // One source can give several alerts, so the number of sources is just a lower bound: 4
        // for Berlin, 2 for Tokyo.
        EXPECT_GE(merged->Alerts.size(), static_cast<std::size_t>(c.sources.size()));
        for (const auto &alert : merged->Alerts)
            EXPECT_FALSE(alert.Headline.isEmpty()) << alert.Source.toStdString();
    }
    // The list was last cleared at the start of the Tokyo row, so these are that row's requests.
    const auto requests = Server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().Header("User-Agent"), "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
    EXPECT_EQ(requests.front().Header("Connection"), "close");
}

TEST_F(AlertsAgainstFakeServicesTest, FailingServicesGiveNone)
{
    Server.SetFailStatus(503);
    EXPECT_FALSE(Helper->BuildCombinedAlertsAsync("52.52", "13.40", Logger));
    // Berlin asks four services, and each failure is logged once by the service concerned. The
    // final Debug line is below Warning and is not counted.
    EXPECT_EQ(Failures().size(), 4);
    EXPECT_EQ(AlertServiceTestSupport::Line(Logger->Records().back()),
              "Debug: No alerts available from any service for (52.52, 13.40)");
}

TEST_F(AlertsAgainstFakeServicesTest, CombinedFetchOfTheThreeServices)
{
    // Uses the helper's own HTTP client, so this service shares its transport instead of opening a
    // second one.
    const Weather::Services::WeatherAlertService service(Helper->Http(), Logger, Endpoints);
    const auto answers = service.GetCombinedAlertsAsync("48.86", "2.35");
    EXPECT_TRUE(answers.Meteoalarm && answers.Nws && answers.Gdacs);
    EXPECT_EQ(Failures(), QStringList{});
}

} // namespace
