// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeWeatherServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono;
using Corvanel::Tools::FakeServerOptions;
using Corvanel::Tools::FakeWeatherServer;
using Json = nlohmann::json;

namespace {

// 2026-05-27 10:20 UTC, 11:20 at Berlin's longitude (13.41° rounds to UTC+1).
system_clock::time_point FixedNow()
{
    return sys_days(year(2026) / May / 27) + hours(10) + minutes(20);
}

// These lists go unchanged into the query string and through Split into the checks, so a name
// added here is both requested and verified.
const std::string Current = "temperature_2m,relative_humidity_2m,apparent_temperature,precipitation,rain,showers,"
                            "snowfall,weather_code,cloud_cover,pressure_msl,surface_pressure,wind_speed_10m,"
                            "wind_direction_10m,wind_gusts_10m,is_day";
const std::string Hourly = "temperature_2m,relative_humidity_2m,dew_point_2m,apparent_temperature,"
                           "precipitation_probability,precipitation,rain,showers,snowfall,snow_depth,weather_code,"
                           "pressure_msl,surface_pressure,cloud_cover,visibility,wind_speed_10m,wind_direction_10m,"
                           "wind_gusts_10m,uv_index,is_day";
const std::string Daily = "temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,"
                          "sunshine_duration,rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,"
                          "precipitation_probability_max,wind_speed_10m_max,wind_gusts_10m_max,uv_index_max";
// The same names as Daily without precipitation_probability_max and uv_index_max, whose absence
// the archive test checks.
const std::string PastDaily = "temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,"
                              "sunshine_duration,rain_sum,showers_sum,snowfall_sum,precipitation_sum,"
                              "precipitation_hours,wind_speed_10m_max,wind_gusts_10m_max";
const std::string Air = "us_aqi,pm10,carbon_monoxide,pm2_5,nitrogen_dioxide,sulphur_dioxide,ozone,"
                        "aerosol_optical_depth,dust,uv_index,uv_index_clear_sky,ammonia";

// The text after the last comma is added separately, so "a,b" gives "a" and "b", and an empty list
// gives one empty name.
std::vector<std::string> Split(const std::string &list)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(list.substr(start, comma - start));
    names.push_back(list.substr(start));
    return names;
}

// Each test gets a server of its own on a free port, so the request log and the failure switches
// start fresh; destroying the fixture stops the server.
class FakeWeatherServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeServerOptions options;
        // With the clock fixed, expected dates can be written as literals and repeated requests
        // cannot differ by the time of day.
        options.Clock = FixedNow;
        // Far longer than the 300 ms client timeout used below, so in that test the client gives
        // up before the server releases the request.
        options.HoldLimit = milliseconds(30000);
        server = std::make_unique<FakeWeatherServer>(options);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server->Start());
        ASSERT_GT(server->Port(), 0);
    }

    httplib::Result Get(const std::string &target, const httplib::Headers &headers = {},
                        milliseconds readTimeout = seconds(10))
    {
        // A new client for every call means a new connection, so a request that timed out cannot
        // disturb the next one.
        httplib::Client client("127.0.0.1", server->Port());
        // httplib takes whole seconds and the remaining microseconds separately: 300 ms becomes 0
        // and 300000, and 10 s becomes 10 and 0.
        client.set_read_timeout(duration_cast<seconds>(readTimeout).count(),
                                duration_cast<microseconds>(readTimeout % seconds(1)).count());
        return client.Get(target.c_str(), headers);
    }

    // Uses EXPECT because the fatal ASSERT macros only work in functions returning void; a missing
    // answer therefore gives a JSON null instead of being dereferenced.
    Json GetJson(const std::string &target, const httplib::Headers &headers = {})
    {
        const auto result = Get(target, headers);
        EXPECT_TRUE(result) << target;
        if (!result)
            return nullptr;
        EXPECT_EQ(result->status, 200) << target << "\n" << result->body;
        return Json::parse(result->body);  // throws (fails the test) on malformed JSON
    }

    std::unique_ptr<FakeWeatherServer> server;
};

const std::string Berlin = "latitude=52.52&longitude=13.41&timezone=auto";

TEST_F(FakeWeatherServerTest, ForecastAnswersEveryRequestedVariableWithItsKind)
{
    const Json current = GetJson("/v1/forecast?" + Berlin + "&current=" + Current);
    // The offset comes from the longitude: 13.41 / 15 is about 0.89, which rounds to one hour, or
    // 3600 seconds.
    EXPECT_EQ(current["utc_offset_seconds"], 3600);
    EXPECT_TRUE(current["elevation"].is_number());
    // Local time is 11:20, and current values lie on a 900-second grid, so the time is rounded
    // down to 11:15.
    EXPECT_EQ(current["current"]["time"], "2026-05-27T11:15");
    EXPECT_EQ(current["current"]["interval"], 900);
    for (const std::string &name : Split(Current)) {
        EXPECT_TRUE(current["current"][name].is_number()) << name;
        EXPECT_TRUE(current["current_units"][name].is_string()) << name;
    }
    // These are codes, a direction and a flag, which must be written as JSON integers; 1.0 would
    // fail here although it is a number.
    for (const char *whole : {"weather_code", "wind_direction_10m", "is_day"})
        EXPECT_TRUE(current["current"][whole].is_number_integer()) << whole;

    const Json hourly = GetJson("/v1/forecast?" + Berlin + "&hourly=" + Hourly + "&forecast_days=2");
    // Two days of 24 hours give 48 entries counted from local midnight, so index 47 is 23:00 on
    // the second day.
    ASSERT_EQ(hourly["hourly"]["time"].size(), 48u);
    EXPECT_EQ(hourly["hourly"]["time"][0], "2026-05-27T00:00");
    EXPECT_EQ(hourly["hourly"]["time"][47], "2026-05-28T23:00");
    for (const std::string &name : Split(Hourly))
        EXPECT_EQ(hourly["hourly"][name].size(), 48u) << name;

    const Json daily = GetJson("/v1/forecast?" + Berlin + "&daily=" + Daily + "&forecast_days=14");
    ASSERT_EQ(daily["daily"]["time"].size(), 14u);
    EXPECT_EQ(daily["daily"]["time"][0], "2026-05-27");
    for (const std::string &name : Split(Daily))
        EXPECT_EQ(daily["daily"][name].size(), 14u) << name;
    // The first 11 characters are the date and the "T"; the clock time itself is left open.
    EXPECT_EQ(daily["daily"]["sunrise"][0].get<std::string>().substr(0, 11), "2026-05-27T");
}

TEST_F(FakeWeatherServerTest, ArchiveAnswersOnlyWhatThePastRequestsName)
{
    const Json hours = GetJson("/v1/archive?latitude=52.52&longitude=13.41&start_date=2026-05-26&end_date=2026-05-26"
                               "&timezone=auto&hourly=temperature_2m,relative_humidity_2m,pressure_msl");
    // Start and end are the same date and the range includes both ends, so one full day of 24
    // hours comes back.
    ASSERT_EQ(hours["hourly"]["time"].size(), 24u);
    EXPECT_EQ(hours["hourly"]["time"][0], "2026-05-26T00:00");
    EXPECT_EQ(hours["hourly"]["pressure_msl"].size(), 24u);
    EXPECT_FALSE(hours["hourly"].contains("weather_code"));

    const Json days = GetJson("/v1/archive?latitude=52.52&longitude=13.41&start_date=2026-05-24&end_date=2026-05-26"
                              "&timezone=auto&daily=" + PastDaily);
    // Both end dates are included, so the 24th to the 26th gives three days.
    EXPECT_EQ(days["daily"]["time"], Json::array({"2026-05-24", "2026-05-25", "2026-05-26"}));
    EXPECT_FALSE(days["daily"].contains("precipitation_probability_max"));
    EXPECT_FALSE(days["daily"].contains("uv_index_max"));
}

TEST_F(FakeWeatherServerTest, EveryOtherServiceAnswersItsContractMembers)
{
    // Each case pairs a request with JSON pointers into its answer: "/0/address/city" is the city
    // in the address of the first array element. Only presence and kind are checked, not values.
    struct Case {
        std::string Target;
        httplib::Headers Headers;
        std::vector<std::pair<std::string, Json::value_t>> Members;  // pointer, kind
    };
    using V = Json::value_t;
    // Some numeric-looking members are expected as strings, such as lat and lon of the address
    // search or latitude of the astronomy answer, so a generator that switched them to numbers
    // would fail here.
    const std::vector<Case> cases = {
        {"/v1/air-quality?" + Berlin + "&current=" + Air, {},
         {{"/current/time", V::string}, {"/current/interval", V::number_unsigned}, {"/current/us_aqi", V::number_unsigned},
          {"/current/pm2_5", V::number_float}, {"/current/ozone", V::number_float}, {"/current_units/pm2_5", V::string}}},
        {"/search?format=json&addressdetails=1&countrycodes=us&q=Los%20Angeles%2C%20CA", {},
         {{"/0/place_id", V::number_unsigned}, {"/0/lat", V::string}, {"/0/lon", V::string}, {"/0/importance", V::number_float},
          {"/0/address/city", V::string}, {"/0/address/state", V::string}, {"/0/address/postcode", V::string},
          {"/0/address/country", V::string}}},
        {"/json?lat=52.52&lng=13.41", {},
         {{"/status", V::string}, {"/results/sunrise", V::string}, {"/results/sunset", V::string},
          {"/results/day_length", V::string}, {"/results/golden_hour", V::string}, {"/results/moonrise", V::string},
          {"/results/moonset", V::string}, {"/results/moon_phase", V::string},
          {"/results/moon_illumination", V::number_float}, {"/results/utc_offset", V::number_unsigned}}},
        {"/v1/pollen?lon=13.41&lat=52.52&dt=2026-05-27&forecast_days=1", {{"x-api-key", "good"}, {"accept", "application/json"}},
         {{"/meta/location/lat", V::number_float}, {"/meta/generated_at", V::string}, {"/data/0/date", V::string},
          {"/data/0/overall_risk", V::string}, {"/data/0/species/birch/value", V::number_float},
          {"/data/0/species/birch/risk_level", V::string}, {"/data/0/species/grass/category", V::string}}},
        {"/v1.9/geocode?q=Toronto&country=Canada&api_key=good", {},
         {{"/input/formatted_address", V::string}, {"/results/0/address_components/city", V::string},
          {"/results/0/location/lat", V::number_float}, {"/results/0/location/lng", V::number_float}}},
        {"/v2/astronomy?apiKey=good&lat=52.52&long=13.41", {},
         {{"/location/latitude", V::string}, {"/astronomy/sunrise", V::string}, {"/astronomy/moon_phase", V::string},
          {"/astronomy/morning/golden_hour_begin", V::string}, {"/astronomy/sun_altitude", V::number_float},
          {"/astronomy/moon_illumination_percentage", V::string}}},
    };
    for (const Case &c : cases) {
        const Json answer = GetJson(c.Target, c.Headers);
        for (const auto &[pointer, kind] : c.Members) {
            const Json::json_pointer at(pointer);
            // Presence is asserted before the lookup, because reading a missing member of a const
            // Json is not allowed.
            ASSERT_TRUE(answer.contains(at)) << c.Target << " " << pointer;
            // An unsigned number is also a valid integer; only the family matters to the readers.
            const bool integral = kind == V::number_unsigned;
            // Floats are compared by exact kind, so a value written as 5 instead of 5.0 would
            // parse as an integer and fail.
            EXPECT_TRUE(integral ? answer[at].is_number_integer() : answer[at].type() == kind) << c.Target << " " << pointer;
        }
    }
}

TEST_F(FakeWeatherServerTest, AnswersRepeatForThePlaceAndDay)
{
    const std::string target = "/v1/forecast?" + Berlin + "&hourly=" + Hourly + "&forecast_days=2";
    // Whole bodies are compared, so a random value or a changing timestamp anywhere in the answer
    // would break this.
    EXPECT_EQ(Get(target)->body, Get(target)->body);
    EXPECT_NE(Get(target)->body, Get("/v1/forecast?latitude=40.71&longitude=-74.01&timezone=auto&hourly=" + Hourly)->body);
    // The same place written with more zeros must give the same answer, so the generators have to
    // work from the parsed number and not from the query text.
    EXPECT_EQ(Get("/json?lat=-33.87&lng=151.21")->body, Get("/json?lat=-33.8700&lng=151.2100")->body);
    EXPECT_EQ(Get("/v1/alerts?lat=52.52&lon=13.41")->body, Get("/v1/alerts?lat=52.5200&lon=13.4100")->body);
    EXPECT_EQ(Get("/rss/warning/on_e.xml")->body, Get("/rss/warning/on_e.xml")->body);
}

TEST_F(FakeWeatherServerTest, KeysAndBadInputAreRefusedAsTheServicesDo)
{
    // The services refuse keys differently: pollen answers 401 for a missing or empty key and 403
    // for a bad one, geocoding 403 for both empty and bad, and astronomy 401 for a bad one. The
    // other refusals cover coordinates that are not numbers or are out of range, unknown
    // variables, reversed dates and too many days. A path without a route ends as 404.
    const struct {
        std::string Target;
        httplib::Headers Headers;
        int Status;
    } cases[] = {
        {"/v1/pollen?lon=13.41&lat=52.52&dt=2026-05-27&forecast_days=1", {}, 401},
        {"/v1/pollen?lon=13.41&lat=52.52&dt=2026-05-27&forecast_days=1", {{"x-api-key", ""}}, 401},
        {"/v1/pollen?lon=13.41&lat=52.52&dt=2026-05-27&forecast_days=1", {{"x-api-key", "bad-key"}}, 403},
        {"/v1.9/geocode?api_key=", {}, 403},
        {"/v1.9/geocode?api_key=BAD", {}, 403},
        {"/v1.9/geocode?api_key=good", {}, 422},  // the key test's request: accepted key, no address
        {"/v2/astronomy?apiKey=bad", {}, 401},
        {"/v2/astronomy?apiKey=good", {}, 200},   // the key test's request
        {"/v1/forecast?latitude=abc&longitude=13.41&current=temperature_2m", {}, 400},
        {"/v1/forecast?" + Berlin + "&hourly=temperature_3m", {}, 400},
        {"/v1/forecast?" + Berlin + "&daily=weather_code&forecast_days=17", {}, 400},
        {"/v1/archive?latitude=52.52&longitude=13.41&start_date=2026-05-26&end_date=2026-05-20&daily=weather_code", {}, 400},
        {"/v1/air-quality?latitude=91&longitude=0&current=us_aqi", {}, 400},
        {"/nowhere", {}, 404},
        {"/v1/alerts?lat=52.52&lon=east", {}, 400},
        {"/alerts/active?point=40.71", {}, 400},
        {"/gdacsapi/api/events/geteventlist/MAP?lat=95&lon=0", {}, 400},
        {"/rss/warning/qc_e.xml", {}, 200},
        {"/rss/warning/xx_e.xml", {}, 404},
        {"/fwo/nsw/warnings/nsw.warnings.json", {}, 200},
        {"/fwo/nsw/warnings/vic.warnings.json", {}, 404},
        {"/fdsnws/event/1/query?format=xml&latitude=35.2&longitude=24.9", {}, 400},
        {"/fdsnws/event/1/query?format=json&latitude=35.2&longitude=24.9&maxradiuskm=0", {}, 400},
        {"/DWD/warnungen/warnapp/json/warnings.json", {}, 200},
    };
    for (const auto &c : cases) {
        const auto result = Get(c.Target, c.Headers);
        // A result without a response must not be dereferenced, so the test ends here if the
        // connection failed.
        ASSERT_TRUE(result) << c.Target;
        EXPECT_EQ(result->status, c.Status) << c.Target;
    }
    const auto refused = Get("/v1/forecast?" + Berlin + "&hourly=temperature_3m");
    EXPECT_EQ(Json::parse(refused->body)["error"], true);
    // A search that finds nothing is a normal answer with an empty array, not an error object.
    EXPECT_EQ(Json::parse(Get("/search?format=json&q=Nowhere%20Land")->body), Json::array());
}

// The switches are changed on a running server and reset after each step, since a leftover delay
// or status would spoil the next one.
TEST_F(FakeWeatherServerTest, DelayFailureStatusAndHeldRequests)
{
    const std::string target = "/json?lat=52.52&lng=13.41";

    server->SetDelay(milliseconds(200));
    const auto start = steady_clock::now();
    ASSERT_TRUE(Get(target));
    // Only a lower bound is checked, because the measured time also includes connecting and
    // transfer.
    EXPECT_GE(steady_clock::now() - start, milliseconds(200));
    server->SetDelay(milliseconds(0));

    server->SetFailStatus(503);
    EXPECT_EQ(Get(target)->status, 503);
    server->SetFailStatus(0);
    EXPECT_EQ(Get(target)->status, 200);

    // A held request outlasts a client that gives up after 300 ms...
    server->SetFailTimeout(true);
    const auto held = Get(target, {}, milliseconds(300));
    EXPECT_FALSE(held);
    // Error::Read shows that the connection was made and the wait for the answer ran out, as
    // opposed to a failed connection.
    EXPECT_EQ(held.error(), httplib::Error::Read);
    // The earlier request still occupies its worker after this; another worker answers the next
    // call, and the stop at teardown releases the held one.
    server->SetFailTimeout(false);
    EXPECT_EQ(Get(target)->status, 200);
    // ...and every request was seen, the held one included.
    EXPECT_EQ(server->RequestCount(), 5u);
}

TEST(FakeWeatherServerHold, HeldRequestIsReleasedAtTheLimitAndStopDoesNotWaitForIt)
{
    FakeServerOptions options;
    options.FailTimeout = true;
    // Short enough that the release arrives well within the client's default read timeout, so the
    // client sees the 504 and not a timeout of its own.
    options.HoldLimit = milliseconds(100);
    FakeWeatherServer server(options);
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    const auto result = client.Get("/v1/forecast?latitude=1&longitude=2&current=is_day", {{"x-probe", "1"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 504);
    // The request was logged although no route handler ran, because recording happens before
    // routing.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Path, "/v1/forecast");
    // The header was sent as "x-probe", so this lookup also checks that case is ignored.
    EXPECT_EQ(server.Requests()[0].Header("X-Probe"), "1");
    // The destructor calls Stop again, which returns at once because the listener has already been
    // joined.
    server.Stop();
}

} // namespace
