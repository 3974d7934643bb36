// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/WeatherRegionHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Corvanel::Weather::Helpers::Services;

namespace {

// Table-driven checks of how WeatherRegionHelper sorts a latitude and longitude into a region, a
// Canadian province code, an Australian state code and a yes or no for Germany. The first table
// runs three lookups on the same coordinates, so a row also fixes what the lookups for the other
// countries return there. Many rows sit exactly on a box edge or just outside it, because that is
// where a changed comparison or a reordered box shows first. NaN and infinity must match no box.
// The last test fixes two region names and one numeric value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row of the first table: a coordinate pair and the answer expected from each of the three
// lookups. A province may be set even where the region is UnitedStates, because the province
// lookup does not depend on the region.
struct Place
{
    const char *name;
    double latitude, longitude;
    WeatherRegion region;
    const char *province; // nullptr: none
    const char *state;
};

// A nullptr becomes a null QString, the row's way of saying that no box matched. QString's ==
// treats null and empty as equal, so the rows do not tell those two results apart.
QString Code(const char *code)
{
    return code ? QString::fromLatin1(code) : QString();
}

// The boxes overlap by design: the Canada box is tested first and takes the northern contiguous
// states and the Alaska panhandle; a province box is tested first-to-last whatever the region.
TEST(WeatherRegionHelper, PlacesFallInTheirFirstBox)
{
    // Edges belong to their box: latitude 41.7 is still Canada, while 41.69 at Chicago's longitude
    // is UnitedStates and yet keeps the province "on". Order decides where boxes overlap: Ottawa
    // gives "qc", and 60.0, -100.0 gives "mb" although "nu" also reaches it. Moving a box in the
    // helper's order can therefore change these rows without any bound changing.
    const std::vector<Place> places{
        {"Canada box corner", 41.7, -52.0, WeatherRegion::Canada, nullptr, nullptr},
        {"Canada box far corner", 84.0, -141.0, WeatherRegion::Canada, nullptr, nullptr},
        {"just south of the Canada box", 41.69, -87.63, WeatherRegion::UnitedStates, "on", nullptr},
        {"Chicago", 41.88, -87.63, WeatherRegion::Canada, "on", nullptr},
        {"New York", 40.71, -74.01, WeatherRegion::UnitedStates, nullptr, nullptr},
        {"Seattle", 47.61, -122.33, WeatherRegion::Canada, nullptr, nullptr},
        {"Juneau", 58.30, -134.42, WeatherRegion::Canada, "bc", nullptr},
        {"Anchorage", 61.22, -149.90, WeatherRegion::UnitedStates, nullptr, nullptr},
        {"Honolulu", 21.31, -157.86, WeatherRegion::UnitedStates, nullptr, nullptr},
        {"Hawaii box corner", 18.0, -161.0, WeatherRegion::UnitedStates, nullptr, nullptr},
        {"contiguous box corner", 24.0, -125.0, WeatherRegion::UnitedStates, nullptr, nullptr},
        {"London", 51.51, -0.13, WeatherRegion::Europe, nullptr, nullptr},
        {"Europe box corner", 72.0, 45.0, WeatherRegion::Europe, nullptr, nullptr},
        {"just east of Europe", 55.75, 45.01, WeatherRegion::Other, nullptr, nullptr},
        {"Tokyo", 35.68, 139.69, WeatherRegion::Other, nullptr, nullptr},
        {"Sydney", -33.87, 151.21, WeatherRegion::Australia, nullptr, "nsw"},
        {"Melbourne", -37.81, 144.96, WeatherRegion::Australia, nullptr, "vic"},
        {"Canberra", -35.28, 149.13, WeatherRegion::Australia, nullptr, "act"},
        {"Hobart", -42.88, 147.33, WeatherRegion::Australia, nullptr, "tas"},
        {"Darwin", -12.46, 130.84, WeatherRegion::Australia, nullptr, "nt"},
        {"Perth", -31.95, 115.86, WeatherRegion::Australia, nullptr, "wa"},
        {"north of the Australia box", -9.6, 142.0, WeatherRegion::Other, nullptr, nullptr},
        {"Australia box corner", -44.0, 154.0, WeatherRegion::Australia, nullptr, nullptr},
        {"Ottawa", 45.42, -75.70, WeatherRegion::Canada, "qc", nullptr},
        {"Toronto", 43.65, -79.38, WeatherRegion::Canada, "on", nullptr},
        {"Charlottetown", 46.24, -63.13, WeatherRegion::Canada, "pe", nullptr},
        {"Halifax", 44.65, -63.57, WeatherRegion::Canada, "ns", nullptr},
        {"Winnipeg", 49.90, -97.14, WeatherRegion::Canada, "mb", nullptr},
        {"Regina", 50.45, -104.61, WeatherRegion::Canada, "sk", nullptr},
        {"Calgary", 51.05, -114.07, WeatherRegion::Canada, "ab", nullptr},
        {"Whitehorse", 60.72, -135.06, WeatherRegion::Canada, "yt", nullptr},
        {"Yellowknife", 62.45, -114.37, WeatherRegion::Canada, "nt", nullptr},
        {"Iqaluit", 63.75, -68.52, WeatherRegion::Canada, "nu", nullptr},
        {"upper bound of mb, before nu", 60.0, -100.0, WeatherRegion::Canada, "mb", nullptr},
        {"NaN latitude", NaN, 13.40, WeatherRegion::Other, nullptr, nullptr},
        {"NaN longitude", -33.87, NaN, WeatherRegion::Other, nullptr, nullptr},
        {"infinite latitude", Inf, -75.70, WeatherRegion::Other, nullptr, nullptr},
        {"infinite longitude", 45.42, -Inf, WeatherRegion::Other, nullptr, nullptr},
    };
    for (const auto &p : places) {
        // Puts the row's name into a failure message. The EXPECT checks do not stop the loop, so
        // one run reports every row that is wrong.
        SCOPED_TRACE(p.name);
        EXPECT_EQ(WeatherRegionHelper::DetermineRegion(p.latitude, p.longitude), p.region);
        EXPECT_EQ(WeatherRegionHelper::DetermineCanadianProvince(p.latitude, p.longitude), Code(p.province));
        EXPECT_EQ(WeatherRegionHelper::DetermineAustralianState(p.latitude, p.longitude), Code(p.state));
    }
}

TEST(WeatherRegionHelper, GermanyIsItsBoxLessTheSouthWesternCorner)
{
    struct Case
    {
        const char *name;
        double latitude, longitude;
        bool inGermany;
    };
    // The outer box runs from 47.3 to 55.1 north and 5.9 to 15.0 east, edges included. A point on
    // the corner's own bounds still counts as excluded: 48.0, 8.7 is out, and moving east to 8.71
    // brings it back in.
    const std::vector<Case> cases{
        {"Berlin", 52.52, 13.40, true},
        {"Freiburg, in the excluded corner", 47.99, 7.85, false},
        {"Strasbourg latitude", 48.57, 7.75, true},
        {"corner bounds are strict", 48.0, 8.7, false},
        {"just east of the corner", 48.0, 8.71, true},
        {"box corner", 55.1, 15.0, true},
        {"box corner in the excluded part", 47.3, 5.9, false},
        {"south-east box corner", 47.3, 15.0, true},
        {"just north of the box", 55.11, 10.0, false},
        {"just east of the box", 52.0, 15.01, false},
        {"Paris", 48.86, 2.35, false},
        {"NaN", NaN, 13.40, false},
        {"infinity", 52.52, Inf, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WeatherRegionHelper::IsInGermany(c.latitude, c.longitude), c.inGermany);
    }
}

TEST(WeatherRegionHelper, RegionNamesAreTheMemberNames)
{
    EXPECT_STREQ(WeatherRegionName(WeatherRegion::UnitedStates), "UnitedStates");
    EXPECT_STREQ(WeatherRegionName(WeatherRegion::Other), "Other");
    // Pins the number itself, so inserting or moving a member ahead of Australia fails here.
    EXPECT_EQ(static_cast<qint32>(WeatherRegion::Australia), 3);
}

} // namespace
