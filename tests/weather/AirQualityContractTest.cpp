// SPDX-License-Identifier: MIT
#include "OpenMeteoTestSupport.h"

using namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality;
using namespace OpenMeteoTestSupport;

namespace {

// Pins down how the JSON of an air quality answer is read into its response type. A full sample
// comes first, then small answers that each vary a member or two to show what null, a missing
// member, other letter case and number forms lead to, and last a list of answers that must be
// refused as a whole. ReadCurrent wraps bare members in a current block, so those checks need to
// spell out only the member they are about.
const std::string RegularAirQuality = R"({
  "latitude": 52.549995, "longitude": 13.450001, "generationtime_ms": 0.1, "utc_offset_seconds": 3600,
  "timezone": "Europe/Berlin", "timezone_abbreviation": "GMT+1", "elevation": 38.0,
  "current_units": {"time": "iso8601", "interval": "seconds", "us_aqi": "USAQI", "pm10": "μg/m³",
    "carbon_monoxide": "μg/m³", "pm2_5": "μg/m³", "nitrogen_dioxide": "μg/m³",
    "sulphur_dioxide": "μg/m³", "ozone": "μg/m³", "aerosol_optical_depth": "",
    "dust": "μg/m³", "uv_index": "", "uv_index_clear_sky": "", "ammonia": "μg/m³"},
  "current": {"time": "2026-12-21T14:00", "interval": 3600, "us_aqi": 42, "pm10": 11.3,
    "carbon_monoxide": 212.0, "pm2_5": 7.9, "nitrogen_dioxide": 18.4, "sulphur_dioxide": 1.6,
    "ozone": 41.0, "aerosol_optical_depth": 0.12, "dust": 0.0, "uv_index": 0.3,
    "uv_index_clear_sky": 0.35, "ammonia": null}
})";

// Puts the members into a current block, reads the answer and returns that block by value. A
// missing block is reported with ADD_FAILURE because the fatal ASSERT macros need a function
// returning void; the empty model then lets the calling test go on.
AirQualityModel ReadCurrent(const std::string &members)
{
    const auto answer = ReadAccepted<AirQualityResponse>(R"({"current": {)" + members + "}}");
    if (!answer.Current) {
        ADD_FAILURE() << "no current block: " << members;
        return {};
    }
    return *answer.Current;
}

} // namespace

TEST(AirQualityContract, ReadsARegularAnswer)
{
    const auto answer = ReadAccepted<AirQualityResponse>(RegularAirQuality);
    EXPECT_DOUBLE_EQ(answer.Latitude, 52.549995);
    EXPECT_EQ(answer.Timezone, u"Europe/Berlin");
    // The block is optional, and going on without this check would dereference an empty one.
    ASSERT_TRUE(answer.Current);
    const auto &current = *answer.Current;
    EXPECT_EQ(current.Time, u"2026-12-21T14:00");
    EXPECT_EQ(current.Interval, 3600);
    EXPECT_EQ(current.UsAqi, 42);
    EXPECT_EQ(current.Pm10, 11.3);
    EXPECT_EQ(current.CarbonMonoxide, 212.0);
    EXPECT_EQ(current.Pm2_5, 7.9);
    EXPECT_EQ(current.NitrogenDioxide, 18.4);
    EXPECT_EQ(current.SulphurDioxide, 1.6);
    EXPECT_EQ(current.Ozone, 41.0);
    EXPECT_EQ(current.AerosolOpticalDepth, 0.12);
    EXPECT_EQ(current.UvIndexClearSky, 0.35);
    // The sample has ammonia as null and leaves the pollen members out; both end as no value.
    EXPECT_EQ(current.Ammonia, std::nullopt);
    for (const auto &pollen : {current.AlderPollen, current.BirchPollen, current.GrassPollen,
                               current.MugwortPollen, current.OlivePollen, current.RagweedPollen})
        EXPECT_EQ(pollen, std::nullopt);

    ASSERT_TRUE(answer.CurrentUnits);
    const auto &units = *answer.CurrentUnits;
    EXPECT_EQ(units.Pm25, u"μg/m³");
    EXPECT_EQ(units.UsAqi, u"USAQI");
    EXPECT_EQ(units.Ammonia, u"μg/m³");
    // A unit that isn't sent stays a null text, not an empty one.
    for (const auto &pollen : {units.AlderPollen, units.BirchPollen, units.GrassPollen,
                               units.MugwortPollen, units.OlivePollen, units.RagweedPollen})
        EXPECT_TRUE(pollen.isNull());
}

TEST(AirQualityContract, MembersAndKinds)
{
    const auto birch = ReadCurrent(R"("birch_pollen": 12.5)");
    EXPECT_EQ(birch.BirchPollen, 12.5);
    EXPECT_EQ(birch.GrassPollen, std::nullopt);
    EXPECT_EQ(ReadCurrent(R"("us_aqi": null)").UsAqi, std::nullopt);
    // Member names match regardless of letter case.
    EXPECT_EQ(ReadCurrent(R"("US_AQI": 7)").UsAqi, 7);
    EXPECT_EQ(ReadCurrent(R"("ozone": 61)").Ozone, 61.0);
    EXPECT_EQ(ReadCurrent(R"("ozone": 61.4)").Ozone, 61.4);
    // A missing interval reads as 0, whereas an explicit null is refused in the list below.
    EXPECT_EQ(ReadCurrent(R"("ozone": 61.4)").Interval, 0);

    const auto units = ReadAccepted<AirQualityResponse>(R"({"Current_Units": {"pm2_5": "x"}})");
    ASSERT_TRUE(units.CurrentUnits);
    EXPECT_TRUE(units.CurrentUnits->Time.isNull());
    EXPECT_EQ(units.CurrentUnits->Pm25, u"x");
    EXPECT_FALSE(ReadAccepted<AirQualityResponse>(R"({"current": null})").Current);

    // Integer members take only plain integer notation: 4e1 is refused although it equals 40, and
    // -2147483649 is one below the 32-bit range. The last entry shows that a null top-level number
    // spoils the answer even when its current block is fine.
    ExpectRejected<AirQualityResponse>({
        R"({"current": {"interval": null}})",
        R"({"current": {"us_aqi": 42.5}})",
        R"({"current": {"us_aqi": 4e1}})",
        R"({"current": {"us_aqi": -2147483649}})",
        R"({"current": {"ozone": "61"}})",
        R"({"current": {"ozone": false}})",
        R"({"current": {"time": []}})",
        R"({"current_units": {"ozone": 1}})",
        R"({"current": 5})",
        R"({"longitude": null, "current": {}})",
    });
}
