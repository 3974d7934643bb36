// SPDX-License-Identifier: MIT
#include "CultureScope.h"
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/SunriseSunsetHelper.h"

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::SunriseSunsetHelper;

namespace {

using SunriseSunsetTest = ProviderFixture;

// Checks SunriseSunsetHelper with canned answers: the request, the mapped fields and the cases
// that give no point. The "results" object decides: if it is present and readable there is a
// point, even when empty, and if it is missing or null there is none and no warning. This answer
// therefore pairs good results with the status "ERROR", and adds an unknown nested property that
// must not upset the reading.
const std::string Answer = R"({"results":{"date":"2026-12-21","sunrise":"7:25:01 AM","sunset":"4:49:12 PM",
    "golden_hour":"4:12:00 PM","day_length":"9:24:11","moonrise":"11:02:33 AM","moonset":"9:41:00 PM",
    "moon_illumination":0.5,"moon_phase":"First Quarter","utc_offset":-300,"moon_always_up":false,
    "SOLAR_NOON":"12:07:06 PM","unknown":{"a":[1]}},"status":"ERROR","tzid":"America/New_York"})";

TEST_F(SunriseSunsetTest, SendsLatAndLngAndMapsTheResults)
{
    // The illumination text depends on the culture, so it is set here instead of being left to the
    // machine.
    CultureScope english("en-US");
    const auto point = SunriseSunsetHelper(AnsweringWith(200, Answer)).BuildSunMoonPointAsync("39.43", "-77.80", Logger);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Host, QStringLiteral("sun.test"));
    EXPECT_EQ(sent.Path, QStringLiteral("/json"));
    EXPECT_EQ(sent.Keys, (QStringList{"lat", "lng"}));
    EXPECT_EQ(sent.Raw("lng"), QStringLiteral("-77.80"));
    EXPECT_EQ(AllMessages(), QStringList{"Fetching sunrise/sunset data for (39.43, -77.80)"});
    ASSERT_TRUE(point); // a present "results" counts whatever "status" says
    EXPECT_EQ(point->Sunrise(), QStringLiteral("7:25:01 AM"));
    EXPECT_EQ(point->Sunset(), QStringLiteral("4:49:12 PM"));
    EXPECT_EQ(point->DayLength(), QStringLiteral("9:24:11"));
    EXPECT_EQ(point->Moonrise(), QStringLiteral("11:02:33 AM"));
    EXPECT_EQ(point->Moonset(), QStringLiteral("9:41:00 PM"));
    EXPECT_EQ(point->MoonPhase(), QStringLiteral("First Quarter"));
    EXPECT_EQ(point->GoldenHour(), QStringLiteral("4:12:00 PM"));
    // The number is written with two decimals and not scaled: 0.5 becomes "0.50", not "50".
    EXPECT_EQ(point->MoonIlluminationPercentage(), QStringLiteral("0.50"));
    CultureScope german("de-DE");
    EXPECT_EQ(SunriseSunsetHelper(AnsweringWith(200, Answer)).BuildSunMoonPointAsync("1", "2")->MoonIlluminationPercentage(),
              QStringLiteral("0,50"));
    // An empty "results" still gives a point, and a missing illumination stays null instead of
    // turning into "0.00".
    EXPECT_TRUE(SunriseSunsetHelper(AnsweringWith(200, R"({"results":{}})")).BuildSunMoonPointAsync("1", "2")->MoonIlluminationPercentage().isNull());
}

TEST_F(SunriseSunsetTest, NoResultsOrAnUnreadableAnswerGivesNone)
{
    // The first three bodies are readable but hold no results, so they log no problem. In the last
    // two, a single value of the wrong type, a quoted number or a fractional offset, refuses the
    // whole answer.
    const std::vector<std::pair<std::string, QStringList>> cases{
        {R"({"status":"OK"})", {}},
        {R"({"results":null})", {}},
        {"null", {}},
        {"", {"Failed to deserialize SunriseSunset response for (1, 2)"}},
        {R"({"results":{"moon_illumination":"0.5"}})", {"Failed to deserialize SunriseSunset response for (1, 2)"}},
        {R"({"results":{"utc_offset":1.5}})", {"Failed to deserialize SunriseSunset response for (1, 2)"}},
    };
    for (const auto &[body, lines] : cases) {
        Logger->Clear();
        EXPECT_FALSE(SunriseSunsetHelper(AnsweringWith(200, body)).BuildSunMoonPointAsync("1", "2", Logger)) << body;
        EXPECT_EQ(Problems(), lines) << body;
    }
    Logger->Clear();
    EXPECT_FALSE(SunriseSunsetHelper(AnsweringWith(404, "")).BuildSunMoonPointAsync("1", "2", Logger));
    // The empty body adds no deserialization line: the status alone is reported.
    EXPECT_EQ(Problems(), QStringList{"SunriseSunset API returned NotFound for (1, 2)"});
}

} // namespace
