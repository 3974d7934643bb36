// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvanel::Tools {

// One made-up place found for a search text.
struct FakeAddress {
    std::string Kind;        // "city", "town" or "village": which address part names it
    std::string Name;
    std::string County;
    std::string State;
    std::string StateCode;
    std::string Postcode;
    std::string Country;
    std::string CountryCode; // lower case, "us"
    double Latitude = 0;
    double Longitude = 0;
    std::int64_t PlaceId = 0;
    double Importance = 0;
};

// Repeatable places for an address search: the text before the first comma names the place,
// a state or province after it ("Los Angeles, CA") picks the region of the first hit. An
// empty text, or one that starts with "nowhere", finds nothing.
class FakeGazetteer {
public:
    static std::vector<FakeAddress> Find(const std::string &query, const std::string &countryCode);
};

} // namespace Corvanel::Tools
