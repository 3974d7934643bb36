// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;
using Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
using Weather::Models::Services::WeatherAlert::Nws::NwsAlertsResponse;

namespace {

using NwsAlertsTest = AlertServiceFixture;

// The answer goes in the second place, which belongs to NWS; an empty optional is passed as null.
// The answer must stay alive while the record is built from it.
CombinedWeatherAlertInformation Merged(const std::optional<NwsAlertsResponse> &answer)
{
    return {nullptr, answer ? &*answer : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "40.7128", "-74.0060"};
}

TEST_F(NwsAlertsTest, AsksForThePointDigitForDigitWithoutAnAcceptHeader)
{
    // The coordinates travel as text, so the final zero of -74.0060 survives. Going through a
    // number would turn it into -74.006 and change the query.
    EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetNwsAlertsAsync("40.7128", "-74.0060"));
    EXPECT_EQ(OnlyAddress(), QStringLiteral("https://nws.test/alerts/active"));
    // Unlike the other services, this one takes a single key with both values, latitude first,
    // joined by a comma that is not escaped.
    EXPECT_EQ(OnlyQuery(), (QList<QPair<QString, QString>>{{"point", "40.7128,-74.0060"}}));
    EXPECT_TRUE(ExtraHeaders().isEmpty());
    EXPECT_EQ(Lines(), QStringList{"Debug: Fetching NWS alerts for (40.7128, -74.0060)"});

    // A text that is not a plain number cannot reach another key.
    EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetNwsAlertsAsync("1&x=2", "3"));
    // Each value is escaped before the two are joined: & becomes %26 and = becomes %3D. The query
    // therefore still has the one key point and no second key x.
    EXPECT_EQ(OnlyQuery(), (QList<QPair<QString, QString>>{{"point", "1%26x%3D2,3"}}));
}

// Runs the failures through the NWS wording. Each must return no answer and write one line after
// the Debug line.
TEST_F(NwsAlertsTest, LogsItsOwnRows)
{
    // The last row is a web page sent with status 200: the status alone does not make an answer,
    // and the body fails as unreadable JSON.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QString> cases[] = {
        {AnsweringWith(404, "{}"), "Warning: NWS API returned NotFound for (40.7128, -74.0060)"},
        {Failing(HttpFailureKind::RequestFailed),
         "Error: HTTP request failed while fetching NWS alerts for (40.7128, -74.0060) [exception]"},
        {Failing(HttpFailureKind::TimedOut),
         "Warning: NWS request timed out or was cancelled for (40.7128, -74.0060) [exception]"},
        {AnsweringWith(200, "<!DOCTYPE html><html></html>"),
         "Error: Failed to deserialize NWS response for (40.7128, -74.0060) [exception]"},
    };
    for (const auto &[http, line] : cases) {
        EXPECT_FALSE(Service(http).GetNwsAlertsAsync("40.7128", "-74.0060"));
        EXPECT_EQ(Lines().mid(1), QStringList{line});
    }
    // The JSON value null is read without an error but holds no answer, so nothing is logged
    // beyond the request itself.
    EXPECT_FALSE(Service(AnsweringWith(200, "null")).GetNwsAlertsAsync("40.7128", "-74.0060"));
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(NwsAlertsTest, ReadsTheWholeFeatureAndMapsItsProperties)
{
    // One full feature, then a null, a feature without properties and one with little in it. The
    // key case is mixed (AreaDesc, same, UGC), and @context is an array holding both a text and an
    // object, so it cannot be read as plain text.
    const auto answer = Service(AnsweringWith(200, R"({
        "@context": ["https://geojson.org/geojson-ld/geojson-context.jsonld", {"@version": "1.1"}],
        "type": "FeatureCollection", "title": "Current watches", "updated": "2024-05-01T10:00:00+00:00",
        "features": [
          {"id": "https://nws.test/alerts/feature-1", "type": "Feature", "properties": {
             "id": "urn:oid:1", "AreaDesc": "Kings, NY", "geocode": {"same": ["036047"], "UGC": ["NYZ075"]},
             "affectedZones": ["https://nws.test/zones/NYZ075"], "sent": "2024-05-01T10:00:00-04:00",
             "effective": "2024-05-01T10:00:00-04:00", "onset": "", "expires": "2024-05-01T18:00:00-04:00",
             "ends": "soon", "status": "Actual", "messageType": "Alert", "category": "Met",
             "severity": "Severe", "certainty": "Observed", "urgency": "Immediate", "event": "Flood Warning",
             "sender": "w-nws.webmaster@noaa.gov", "senderName": "NWS New York NY", "headline": "Flood warning",
             "description": "Water rising", "instruction": "Move to higher ground", "response": "Avoid",
             "parameters": {"VTEC": ["/O.NEW/"], "NWSheadline": null}}},
          null,
          {"id": "no-properties", "type": "Feature"},
          {"properties": {"id": "urn:oid:2", "event": "Heat Advisory"}}
        ]})"))
                            .GetNwsAlertsAsync("40.7128", "-74.0060");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Title, QStringLiteral("Current watches"));
    EXPECT_TRUE(answer->Context.IsArray());
    // Three steps may each be absent: the list, the feature and its properties. The fixed body
    // above provides all of them for the first feature.
    const auto &properties = *(*answer->Features)[0]->Properties;
    ASSERT_TRUE(properties.Geocode);
    // Zone codes are kept as text, which preserves the leading zero of 036047.
    EXPECT_EQ(properties.Geocode->Same, std::vector<QString>{"036047"});
    EXPECT_EQ(properties.Geocode->Ugc, std::vector<QString>{"NYZ075"});
    EXPECT_EQ(properties.Sender, QStringLiteral("w-nws.webmaster@noaa.gov"));
    ASSERT_TRUE(properties.Parameters);
    // The parameter whose value is null still counts, so there are two. Stopping here on another
    // size also guards the lookups below, which dereference what Find returns.
    ASSERT_EQ(properties.Parameters->Size(), 2u);
    EXPECT_EQ(*properties.Parameters->Find("VTEC"), std::vector<QString>{"/O.NEW/"});
    // The key is present but its value is empty, which is different from a key that was not sent.
    EXPECT_FALSE(*properties.Parameters->Find("NWSheadline"));

    const auto merged = Merged(answer);
    EXPECT_EQ(merged.DataSources, QStringList{"NWS"});
    ASSERT_EQ(merged.Alerts.size(), 2u); // the null entry and the feature without properties are skipped
    const auto &item = merged.Alerts[0];
    EXPECT_EQ(item.Source, QStringLiteral("NWS"));
    // The id is the one inside the properties. The feature around them has its own id, an address,
    // which is not used.
    EXPECT_EQ(item.Id, QStringLiteral("urn:oid:1"));
    EXPECT_EQ(item.AreaDescription, QStringLiteral("Kings, NY"));
    EXPECT_EQ(item.Severity, QStringLiteral("Severe"));
    EXPECT_EQ(item.Certainty, QStringLiteral("Observed"));
    EXPECT_EQ(item.Urgency, QStringLiteral("Immediate"));
    EXPECT_EQ(item.Event, QStringLiteral("Flood Warning"));
    EXPECT_EQ(item.Headline, QStringLiteral("Flood warning"));
    EXPECT_EQ(item.Description, QStringLiteral("Water rising"));
    EXPECT_EQ(item.Instruction, QStringLiteral("Move to higher ground"));
    EXPECT_TRUE(item.Instructions.empty());
    EXPECT_EQ(item.SenderName, QStringLiteral("NWS New York NY"));
    EXPECT_EQ(item.Status, QStringLiteral("Actual"));
    EXPECT_EQ(item.MessageType, QStringLiteral("Alert"));
    EXPECT_EQ(item.Category, QStringLiteral("Met"));
    // 10:00 at -04:00 is 10 + 4 = 14:00 UTC. In the same way the expiry of 18:00 becomes 22:00
    // UTC.
    EXPECT_EQ(Instant(item.Sent), QStringLiteral("2024-05-01T14:00:00Z local"));
    EXPECT_EQ(Instant(item.Effective), QStringLiteral("2024-05-01T14:00:00Z local"));
    EXPECT_EQ(Instant(item.Expires), QStringLiteral("2024-05-01T22:00:00Z local"));
    // The onset was an empty text and the end was "soon". Both become absent times, and neither
    // fails the response.
    EXPECT_EQ(Instant(item.Onset), QStringLiteral("none"));
    EXPECT_EQ(Instant(item.Ends), QStringLiteral("none"));
    EXPECT_TRUE(item.Publisher.isNull());

    // The feature after the two skipped ones, so the order of the list is kept and a gap does not
    // end the reading.
    const auto &bare = merged.Alerts[1];
    EXPECT_EQ(bare.Event, QStringLiteral("Heat Advisory"));
    EXPECT_TRUE(bare.Severity.isNull()); // no severity stays absent, never "Unknown"
}

TEST_F(NwsAlertsTest, FeatureListsWithoutAlerts)
{
    // Separates a list with no entries from entries that give no alert. The first three bodies
    // name no source; the last two have one entry each, so NWS is listed even though the entry is
    // null or has no properties.
    const std::pair<const char *, QStringList> cases[] = {
        {"{}", {}},
        {R"({"features": []})", {}},
        {R"({"features": null})", {}},
        {R"({"features": [{"id": "x"}]})", {"NWS"}},
        {R"({"features": [null]})", {"NWS"}},
    };
    for (const auto &[body, sources] : cases) {
        const auto answer = Service(AnsweringWith(200, body)).GetNwsAlertsAsync("1", "2");
        // The test must stop without an answer: Merged would turn it into a null pointer, and the
        // rows expecting no source would then pass for the wrong reason.
        ASSERT_TRUE(answer) << body;
        const auto merged = Merged(answer);
        EXPECT_EQ(merged.DataSources, sources) << body;
        EXPECT_TRUE(merged.Alerts.empty()) << body;
    }
}

} // namespace
