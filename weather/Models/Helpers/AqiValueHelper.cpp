// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/AqiValueHelper.h"

#include <QStringView>

#include <array>
#include <limits>

namespace Corvanel::Weather::Models::Helpers {

namespace {

// Maps an air quality value to a band and returns that band's name or health text. Both public
// methods go through BandOf, so the name and the details of a value come from the same table row.
struct Band
{
    int UpperBound; // inclusive: each threshold belongs to the band below it
    QStringView Description;
    QStringView Details;
};

// Ascending bounds; the last band has no upper limit.
constexpr std::array<Band, 6> Bands{{
    {50, u"Good",
     u"Air quality is considered satisfactory, and air pollution poses little or no risk."},
    {100, u"Moderate",
     u"Air quality is acceptable; however, there may be a moderate health concern for a very "
     u"small number of people who are unusually sensitive to air pollution."},
    {150, u"Unhealthy: Sensitive",
     u"Members of sensitive groups may experience health effects. The general public is not "
     u"likely to be affected."},
    {200, u"Unhealthy",
     u"Everyone may begin to experience health effects; members of sensitive groups may "
     u"experience more serious health effects."},
    {300, u"Very Unhealthy", u"Health alert: everyone may experience more serious health effects."},
    {std::numeric_limits<int>::max(), u"Hazardous",
     u"Health warnings of emergency conditions. The entire population is more likely to be "
     u"affected."},
}};

// Kept out of Bands so that no number can reach it; its bound of 0 is never compared.
constexpr Band Unknown{0, u"Unknown", u"Air quality is unknown."};

const Band &BandOf(std::optional<int> value)
{
    if (!value)
        return Unknown;
    // The first match wins, which is why the bounds must ascend: 100 gives Moderate, 101 fails
    // that test and gives Unhealthy: Sensitive. Zero and negative values fall into Good.
    for (const Band &band : Bands)
        if (*value <= band.UpperBound)
            return band;
    // The last bound is the largest int, so the loop has already returned for every value.
    return Bands.back();
}

} // namespace

QString AqiValueHelper::GetAqiValueDescription(std::optional<int> value)
{
    return BandOf(value).Description.toString();
}

QString AqiValueHelper::GetAqiValueDetails(std::optional<int> value)
{
    return BandOf(value).Details.toString();
}

} // namespace Corvanel::Weather::Models::Helpers
