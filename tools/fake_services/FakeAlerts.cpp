// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeAlerts.h"

#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakePlace.h"
#include "tools/fake_services/FakeSeed.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <set>

namespace Corvanel::Tools {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

namespace {

// Shared by Meteoalarm, Nws, Bom and Dwd, which draw an index from 0 to 4. A changed length needs
// new bounds in all four.
const char *const Events[] = {"Wind", "Thunderstorm", "Snow", "Flood", "Heat"};
// Ordered from mild to grave, because Meteoalarm turns its level 1 to 4 into an index by
// subtracting one.
const char *const Severities[] = {"Minor", "Moderate", "Severe", "Extreme"};

// The empty content type means JSON, so errors have the same type as the good answers.
FakeAnswer Error(int status, const std::string &text)
{
    return {status, Json{{"error", true}, {"reason", text}}.dump(), {}};
}

// The UTC day that goes into each seed. At midnight UTC the seeds change, and with them the
// made-up alerts.
std::string Day(sys_seconds nowUtc)
{
    return FakeCalendar::FormatDate(floor<days>(nowUtc));
}

// Cuts to the full hour before adding: at 14:37, 1 gives 15:00 and -6 gives 08:00. Answers built
// only from these times therefore stay the same within the hour.
std::string Iso(sys_seconds nowUtc, int hoursFromNow)
{
    return FakeCalendar::FormatIsoUtc(floor<hours>(nowUtc) + hours(hoursFromNow));
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

// Seeds from the place, the service name and the day. The name keeps the services from sharing one
// seed for the same place.
FakeAnswer FakeAlerts::Meteoalarm(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "lat", "lon", error);
    if (!place)
        return Error(400, error);
    const FakeSeed seed(place->Latitude, place->Longitude, "meteoalarm|" + Day(nowUtc));
    // A rectangle with its edges included, not the real border. Berlin (52.5, 13.4) gives "DE",
    // Vienna (48.2, 16.4) gives "EU" because its longitude is above 15.0.
    const bool germany = place->Latitude >= 47.3 && place->Latitude <= 55.1 && place->Longitude >= 5.9 && place->Longitude <= 15.0;
    Json alerts = Json::array();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        // Drawn once and used twice, so that number and word agree: level 3 goes with "Severe".
        // The last argument numbers the draw; steps of ten keep the fields apart while there are
        // fewer than ten entries.
        const int level = seed.Integer(1, 4, 10 + i);
        const char *event = Events[seed.Integer(0, 4, 20 + i)];
        alerts.push_back(Json{{"id", "fake-meteoalarm-" + std::to_string(i + 1)},
                              {"type", "Alert"},
                              {"awareness_level", level},
                              {"awareness_type", seed.Integer(1, 13, 30 + i)},
                              {"event", event},
                              {"headline", std::string(event) + " warning"},
                              {"description", std::string(event) + " expected in the area."},
                              {"instruction", "Follow the advice of the authorities."},
                              {"onset", Iso(nowUtc, 1)},
                              {"expires", Iso(nowUtc, 13)},
                              {"effective", Iso(nowUtc, 0)},
                              {"severity", Severities[level - 1]},
                              {"certainty", "Likely"},
                              {"urgency", "Expected"},
                              {"sender_name", "Fake national weather service"},
                              {"area", "Area around " + Fixed(place->Latitude) + ", " + Fixed(place->Longitude)}});
    }
    return {200,
            Json{{"latitude", place->Latitude}, {"longitude", place->Longitude}, {"country", germany ? "DE" : "EU"},
                 {"alerts", std::move(alerts)}}
                .dump(),
            {}};
}

// The coordinates come as one value, "lat,lon", and are split here so that the same place check as
// elsewhere can judge them.
FakeAnswer FakeAlerts::Nws(const FakeQuery &query, sys_seconds nowUtc)
{
    const auto point = QueryValue(query, "point");
    // Without the parameter this is npos too, so a missing point and one without a comma share the
    // error below, and `point` is not read when empty.
    const auto comma = point ? point->find(',') : std::string::npos;
    if (comma == std::string::npos)
        return Error(400, "Parameter 'point' must be latitude,longitude.");
    std::string error;
    // The split is at the first comma, so "1,2,3" passes "2,3" on as the longitude.
    const auto place = FakePlace::FromQuery({{"lat", point->substr(0, comma)}, {"lon", point->substr(comma + 1)}},
                                            "lat", "lon", error);
    if (!place)
        return Error(400, error);
    const FakeSeed seed(place->Latitude, place->Longitude, "nws|" + Day(nowUtc));
    Json features = Json::array();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        const char *event = Events[seed.Integer(0, 4, 20 + i)];
        // The id appears on the feature and again in its properties, so it is drawn once.
        const std::string id = "urn:oid:fake.nws." + std::to_string(seed.Integer(100000, 999999, 40 + i));
        // The message expires 8 hours from the current hour, but the event ends after 20. Clients
        // have to keep the two times apart.
        Json properties{{"id", id},
                        {"areaDesc", "Fake County"},
                        {"geocode", {{"SAME", Json::array({"000001"})}, {"UGC", Json::array({"XXZ001"})}}},
                        {"affectedZones", Json::array({"https://nws.invalid/zones/forecast/XXZ001"})},
                        {"sent", Iso(nowUtc, 0)},
                        {"effective", Iso(nowUtc, 0)},
                        {"onset", Iso(nowUtc, 2)},
                        {"expires", Iso(nowUtc, 8)},
                        {"ends", Iso(nowUtc, 20)},
                        {"status", "Actual"},
                        {"messageType", "Alert"},
                        {"category", "Met"},
                        {"severity", Severities[seed.Integer(0, 3, 10 + i)]},
                        {"certainty", "Likely"},
                        {"urgency", "Expected"},
                        {"event", std::string(event) + " Warning"},
                        {"sender", "w-nws.webmaster@noaa.invalid"},
                        {"senderName", "Fake Weather Forecast Office"},
                        {"headline", std::string(event) + " Warning issued for Fake County"},
                        {"description", std::string(event) + " expected."},
                        {"instruction", "Stay informed."},
                        {"response", "Prepare"},
                        {"parameters", {{"NWSheadline", Json::array({std::string(event) + " WARNING IN EFFECT"})}}}};
        features.push_back(Json{{"id", id}, {"type", "Feature"}, {"properties", std::move(properties)}});
    }
    return {200,
            Json{{"type", "FeatureCollection"},
                 {"features", std::move(features)},
                 {"title", "Current watches, warnings, and advisories"},
                 {"updated", Iso(nowUtc, 0)}}
                .dump(),
            {}};
}

// Places the events near the asked point instead of on it, up to 2° away in latitude and
// longitude.
FakeAnswer FakeAlerts::Gdacs(const FakeQuery &query, sys_seconds nowUtc)
{
    std::string error;
    const auto place = FakePlace::FromQuery(query, "lat", "lon", error);
    if (!place)
        return Error(400, error);
    const FakeSeed seed(place->Latitude, place->Longitude, "gdacs|" + Day(nowUtc));
    const char *const types[] = {"EQ", "TC", "FL"};
    const char *const levels[] = {"Green", "Orange", "Red"};
    Json features = Json::array();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        // Computed once per event, because the description, the properties and the geometry all
        // have to name the same point.
        const double latitude = place->Latitude + seed.Range(-2.0, 2.0, 10 + i);
        const double longitude = place->Longitude + seed.Range(-2.0, 2.0, 20 + i);
        const std::string id = std::to_string(seed.Integer(1000000, 9999999, 30 + i));
        const char *type = types[seed.Integer(0, 2, 40 + i)];
        // The score is a whole number from 0 to 30 divided by 10.0, so 17 gives 1.7; dividing by
        // an integer would drop the decimal. It is drawn apart from the alert level, so the two
        // need not match.
        Json properties{{"eventid", id},
                        {"eventname", std::string("Fake event ") + type},
                        {"eventtype", type},
                        {"alertlevel", levels[seed.Integer(0, 2, 50 + i)]},
                        {"alertscore", seed.Integer(0, 30, 60 + i) / 10.0},
                        {"severity", "Magnitude 5.1M, Depth:10km"},
                        {"country", "Fakeland"},
                        {"iso3", "XFK"},
                        {"description", std::string("Fake event ") + type + " near " + Fixed(latitude) + ", " + Fixed(longitude)},
                        {"fromdate", Iso(nowUtc, -6)},
                        {"todate", Iso(nowUtc, 0)},
                        {"latitude", latitude},
                        {"longitude", longitude},
                        {"population", seed.Integer(0, 2000000, 70 + i)},
                        {"vulnerability", seed.Range(0.0, 1.0, 80 + i)},
                        {"episodeid", std::to_string(i + 1)},
                        {"icon", "https://gdacs.invalid/icon.png"},
                        {"url", "https://gdacs.invalid/report/" + id}};
        // GeoJSON puts the longitude first, the reverse of the order used in the description text.
        features.push_back(Json{{"type", "Feature"},
                                {"properties", std::move(properties)},
                                {"geometry", {{"type", "Point"}, {"coordinates", Json::array({longitude, latitude})}}}});
    }
    return {200, Json{{"type", "FeatureCollection"}, {"features", std::move(features)}}.dump(), {}};
}

// Works from a state code alone, so everyone asking for one state on one day gets the same
// warnings.
FakeAnswer FakeAlerts::Bom(const std::string &stateCode, const std::string &fileCode, sys_seconds nowUtc)
{
    static const std::set<std::string> states{"act", "nsw", "nt", "qld", "sa", "tas", "vic", "wa"};
    // Both codes of the path must be equal and known. The comparison is exact, so "NSW" gets 404
    // as well.
    if (stateCode != fileCode || !states.count(stateCode))
        return Error(404, "No such warnings file");
    const FakeSeed seed("bom|" + stateCode + "|" + Day(nowUtc));
    const char *const levels[] = {"minor", "moderate", "severe", "extreme"};
    Json warnings = Json::array();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        const char *event = Events[seed.Integer(0, 4, 20 + i)];
        warnings.push_back(Json{{"id", stateCode + "-fake-" + std::to_string(i + 1)},
                                {"type", "weather_warning"},
                                {"phase", "new"},
                                {"title", std::string(event) + " warning for " + stateCode},
                                {"short_title", std::string(event) + " warning"},
                                {"issue_time", Iso(nowUtc, 0)},
                                {"expiry_time", Iso(nowUtc, 12)},
                                {"state", stateCode},
                                {"warning_level", levels[seed.Integer(0, 3, 10 + i)]},
                                {"areas", Json::array({"Fake district"})},
                                {"location_ids", Json::array({stateCode + "_pt001"})},
                                {"description", std::string(event) + " expected."},
                                {"product_id", "IDFAKE" + std::to_string(i + 1)},
                                {"url", "http://bom.invalid/" + stateCode}});
    }
    Json metadata{{"response_timestamp", Iso(nowUtc, 0)},
                  {"issue_time", Iso(nowUtc, 0)},
                  {"copyright", "Fake data"},
                  {"id", stateCode}};
    return {200, Json{{"metadata", std::move(metadata)}, {"warnings", std::move(warnings)}}.dump(), {}};
}

// Puts small earthquakes around the asked point, inside the asked radius. The parameters are
// checked in the order format, place, radius, and the first bad one decides the message.
FakeAnswer FakeAlerts::Emsc(const FakeQuery &query, sys_seconds nowUtc)
{
    // A missing format is an empty optional, which is unequal to "json" and so is refused too.
    if (QueryValue(query, "format") != "json")
        return Error(400, "format must be json");
    std::string error;
    const auto place = FakePlace::FromQuery(query, "latitude", "longitude", error);
    if (!place)
        return Error(400, error);
    // Used when maxradiuskm is left out. A value that is given but is not a number, or is not
    // above zero, is refused and does not fall back to this.
    double radius = 500;
    if (const auto text = QueryValue(query, "maxradiuskm")) {
        const auto value = FakePlace::ParseNumber(*text);
        if (!value || *value <= 0)
            return Error(400, "maxradiuskm must be a positive number");
        radius = *value;
    }
    const FakeSeed seed(place->Latitude, place->Longitude, "emsc|" + Day(nowUtc));
    Json features = Json::array();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        // A point within the radius (about 111 km per degree).
        const double distance = radius * seed.Range(0.1, 0.9, 10 + i) / 111.0;
        const double bearing = seed.Range(0.0, 2.0 * std::numbers::pi, 20 + i);
        // Near a pole the sum could pass 90°, which is no latitude.
        const double latitude = std::clamp(place->Latitude + distance * std::cos(bearing), -90.0, 90.0);
        // Brings the longitude back to -180 to 180 across the date line: 179 + 3 = 182 becomes
        // -178.
        const double longitude = std::remainder(place->Longitude + distance * std::sin(bearing), 360.0);
        const double depth = std::round(seed.Range(2.0, 60.0, 30 + i));
        const std::string id = "20260101_fake" + std::to_string(i + 1);
        // The magnitude is rounded to one decimal: 4.37 becomes 43.7, then 44, then 4.4. The event
        // time lies 5 to 600 minutes back and keeps its seconds, so this answer changes between
        // requests even within an hour.
        Json properties{{"mag", std::round(seed.Range(2.0, 6.5, 40 + i) * 10.0) / 10.0},
                        {"magType", "ml"},
                        {"time", FakeCalendar::FormatIsoUtc(floor<seconds>(nowUtc) - minutes(seed.Integer(5, 600, 50 + i)))},
                        {"lastupdate", Iso(nowUtc, 0)},
                        {"flynn_region", "FAKE REGION"},
                        {"depth", depth},
                        {"evtype", "ke"},
                        {"auth", "FAKE"},
                        {"unid", id}};
        // The third coordinate is a height, so the depth is negative here and positive in the
        // properties.
        features.push_back(Json{{"type", "Feature"},
                                {"id", id},
                                {"properties", std::move(properties)},
                                {"geometry", {{"type", "Point"}, {"coordinates", Json::array({longitude, latitude, -depth})}}}});
    }
    return {200, Json{{"type", "FeatureCollection"}, {"features", std::move(features)}}.dump(), {}};
}

// Takes no place: the seed holds only the service name and the day, so all callers get the same
// warnings.
FakeAnswer FakeAlerts::Dwd(sys_seconds nowUtc)
{
    const FakeSeed seed("dwd|" + Day(nowUtc));
    // Milliseconds since 1970, counted from the current full hour. At 00:30 on the first day of
    // 1970, millis(1) would be 3600000.
    const auto millis = [&](int hoursFromNow) {
        return duration_cast<milliseconds>((floor<hours>(nowUtc) + hours(hoursFromNow)).time_since_epoch()).count();
    };
    Json warnings = Json::object();
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        const char *event = Events[seed.Integer(0, 4, 20 + i)];
        Json warning{{"start", millis(1)},
                     {"end", millis(13)},
                     {"event", event},
                     {"headline", std::string("Official warning of ") + event},
                     {"description", std::string(event) + " expected."},
                     {"instruction", ""},
                     {"level", seed.Integer(1, 4, 10 + i)},
                     {"type", seed.Integer(0, 10, 30 + i)},
                     {"altitudeStart", nullptr},
                     {"altitudeEnd", nullptr},
                     {"stateShort", "BE"},
                     {"regionName", "Fake district " + std::to_string(i + 1)}};
        // Each warning needs its own key, 111000000 and then 111000001, or the second would
        // overwrite the first. Its value is an object with the single key "0", not an array.
        warnings[std::to_string(111000000 + i)] = Json{{"0", std::move(warning)}};
    }
    return {200,
            Json{{"time", millis(0)}, {"warnings", std::move(warnings)}, {"vorabInformation", Json::object()}}.dump(),
            {}};
}

} // namespace Corvanel::Tools
