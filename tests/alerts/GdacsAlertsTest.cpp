// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;
using Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
using Weather::Models::Services::WeatherAlert::Gdacs::GdacsResponse;

namespace {

using GdacsAlertsTest = AlertServiceFixture;

// Puts the answer in the third place, the one for GDACS, with the other services absent. An empty
// optional becomes a null pointer. The pointer leads into the caller's answer, which has to live
// through the construction.
CombinedWeatherAlertInformation Merged(const std::optional<GdacsResponse> &answer)
{
    return {nullptr, nullptr, answer ? &*answer : nullptr, nullptr, nullptr, nullptr, nullptr, "45.42", "-75.69"};
}

TEST_F(GdacsAlertsTest, AsksForTheCoordinateAsGiven)
{
    // An empty JSON object is already an answer: the call returns a value, although there is no
    // event list in it.
    EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetGdacsAlertsAsync("45.42", "-75.69"));
    EXPECT_EQ(OnlyAddress(), QStringLiteral("https://gdacs.test/gdacsapi/api/events/geteventlist/MAP"));
    EXPECT_EQ(OnlyQuery(), (QList<QPair<QString, QString>>{{"lat", "45.42"}, {"lon", "-75.69"}}));
    EXPECT_TRUE(ExtraHeaders().isEmpty());
    // The log keeps the coordinate unescaped; only the address is encoded. The second request
    // below shows the difference, with %2C in the query and a comma in the line.
    EXPECT_EQ(Lines(), QStringList{"Debug: Fetching GDACS alerts for (45.42, -75.69)"});

    // A decimal comma is sent as the caller wrote it (escaped as a query value).
    EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetGdacsAlertsAsync("45,42", "-75,69"));
    EXPECT_EQ(OnlyQuery(), (QList<QPair<QString, QString>>{{"lat", "45%2C42"}, {"lon", "-75%2C69"}}));
    EXPECT_EQ(Lines(), QStringList{"Debug: Fetching GDACS alerts for (45,42, -75,69)"});
}

// Every failure returns no answer and leaves one line with its own level and wording. A refused
// status and a cancelled request are warnings; a failed request and an unreadable body are errors.
TEST_F(GdacsAlertsTest, LogsItsOwnRows)
{
    // The last two bodies are valid JSON with a wrong type: eventid must be text and alertscore a
    // number. One such value fails the whole response, not just its event.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QString> cases[] = {
        {AnsweringWith(404, "{}"), "Warning: GDACS API returned NotFound for (45.42, -75.69)"},
        {Failing(HttpFailureKind::RequestFailed),
         "Error: HTTP request failed while fetching GDACS alerts for (45.42, -75.69) [exception]"},
        {Failing(HttpFailureKind::Cancelled),
         "Warning: GDACS request timed out or was cancelled for (45.42, -75.69) [exception]"},
        {AnsweringWith(200, R"({"features":[{"properties":{"eventid":1000}}]})"),
         "Error: Failed to deserialize GDACS response for (45.42, -75.69) [exception]"},
        {AnsweringWith(200, R"({"features":[{"properties":{"alertscore":"1.5"}}]})"),
         "Error: Failed to deserialize GDACS response for (45.42, -75.69) [exception]"},
    };
    for (const auto &[http, line] : cases) {
        EXPECT_FALSE(Service(http).GetGdacsAlertsAsync("45.42", "-75.69"));
        // mid(1) drops the Debug line written before the request, so exactly one further line may
        // follow.
        EXPECT_EQ(Lines().mid(1), QStringList{line});
    }
    // A body of null is no answer either, but it is not logged as a failure: only the Debug line
    // remains.
    EXPECT_FALSE(Service(AnsweringWith(200, "null")).GetGdacsAlertsAsync("45.42", "-75.69"));
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(GdacsAlertsTest, MapsEveryEventWithItsColour)
{
    // Nine entries, of which the null one and the one with null properties give no alert, so seven
    // are left. Only the first is filled in; the others vary the alert level.
    const auto answer = Service(AnsweringWith(200, R"({"count": 3, "features": [
        {"type": "Feature", "geometry": {"type": "Point", "coordinates": [-75.69, 45.42]},
         "properties": {"eventid": "1001", "eventname": "Quake near Ottawa", "eventtype": "EQ", "alertlevel": "Green",
           "alertscore": 1, "severity": "Magnitude 5.1M", "country": "Canada", "iso3": "CAN",
           "description": "Earthquake", "fromdate": "2024-05-01T10:00:00", "todate": "bad", "latitude": 45.42,
           "longitude": -75.69, "population": 1200000, "vulnerability": 0.5, "episodeid": "7",
           "icon": "https://gdacs.test/icon.png", "url": "https://gdacs.test/report"}},
        null,
        {"type": "Feature", "properties": null},
        {"properties": {"eventid": "1001", "AlertLevel": "orange"}},
        {"properties": {"alertlevel": "RED"}},
        {"properties": {"alertlevel": "Red "}},
        {"properties": {"alertlevel": "YELLOW"}},
        {"properties": {"alertlevel": ""}},
        {"properties": {"alertlevel": null}}
    ]})"))
                            .GetGdacsAlertsAsync("45.42", "-75.69");
    ASSERT_TRUE(answer);
    // The count is the number the service wrote, not the length of the list, which has nine
    // entries here.
    EXPECT_EQ(answer->Count, 3);
    const auto &event = *(*answer->Features)[0]->Properties;
    EXPECT_EQ(event.Population, 1200000);
    EXPECT_EQ(event.Vulnerability, 0.5);
    EXPECT_EQ(event.Url, QStringLiteral("https://gdacs.test/report"));
    EXPECT_EQ((*answer->Features)[0]->Geometry->Coordinates->size(), 2u);

    const auto merged = Merged(answer);
    EXPECT_EQ(merged.DataSources, QStringList{"GDACS"});
    ASSERT_EQ(merged.Alerts.size(), 7u);
    const auto &item = merged.Alerts[0];
    EXPECT_EQ(item.Source, QStringLiteral("GDACS"));
    EXPECT_EQ(item.Id, QStringLiteral("1001"));
    EXPECT_EQ(item.Headline, QStringLiteral("Quake near Ottawa"));
    EXPECT_EQ(item.Event, QStringLiteral("EQ"));
    // The event type fills both Event and Category, while the item's own EventType stays null.
    EXPECT_EQ(item.Category, QStringLiteral("EQ"));
    EXPECT_TRUE(item.EventType.isNull());
    EXPECT_EQ(item.Description, QStringLiteral("Earthquake"));
    EXPECT_EQ(item.AreaDescription, QStringLiteral("Canada"));
    // The date has no offset, so the clock reading is kept as written and is not shifted to a
    // zone. The unreadable end date just below becomes absent without costing the alert.
    EXPECT_EQ(Instant(item.Onset), QStringLiteral("2024-05-01T10:00:00Z as written"));
    EXPECT_EQ(Instant(item.Ends), QStringLiteral("none"));
    EXPECT_FALSE(item.Expires);
    EXPECT_TRUE(item.Certainty.isNull());

    QStringList severities;
    for (const auto &alert : merged.Alerts)
        severities << alert.Severity;
    // Green, orange and RED give Minor, Moderate and Severe, so case does not matter. Blanks do:
    // "Red " with its trailing space is Unknown, like YELLOW, an empty level and a null one. The
    // first event's own severity text, Magnitude 5.1M, is not used.
    EXPECT_EQ(severities,
              (QStringList{"Minor", "Moderate", "Severe", "Unknown", "Unknown", "Unknown", "Unknown"}));
    // The second alert repeats the id of the first and is still kept: the merge does not remove
    // duplicates.
    EXPECT_EQ(merged.Alerts[1].Id, QStringLiteral("1001"));
}

TEST_F(GdacsAlertsTest, EventListsWithoutEvents)
{
    // What counts for the source is whether the list has entries, not whether they give alerts.
    // Two features without properties name GDACS and still add nothing, while an absent or empty
    // list names no source.
    const std::pair<const char *, QStringList> cases[] = {
        {"{}", {}},
        {R"({"features": []})", {}},
        {R"({"features": [{"properties": null}, {"type": "Feature"}]})", {"GDACS"}},
    };
    for (const auto &[body, sources] : cases) {
        const auto answer = Service(AnsweringWith(200, body)).GetGdacsAlertsAsync("1", "2");
        ASSERT_TRUE(answer) << body;
        const auto merged = Merged(answer);
        EXPECT_EQ(merged.DataSources, sources) << body;
        EXPECT_TRUE(merged.Alerts.empty()) << body;
    }
}

} // namespace
