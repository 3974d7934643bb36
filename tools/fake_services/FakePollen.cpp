// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakePollen.h"

#include "tools/fake_services/FakeAddressSearch.h"
#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakePlace.h"
#include "tools/fake_services/FakeSeed.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace Corvanel::Tools {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

namespace {

// Builds the pollen answer as JSON. Forecast checks the key, the coordinates, the start date and
// the day count in that order and returns at the first failure. It then seeds each day from place
// and date, gives each species a bell-shaped season around its peak day times a random factor, and
// lets RiskOf grade the result. The worst grade of a day becomes its overall risk.
struct Species {
    const char *Code;
    const char *DisplayName;
    const char *Category;
    int PeakDay;      // day of year of the northern peak
    double Peak;      // grains/m³ at the peak
    double High;      // from here on the risk is "high"
};

// The position in this table is also the index of the random draw, so reordering the rows changes
// the values given out. Codes become JSON keys and must stay unique.
const Species AllSpecies[] = {
    {"alder", "Alder", "TREE", 60, 120.0, 50.0},   {"birch", "Birch", "TREE", 110, 400.0, 100.0},
    {"oak", "Oak", "TREE", 130, 250.0, 100.0},     {"grass", "Grass", "GRASS", 170, 150.0, 50.0},
    {"ragweed", "Ragweed", "WEED", 240, 80.0, 30.0}, {"mugwort", "Mugwort", "WEED", 215, 60.0, 30.0},
};

// Indexed by RiskOf and ordered from mild to severe, because the overall risk is the largest
// index.
const char *const Risks[] = {"low", "moderate", "high", "very high"};

// Tests from the top down against fractions of the species' own limit: birch with 100 is moderate
// from 25, high from 100 and very high from 200.
int RiskOf(double value, double high)
{
    if (value >= high * 2.0) return 3;
    if (value >= high) return 2;
    if (value >= high / 4.0) return 1;
    return 0;
}

FakeAnswer Error(int status, const std::string &text)
{
    return {status, Json{{"error", text}}.dump()};
}

} // namespace

FakeAnswer FakePollen::Forecast(const FakeQuery &query, const std::optional<std::string> &apiKey, sys_seconds nowUtc)
{
    if (!apiKey || apiKey->empty())
        return Error(401, "Missing API key");
    if (IsRefusedKey(*apiKey))
        return Error(403, "Invalid API key");
    std::string error;
    const auto place = FakePlace::FromQuery(query, "lat", "lon", error);
    if (!place)
        return Error(400, error);
    // The default start is the local date of the place: 23:30 UTC at an offset of 3600 already
    // begins with the next day. An empty dt keeps this default.
    sys_days first = floor<days>(FakeCalendar::ToLocal(nowUtc, place->UtcOffsetSeconds));
    if (const auto dt = QueryValue(query, "dt"); dt && !dt->empty()) {
        const auto parsed = FakeCalendar::ParseDate(*dt);
        if (!parsed)
            return Error(400, "dt must be a date in the form YYYY-MM-DD");
        first = *parsed;
    }
    int dayCount = 1;
    if (const auto text = QueryValue(query, "forecast_days")) {
        const auto value = FakePlace::ParseNumber(*text);
        // ParseNumber accepts fractions, so "3.0" passes as 3 while "2.5" is refused. Unlike dt,
        // an empty text is an error here.
        if (!value || *value != std::floor(*value) || *value < 1 || *value > 5)
            return Error(400, "forecast_days must be between 1 and 5");
        dayCount = static_cast<int>(*value);
    }

    Json data = Json::array();
    for (int d = 0; d < dayCount; ++d) {
        const sys_days day = first + days(d);
        // The seed uses the day itself and not its position in the answer, so overlapping requests
        // agree on shared days.
        const FakeSeed seed(place->Latitude, place->Longitude, "pollen|" + FakeCalendar::FormatDate(day));
        // Seasons turn round south of the equator.
        const int dayOfYear = (FakeCalendar::DayOfYear(day) + (place->Latitude < 0 ? 182 : 0)) % 365;
        Json species = Json::object();
        int overall = 0;
        for (std::size_t i = 0; i < std::size(AllSpecies); ++i) {
            const Species &s = AllSpecies[i];
            // The remainder gives the shorter way round the year: day 350 is 290 days after
            // alder's peak at 60, which becomes -75.
            const double distance = std::remainder(dayOfYear - s.PeakDay, 365.0);
            // A standard deviation of 25 days: 25 days off the peak leaves about 61 percent, 75
            // days about 1 percent.
            const double season = std::exp(-distance * distance / (2.0 * 25.0 * 25.0));
            const double value = std::round(s.Peak * season * seed.Range(0.5, 1.3, i) * 10.0) / 10.0;
            // Graded after rounding, so the risk always matches the value shown beside it.
            const int risk = RiskOf(value, s.High);
            overall = std::max(overall, risk);
            species[s.Code] = Json{{"value", value}, {"risk_level", Risks[risk]}, {"display_name", s.DisplayName},
                                   {"category", s.Category}};
        }
        data.push_back(Json{{"date", FakeCalendar::FormatDate(day)}, {"overall_risk", Risks[overall]},
                            {"species", std::move(species)}});
    }
    Json meta{{"location", {{"lat", place->Latitude}, {"lon", place->Longitude}}},
              {"units", "grains/m3"},
              {"generated_at", FakeCalendar::FormatIsoUtc(floor<seconds>(nowUtc))}};
    return {200, Json{{"meta", std::move(meta)}, {"data", std::move(data)}}.dump()};
}

} // namespace Corvanel::Tools
