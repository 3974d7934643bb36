// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeGazetteer.h"

#include "tools/fake_services/FakeSeed.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace Corvanel::Tools {

namespace {

// Makes up address hits for a search text from a seed built on the lowercased name and the
// country, with no stored list of places. Find splits the query at its first comma, keeps the
// regions of the wanted country, matches the rest against a region's name or code, and fills one
// to three addresses. Only the US and Canada have region rows; other countries get numbered
// regions and coordinates drawn from a wide range.
struct Region {
    const char *Country;
    const char *Name;
    const char *Code;
    double Latitude;
    double Longitude;
};

const Region Regions[] = {
    {"us", "California", "CA", 36.8, -119.4}, {"us", "Texas", "TX", 31.0, -99.9},
    {"us", "New York", "NY", 42.9, -75.5},    {"us", "Illinois", "IL", 40.0, -89.2},
    {"us", "Washington", "WA", 47.4, -120.5}, {"us", "Florida", "FL", 28.6, -82.4},
    {"us", "Colorado", "CO", 39.0, -105.5},   {"us", "Georgia", "GA", 32.7, -83.4},
    {"ca", "Ontario", "ON", 45.5, -79.5},     {"ca", "Quebec", "QC", 46.8, -71.2},
    {"ca", "British Columbia", "BC", 49.3, -123.1}, {"ca", "Alberta", "AB", 51.0, -114.0},
    {"ca", "Manitoba", "MB", 49.9, -97.1},    {"ca", "Nova Scotia", "NS", 44.6, -63.6},
};

std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // A non-blank character is known to exist here, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string CountryName(const std::string &code)
{
    if (code == "us") return "United States";
    if (code == "ca") return "Canada";
    std::string upper = code;
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string Postcode(const std::string &country, const FakeSeed &seed)
{
    char text[48];
    if (country == "ca") {
        // The index bounds 0 to 17 cover these 18 letters; change both together.
        const char *letters = "ABCEGHJKLMNPRSTVXY";
        std::snprintf(text, sizeof text, "%c%d%c %d%c%d", letters[seed.Integer(0, 17, 20)], seed.Integer(0, 9, 21),
                      letters[seed.Integer(0, 17, 22)], seed.Integer(0, 9, 23), letters[seed.Integer(0, 17, 24)],
                      seed.Integer(0, 9, 25));
    } else {
        // Padding keeps five digits, so 1001 becomes "01001". Countries other than Canada all use
        // this form.
        std::snprintf(text, sizeof text, "%05d", seed.Integer(1001, 99950, 20));
    }
    return text;
}

} // namespace

std::vector<FakeAddress> FakeGazetteer::Find(const std::string &query, const std::string &countryCode)
{
    const std::string text = Trim(query);
    if (text.empty() || Lower(text).rfind("nowhere", 0) == 0)
        return {};
    const auto comma = text.find(',');
    const std::string name = Trim(text.substr(0, comma));
    const std::string hint = comma == std::string::npos ? std::string() : Lower(Trim(text.substr(comma + 1)));
    // Only the first code of a list counts, so "CA,US" searches in "ca".
    std::string country = Lower(Trim(countryCode.substr(0, countryCode.find(','))));
    if (country.empty())
        country = "us";

    std::vector<const Region *> regions;
    for (const Region &r : Regions)
        if (country == r.Country)
            regions.push_back(&r);
    // A hint that matches no region of the chosen country leaves this null, and the search goes on
    // as if there were no hint.
    const Region *hinted = nullptr;
    for (const Region *r : regions)
        if (!hint.empty() && (hint == Lower(r->Code) || hint == Lower(r->Name)))
            hinted = r;

    // The hint is not part of the seed text, so adding a state to a query leaves the seed
    // unchanged.
    const FakeSeed seed("place|" + Lower(name) + "|" + country);
    // The upper bound of 3 matches the length of Kinds, which is indexed by hit number.
    const int count = hinted ? 1 : seed.Integer(1, 3, 0);
    static const char *const Kinds[] = {"city", "town", "village"};
    std::vector<FakeAddress> found;
    for (int i = 0; i < count; ++i) {
        const FakeSeed hit = seed.Derive(i);
        FakeAddress a;
        a.Kind = Kinds[i];
        // A query such as ", TX" is not empty but has no name before the comma, so it gets this
        // default.
        a.Name = name.empty() ? "Springfield" : name;
        a.CountryCode = country;
        a.Country = CountryName(country);
        if (!regions.empty()) {
            const Region *r = i == 0 && hinted ? hinted : regions[static_cast<std::size_t>(hit.Integer(0, static_cast<int>(regions.size()) - 1, 1))];
            a.State = r->Name;
            a.StateCode = r->Code;
            a.Latitude = r->Latitude + hit.Range(-1.5, 1.5, 2);
            a.Longitude = r->Longitude + hit.Range(-1.5, 1.5, 3);
        } else {
            // Both draws take the same arguments, so "Region 4" goes with "R4".
            a.State = "Region " + std::to_string(hit.Integer(1, 9, 1));
            a.StateCode = "R" + std::to_string(hit.Integer(1, 9, 1));
            a.Latitude = hit.Range(-45.0, 60.0, 2);
            a.Longitude = hit.Range(-170.0, 170.0, 3);
        }
        a.Latitude = std::round(a.Latitude * 1e7) / 1e7;
        a.Longitude = std::round(a.Longitude * 1e7) / 1e7;
        a.County = a.Name + " County";
        a.Postcode = Postcode(country, hit);
        a.PlaceId = static_cast<std::int64_t>(hit.Integer(100000, 400000000, 4));
        // The step of 0.15 is larger than the random part of at most 0.1, so later hits rank
        // lower: 0.65 to 0.75 for the first, 0.50 to 0.60 for the second.
        a.Importance = std::round((0.75 - 0.15 * i - hit.Range(0.0, 0.1, 5)) * 1e6) / 1e6;
        found.push_back(std::move(a));
    }
    return found;
}

} // namespace Corvanel::Tools
