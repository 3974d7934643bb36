// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeAddressSearch.h"

#include "tools/fake_services/FakeGazetteer.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Corvanel::Tools {

using Json = nlohmann::ordered_json;

namespace {

// Fixed seven decimals, as text: 51.5072 becomes "51.5072000". Search sends coordinates as JSON
// strings, while Geocode sends numbers.
std::string Degrees(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", value);
    return text;
}

// Works byte by byte, which suits the ASCII country codes passed here. The cast matters because
// toupper is undefined for negative char values.
std::string Upper(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool IsRefusedKey(const std::string &key)
{
    // Too short to hold the prefix, so "ba" and the empty key are not refused here. Callers that
    // need a key test for emptiness themselves.
    if (key.size() < 3)
        return false;
    std::string head = key.substr(0, 3);
    for (char &c : head)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head == "bad";
}

// Turns each gazetteer match into one hit. Only a missing "q" gives 400; an empty one is still
// looked up, and no match gives 200 with an empty array.
FakeAnswer FakeAddressSearch::Search(const FakeQuery &query)
{
    const auto text = QueryValue(query, "q");
    if (!text)
        return {400, Json{{"error", {{"code", 400}, {"message", "Nothing to search for."}}}}.dump()};
    Json hits = Json::array();
    for (const FakeAddress &a : FakeGazetteer::Find(*text, QueryValue(query, "countrycodes").value_or("")) ) {
        // The first key is the place's kind, so a city yields {"city": name}. The region code
        // joins two parts: "ca" and "ON" give "CA-ON".
        Json address{{a.Kind, a.Name}, {"county", a.County}, {"state", a.State}, {"ISO3166-2-lvl4", Upper(a.CountryCode) + "-" + a.StateCode},
                     {"postcode", a.Postcode}, {"country", a.Country}, {"country_code", a.CountryCode}};
        Json hit{{"place_id", a.PlaceId},
                 {"licence", "Data © OpenStreetMap contributors, ODbL 1.0. http://osm.org/copyright"},
                 {"osm_type", "relation"},
                 {"osm_id", a.PlaceId / 37},
                 {"lat", Degrees(a.Latitude)},
                 {"lon", Degrees(a.Longitude)},
                 {"class", "boundary"},
                 {"type", "administrative"},
                 {"place_rank", a.Kind == "city" ? 16 : 19},
                 {"importance", a.Importance},
                 {"addresstype", a.Kind},
                 {"name", a.Name},
                 {"display_name", a.Name + ", " + a.County + ", " + a.State + ", " + a.Postcode + ", " + a.Country}};
        // The address block is attached only for addressdetails=1; leaving the parameter out
        // counts as "0".
        if (QueryValue(query, "addressdetails").value_or("0") == "1")
            hit["address"] = std::move(address);
        // The order is south, north, west, east, each 0.1° from the centre: latitude 51.5 gives
        // 51.4 and 51.6 first.
        hit["boundingbox"] = Json::array({Degrees(a.Latitude - 0.1), Degrees(a.Latitude + 0.1), Degrees(a.Longitude - 0.1),
                                          Degrees(a.Longitude + 0.1)});
        hits.push_back(std::move(hit));
    }
    return {200, hits.dump()};
}

// The key is checked before the text, so a request that lacks both gets 403, not 422. Unlike
// Search, an empty "q" is an error here.
FakeAnswer FakeAddressSearch::Geocode(const FakeQuery &query)
{
    const auto key = QueryValue(query, "api_key");
    if (!key || key->empty() || IsRefusedKey(*key))
        return {403, Json{{"error", "Invalid API key"}}.dump()};
    const auto text = QueryValue(query, "q");
    if (!text || text->empty())
        return {422, Json{{"error", "Could not geocode address. Postal code or city required."}}.dump()};
    const std::string country = QueryValue(query, "country").value_or("");
    // The service takes country names and codes; map the usual ones to a search region.
    const std::string lowered = [&] {
        std::string s = country;
        for (char &c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    // Everything except "canada" and "ca" searches the "us" region, an empty or unknown country
    // included. "Canada" matches because the text was lowered first.
    const std::string region = lowered == "canada" || lowered == "ca" ? "ca" : "us";

    Json results = Json::array();
    Json inputComponents{{"country", Upper(region)}};
    for (const FakeAddress &a : FakeGazetteer::Find(*text, region)) {
        const std::string line = a.Name + ", " + a.StateCode + " " + a.Postcode;
        // Coordinates are rounded to six decimals: 43.65321789 becomes 43.653218. Cities get
        // accuracy 1.0, other kinds 0.8.
        results.push_back(Json{{"address_components", {{"city", a.Name}, {"county", a.County}, {"state", a.StateCode},
                                                       {"zip", a.Postcode}, {"country", Upper(a.CountryCode)}}},
                               {"address_lines", Json::array({"", line, Upper(a.CountryCode)})},
                               {"formatted_address", line},
                               {"location", {{"lat", std::round(a.Latitude * 1e6) / 1e6}, {"lng", std::round(a.Longitude * 1e6) / 1e6}}},
                               {"accuracy", a.Kind == "city" ? 1.0 : 0.8},
                               {"accuracy_type", "place"},
                               {"source", "Fake Gazetteer"}});
    }
    // The input part repeats the searched text and the region used, not the country as the caller
    // wrote it. Without a match "results" stays an empty array and the status is still 200.
    Json answer{{"input", {{"address_components", inputComponents}, {"formatted_address", *text}}},
                {"results", std::move(results)}};
    return {200, answer.dump()};
}

} // namespace Corvanel::Tools
