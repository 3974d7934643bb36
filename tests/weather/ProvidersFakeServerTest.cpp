// SPDX-License-Identifier: MIT
// Every provider against the local fake of the services, through the real curl transport.
#include "weather/Helpers/Services/AtmosporeHelper.h"
#include "weather/Helpers/Services/GeocodioHelper.h"
#include "weather/Helpers/Services/IpGeoHelper.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/OpenStreetMapHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include "tools/fake_services/FakeWeatherServer.h"
#include "tests/LoopbackEndpoints.h"

#include <gtest/gtest.h>

using namespace Corvanel;
using namespace Corvanel::Weather::Helpers::Services;

namespace {

// Runs the provider helpers over real HTTP against a fake server that the fixture starts and stops
// around each test. SetUp starts the server first, because the endpoints are built from its port,
// and then hands the same Environment to whichever helpers the test creates. The checks are mostly
// about shape: how many entries came back, whether fields are filled and whether anything was
// logged as a problem. Calls given the shared Logger count towards ExpectNoProblems; calls without
// it do not.
class ProvidersFakeServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no helper runs against a
        // server that did not start. TearDown still runs.
        ASSERT_TRUE(Server.Start());
        Environment.Transport = std::make_shared<Platform::CurlTransport>();
        Environment.Endpoints = LoopbackEndpoints(Server.Port());
    }
    void TearDown() override
    {
        // Closes the kept-alive connections first, so the server need not wait them out.
        Environment.Transport.reset();
        Server.Stop();
    }

    // Lines below Warning are allowed. Call it last, since it sees only what has been logged so
    // far.
    void ExpectNoProblems() const
    {
        for (const auto &record : Logger->Records())
            EXPECT_LT(record.Level, Platform::LogLevel::Warning) << record.Message.toStdString();
    }

    Tools::FakeWeatherServer Server;
    ProviderEnvironment Environment;
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
};

const QString Lat = QStringLiteral("39.4301");
const QString Lon = QStringLiteral("-77.80416");

TEST_F(ProvidersFakeServerTest, OpenMeteo)
{
    const OpenMeteoHelper helper(Environment);
    EXPECT_TRUE(helper.BuildCurrentForecastAsync(Lat, Lon, Logger));
    const auto hours = helper.BuildHourlyForecastAsync(Lat, Lon, Logger);
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->size(), 48u);
    // Of the 48 hours exactly one may be marked current; none or two would both fail.
    EXPECT_EQ(std::count_if(hours->begin(), hours->end(), [](const auto &h) { return h->IsCurrent(); }), 1);
    const auto days = helper.BuildDailyForecastAsync(Lat, Lon, 14, Logger);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->size(), 14u);
    EXPECT_TRUE(days->front()->IsCurrent());
    // Yesterday by a clock fixed five hours behind UTC, not by the machine's zone. At 03:00 UTC on
    // the 22nd it is still 22:00 on the 21st there, so the result is the 20th.
    const QString yesterday = QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addDays(-1).toString(Qt::ISODate);
    const auto pastHours = helper.BuildYesterdayHourlyForecastAsync(Lat, Lon, yesterday, Logger);
    ASSERT_TRUE(pastHours);
    EXPECT_EQ(pastHours->size(), 24u);
    EXPECT_TRUE(helper.BuildYesterdayDailyForecastAsync(Lat, Lon, yesterday, yesterday, Logger));
    EXPECT_TRUE(helper.BuildAirQualityPointAsync(Lat, Lon, Logger));
    ExpectNoProblems();
}

TEST_F(ProvidersFakeServerTest, AddressSearch)
{
    const auto places = OpenStreetMapHelper(Environment).BuildAddressLocationsAsync("Los Angeles, CA", "us", Logger);
    ASSERT_TRUE(places);
    EXPECT_FALSE(places->front()->Latitude().isEmpty());
    EXPECT_FALSE(places->front()->Key().isEmpty());
    // A search without hits gives none, and as it has the Logger, the closing check also requires
    // that it is not logged as a problem.
    EXPECT_FALSE(OpenStreetMapHelper(Environment).BuildAddressLocationsAsync("nowhere at all", "us", Logger));
    // The server is new for each test, so the front request is the Los Angeles search.
    EXPECT_NE(Server.Requests().front().Header("User-Agent").find("CorvanelWeather/1.0"), std::string::npos);
    ExpectNoProblems();
}

TEST_F(ProvidersFakeServerTest, SunAndMoon)
{
    const auto point = SunriseSunsetHelper(Environment).BuildSunMoonPointAsync(Lat, Lon, Logger);
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->Sunrise().isEmpty());
    EXPECT_FALSE(point->MoonPhase().isEmpty());
    ExpectNoProblems();
}

TEST_F(ProvidersFakeServerTest, Pollen)
{
    const AtmosporeHelper helper(Environment);
    // The empty date leaves the choice of day to the helper.
    const auto pollen = helper.BuildPollenForecastAsync("good-key", Lat, Lon, {}, 1, Logger);
    ASSERT_TRUE(pollen);
    ASSERT_FALSE(pollen->Days().isEmpty());
    EXPECT_FALSE(pollen->Days().front().Species().isEmpty());
    EXPECT_TRUE(helper.TestApiKeyAsync("good-key", Logger));
    EXPECT_FALSE(helper.TestApiKeyAsync("bad-key"));
    EXPECT_FALSE(helper.TestApiKeyAsync(""));
}

TEST_F(ProvidersFakeServerTest, GeocodingAndAstronomy)
{
    const GeocodioHelper geocoding(Environment);
    const auto places = geocoding.BuildAddressLocationsAsync("good-key", "Seattle, WA", "US", Logger);
    ASSERT_TRUE(places);
    ASSERT_FALSE(places->empty());
    EXPECT_NE(places->front()->Latitude(), QStringLiteral("0"));
    // The key tests here and below get no Logger, so whatever a refused key may log stays out of
    // the closing ExpectNoProblems.
    EXPECT_TRUE(geocoding.TestApiKeyAsync("good-key"));
    EXPECT_FALSE(geocoding.TestApiKeyAsync("bad-key"));

    const IpGeoHelper astronomy(Environment);
    const auto point = astronomy.BuildSunMoonPointAsync("good-key", Lat, Lon, Logger);
    ASSERT_TRUE(point);
    EXPECT_FALSE(point->Sunset().isEmpty());
    EXPECT_TRUE(astronomy.TestApiKeyAsync("good-key"));
    EXPECT_FALSE(astronomy.TestApiKeyAsync("bad-key"));
    ExpectNoProblems();
}

} // namespace
