// SPDX-License-Identifier: MIT
// The program's own Open-Meteo contracts must read every answer of the fake.
#include "weather/Services/OpenMeteoJsonContext.h"

#include "tools/fake_services/FakeWeatherServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

using namespace std::chrono;
using namespace Corvanel::Weather::Models::Services::OpenMeteo;
using Corvanel::Tools::FakeServerOptions;
using Corvanel::Tools::FakeWeatherServer;
using Corvanel::Weather::Services::OpenMeteoJsonContext;

namespace {

// Each test gets its own server, started before the test body and destroyed with the fixture.
// Answers travel over real HTTP on the loopback address, so a test covers the fake's routing and
// JSON as well as the program's reading of them.
class FakeOpenMeteoContractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeServerOptions options;
        // The clock is fixed at 18:00 UTC on 15 January. With the 36000 second (10 hour) offset
        // the test expects, local time is 04:00 on the 16th, so an answer built from the UTC date
        // instead of the local one shows up as a wrong day.
        options.Clock = [] { return sys_days(year(2026) / January / 15) + hours(18); };
        server = std::make_unique<FakeWeatherServer>(options);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no request goes out to
        // a server that did not start.
        ASSERT_TRUE(server->Start());
    }

    std::string Body(const std::string &query)
    {
        httplib::Client client("127.0.0.1", server->Port());
        const auto result = client.Get(query.c_str());
        // An ASSERT macro needs a function returning void, so this is an EXPECT and the test goes
        // on. An error status still hands its body to the caller, and no response at all gives an
        // empty string.
        EXPECT_TRUE(result && result->status == 200) << query;
        return result ? result->body : std::string();
    }

    std::unique_ptr<FakeWeatherServer> server;
};

// The request texts the program sends (minus the host).
const std::string Place = "latitude=-33.87&longitude=151.21&timezone=auto";

TEST_F(FakeOpenMeteoContractTest, EveryAnswerReadsThroughTheProgramsContracts)
{
    const auto &contract = OpenMeteoJsonContext::Default();

    const auto current = contract.Read<CurrentWeather::CurrentWeatherResponse>(Body(
        "/v1/forecast?" + Place + "&current=temperature_2m,relative_humidity_2m,apparent_temperature,precipitation,rain,"
        "showers,snowfall,weather_code,cloud_cover,pressure_msl,surface_pressure,wind_speed_10m,wind_direction_10m,"
        "wind_gusts_10m,is_day"));
    // Stops the test before the lines below dereference an answer that could not be read or that
    // lacks its current block. The later ASSERT lines do the same for their answers.
    ASSERT_TRUE(current && current->Current);
    EXPECT_EQ(current->UtcOffsetSeconds, 36000);
    EXPECT_TRUE(current->Current->Temperature && current->Current->WindDirection && current->Current->IsDay);
    EXPECT_FALSE(current->Current->WeatherCodeValue.isEmpty());

    const auto hourly = contract.Read<HourlyWeather::HourlyWeatherResponse>(Body(
        "/v1/forecast?" + Place + "&hourly=temperature_2m,relative_humidity_2m,dew_point_2m,apparent_temperature,"
        "precipitation_probability,precipitation,rain,showers,snowfall,snow_depth,weather_code,pressure_msl,"
        "surface_pressure,cloud_cover,visibility,wind_speed_10m,wind_direction_10m,wind_gusts_10m,uv_index,is_day"
        "&forecast_days=2"));
    ASSERT_TRUE(hourly && hourly->Hourly);
    // Two forecast days of 24 hours each give 48 entries. They start at local midnight, not at the
    // current hour of 04:00.
    EXPECT_EQ(hourly->Hourly->Time.size(), 48u);
    EXPECT_EQ(hourly->Hourly->Time.front(), QStringLiteral("2026-01-16T00:00"));  // 04:00 next day in Sydney
    ASSERT_TRUE(hourly->Hourly->IsDay && hourly->Hourly->WeatherCodeValues);
    // The codes run parallel to Time, so both lists must have the same length.
    EXPECT_EQ(hourly->Hourly->WeatherCodeValues->size(), 48u);

    const auto daily = contract.Read<DailyWeather::DailyWeatherResponse>(Body(
        "/v1/forecast?" + Place + "&daily=temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,"
        "daylight_duration,sunshine_duration,rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,"
        "precipitation_probability_max,wind_speed_10m_max,wind_gusts_10m_max,uv_index_max&forecast_days=14"));
    ASSERT_TRUE(daily && daily->Daily && daily->Daily->Sunrise && daily->Daily->UVIndexMax);
    EXPECT_EQ(daily->Daily->Time.size(), 14u);

    // Place cannot be reused here, because the archive request puts its dates between the
    // coordinates and the timezone.
    const auto pastHours = contract.Read<HourlyWeather::HourlyWeatherResponse>(Body(
        "/v1/archive?latitude=-33.87&longitude=151.21&start_date=2026-01-15&end_date=2026-01-15&timezone=auto"
        "&hourly=temperature_2m,relative_humidity_2m,pressure_msl"));
    ASSERT_TRUE(pastHours && pastHours->Hourly && pastHours->Hourly->PressureMsl);
    // weather_code was not requested, so the series must be absent. The UVIndexMax and BirchPollen
    // checks below hold the fake to the same rule.
    EXPECT_FALSE(pastHours->Hourly->WeatherCodes());

    const auto pastDays = contract.Read<DailyWeather::DailyWeatherResponse>(Body(
        "/v1/archive?latitude=-33.87&longitude=151.21&start_date=2026-01-12&end_date=2026-01-15&timezone=auto"
        "&daily=temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,sunshine_duration,"
        "rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,wind_speed_10m_max,wind_gusts_10m_max"));
    ASSERT_TRUE(pastDays && pastDays->Daily);
    // Both end dates count: the 12th, 13th, 14th and 15th make four days.
    EXPECT_EQ(pastDays->Daily->Time.size(), 4u);
    EXPECT_FALSE(pastDays->Daily->UVIndexMax);

    const auto air = contract.Read<CurrentAirQuality::AirQualityResponse>(Body(
        "/v1/air-quality?" + Place + "&current=us_aqi,pm10,carbon_monoxide,pm2_5,nitrogen_dioxide,sulphur_dioxide,"
        "ozone,aerosol_optical_depth,dust,uv_index,uv_index_clear_sky,ammonia"));
    ASSERT_TRUE(air && air->Current);
    EXPECT_TRUE(air->Current->UsAqi && air->Current->Pm2_5);
    EXPECT_FALSE(air->Current->BirchPollen);
}

} // namespace
