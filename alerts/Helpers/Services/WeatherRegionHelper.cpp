// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/WeatherRegionHelper.h"

#include <array>

namespace Corvanel::Weather::Helpers::Services {
namespace {

// A latitude and longitude range in degrees, both bounds included.
struct Box
{
    double MinLatitude, MaxLatitude, MinLongitude, MaxLongitude;

    // NaN fails every comparison, and an infinite value is beyond every bound.
    bool Contains(double latitude, double longitude) const
    {
        return latitude >= MinLatitude && latitude <= MaxLatitude && longitude >= MinLongitude
            && longitude <= MaxLongitude;
    }
};

template <class T>
struct Area
{
    T Result;
    Box Bounds;
};

// The tables are tested in order and overlap on purpose: the Canada box comes first and also
// covers the northern contiguous states (Seattle, Chicago) and the Alaska panhandle.
constexpr std::array<Area<WeatherRegion>, 6> Regions{{
    {WeatherRegion::Canada, {41.7, 84.0, -141.0, -52.0}},
    {WeatherRegion::UnitedStates, {24.0, 49.5, -125.0, -66.0}},   // contiguous states
    {WeatherRegion::UnitedStates, {18.0, 23.0, -161.0, -154.0}},  // Hawaii
    {WeatherRegion::UnitedStates, {51.0, 72.0, -169.0, -129.0}},  // Alaska
    {WeatherRegion::Europe, {35.0, 72.0, -25.0, 45.0}},
    {WeatherRegion::Australia, {-44.0, -10.0, 113.0, 154.0}},
}};

// Quebec before Ontario, so Ottawa reads as "qc"; Manitoba before Nunavut.
constexpr std::array<Area<const char16_t *>, 13> Provinces{{
    {u"pe", {45.5, 47.5, -64.5, -61.5}},
    {u"nb", {44.5, 48.0, -69.0, -63.7}},
    {u"ns", {43.0, 47.0, -66.5, -59.5}},
    {u"nl", {46.5, 61.0, -67.5, -52.5}},
    {u"qc", {45.0, 63.0, -79.5, -57.0}},
    {u"on", {41.0, 57.0, -95.5, -74.0}},
    {u"mb", {49.0, 60.0, -102.0, -88.5}},
    {u"sk", {49.0, 60.0, -110.0, -101.0}},
    {u"ab", {49.0, 60.0, -120.0, -109.5}},
    {u"bc", {48.0, 60.0, -139.0, -114.0}},
    {u"yt", {60.0, 70.0, -141.0, -123.0}},
    {u"nt", {60.0, 78.0, -136.0, -101.5}},
    {u"nu", {60.0, 84.0, -110.0, -61.0}},
}};

// The capital territory inside New South Wales comes first, Victoria before New South Wales.
constexpr std::array<Area<const char16_t *>, 8> States{{
    {u"act", {-35.9, -35.1, 148.7, 149.4}},
    {u"tas", {-44.0, -39.5, 144.0, 149.0}},
    {u"vic", {-39.5, -33.5, 140.5, 150.0}},
    {u"nsw", {-37.5, -28.0, 141.0, 154.0}},
    {u"qld", {-29.0, -10.0, 138.0, 154.0}},
    {u"sa", {-38.0, -26.0, 129.0, 141.0}},
    {u"nt", {-26.0, -11.0, 129.0, 138.0}},
    {u"wa", {-35.0, -14.0, 113.0, 129.0}},
}};

constexpr Box GermanyBounds{47.3, 55.1, 5.9, 15.0};

template <class T, std::size_t N>
const Area<T> *FirstContaining(const std::array<Area<T>, N> &table, double latitude, double longitude)
{
    for (const auto &area : table)
        if (area.Bounds.Contains(latitude, longitude))
            return &area;
    return nullptr;
}

template <std::size_t N>
QString CodeAt(const std::array<Area<const char16_t *>, N> &table, double latitude, double longitude)
{
    const auto *area = FirstContaining(table, latitude, longitude);
    return area ? QString::fromUtf16(area->Result) : QString();
}

} // namespace

WeatherRegion WeatherRegionHelper::DetermineRegion(double latitude, double longitude)
{
    const auto *area = FirstContaining(Regions, latitude, longitude);
    return area ? area->Result : WeatherRegion::Other;
}

bool WeatherRegionHelper::IsInGermany(double latitude, double longitude)
{
    // The box less its south-western corner (France and Switzerland); these two bounds are strict.
    return GermanyBounds.Contains(latitude, longitude) && (latitude > 48.0 || longitude > 8.7);
}

QString WeatherRegionHelper::DetermineCanadianProvince(double latitude, double longitude)
{
    return CodeAt(Provinces, latitude, longitude);
}

QString WeatherRegionHelper::DetermineAustralianState(double latitude, double longitude)
{
    return CodeAt(States, latitude, longitude);
}

} // namespace Corvanel::Weather::Helpers::Services
