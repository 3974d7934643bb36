// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;
using Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
using Weather::Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse;

namespace {

using MeteoalarmAlertsTest = AlertServiceFixture;

// Meteoalarm has the first place among the sources; the rest are absent. The record is built from
// a pointer into the answer, or from null when the call returned nothing.
CombinedWeatherAlertInformation Merged(const std::optional<MeteoalarmResponse> &answer)
{
    return {answer ? &*answer : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "48.85", "2.35"};
}

TEST_F(MeteoalarmAlertsTest, AsksForTheCoordinateAsGiven)
{
    // A body without an alert list is accepted as an answer; that it adds nothing to the merge is
    // checked in the last test.
    EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetMeteoalarmAlertsAsync("48.85", "2.35"));
    EXPECT_EQ(OnlyAddress(), QStringLiteral("https://meteoalarm.test/v1/alerts"));
    EXPECT_EQ(OnlyQuery(), (QList<QPair<QString, QString>>{{"lat", "48.85"}, {"lon", "2.35"}}));
    EXPECT_TRUE(ExtraHeaders().isEmpty());
    EXPECT_EQ(Lines(), QStringList{"Debug: Fetching Meteoalarm alerts for (48.85, 2.35)"});
}

// The same kinds of failure as for the other services, each with the Meteoalarm wording. A
// time-out shares its line with a cancelled request, so the text names both.
TEST_F(MeteoalarmAlertsTest, LogsItsOwnRows)
{
    // In the last row the level is the text "3" where a number is expected, which fails the
    // response as a whole instead of being converted.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QString> cases[] = {
        {AnsweringWith(404, "{}"), "Warning: Meteoalarm API returned NotFound for (48.85, 2.35)"},
        {Failing(HttpFailureKind::RequestFailed),
         "Error: HTTP request failed while fetching Meteoalarm alerts for (48.85, 2.35) [exception]"},
        {Failing(HttpFailureKind::TimedOut),
         "Warning: Meteoalarm request timed out or was cancelled for (48.85, 2.35) [exception]"},
        {AnsweringWith(200, R"({"alerts":[{"awareness_level":"3"}]})"),
         "Error: Failed to deserialize Meteoalarm response for (48.85, 2.35) [exception]"},
    };
    for (const auto &[http, line] : cases) {
        EXPECT_FALSE(Service(http).GetMeteoalarmAlertsAsync("48.85", "2.35"));
        // The first line is the Debug line of the request, checked in the test before; what
        // follows must be the one expected line.
        EXPECT_EQ(Lines().mid(1), QStringList{line});
    }
    // A null body gives no value and no warning.
    EXPECT_FALSE(Service(AnsweringWith(200, "null")).GetMeteoalarmAlertsAsync("48.85", "2.35"));
    EXPECT_EQ(Lines().size(), 1); // the Debug line alone
}

TEST_F(MeteoalarmAlertsTest, MapsEveryAlertInOrderWithItsSeverity)
{
    // The keys vary in case on purpose (Alerts, ID, Severity, Awareness_Level) and must still be
    // found, and the unknown member must be passed over. Besides the null entry there are seven
    // alerts, most of them there only for their severity.
    const auto answer = Service(AnsweringWith(200, R"({
        "Alerts": [
          {"id": "a1", "type": "x", "awareness_level": 1, "awareness_type": 10, "event": "Wind", "headline": "Gale",
           "description": "Strong wind", "instruction": "Stay in", "onset": "2024-05-01T10:00:00Z",
           "expires": "2024-05-01T12:00:00+02:00", "effective": "not a time", "severity": "Moderate",
           "certainty": "Likely", "urgency": "Future", "sender_name": "Météo-France", "area": "Paris"},
          null,
          {"id": "a1", "awareness_level": 3},
          {"ID": "a3", "Severity": "", "Awareness_Level": 4},
          {"id": "a4", "severity": "severe"},
          {"id": "a5", "awareness_level": 5},
          {"id": "a6", "awareness_level": 0},
          {"id": "a7", "awareness_level": -1}
        ],
        "latitude": 48.85, "longitude": 2.35, "country": "FR", "unknown": {"deep": [1, 2]}})"))
                            .GetMeteoalarmAlertsAsync("48.85", "2.35");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Latitude, 48.85);
    const auto merged = Merged(answer);
    EXPECT_EQ(merged.DataSources, QStringList{"Meteoalarm"});
    // The region comes from the country of the answer, not from any single alert.
    EXPECT_EQ(merged.RegionCode, QStringLiteral("FR"));
    ASSERT_EQ(merged.Alerts.size(), 7u); // the null entry is skipped
    const auto &first = merged.Alerts[0];
    EXPECT_EQ(first.Source, QStringLiteral("Meteoalarm"));
    EXPECT_EQ(first.Id, QStringLiteral("a1"));
    EXPECT_EQ(first.Event, QStringLiteral("Wind"));
    EXPECT_EQ(first.Headline, QStringLiteral("Gale"));
    EXPECT_EQ(first.Description, QStringLiteral("Strong wind"));
    EXPECT_EQ(first.Instruction, QStringLiteral("Stay in"));
    EXPECT_EQ(first.Severity, QStringLiteral("Moderate")); // the service's word beats level 1
    EXPECT_EQ(first.Certainty, QStringLiteral("Likely"));
    EXPECT_EQ(first.Urgency, QStringLiteral("Future"));
    EXPECT_EQ(first.SenderName, QString::fromUtf8("Météo-France"));
    EXPECT_EQ(first.AreaDescription, QStringLiteral("Paris"));
    EXPECT_EQ(Instant(first.Onset), QStringLiteral("2024-05-01T10:00:00Z local"));
    // 12:00 at +02:00 is 10:00 UTC, the same instant as the onset, although the two are written
    // differently. Both have an offset and so are marked as local, unlike a time without one.
    EXPECT_EQ(Instant(first.Expires), QStringLiteral("2024-05-01T10:00:00Z local"));
    EXPECT_EQ(Instant(first.Effective), QStringLiteral("none"));
    EXPECT_TRUE(first.Status.isNull());
    EXPECT_TRUE(first.Category.isNull());
    EXPECT_TRUE(first.Instructions.empty());
    EXPECT_FALSE(first.Ends);

    QStringList severities;
    for (const auto &item : merged.Alerts)
        severities << item.Severity;
    // A severity that is given wins, even an empty one: a3 stays empty despite its level 4, and a4
    // keeps its lower case. Only without one does the level decide: 3 gives Severe, while 5, 0 and
    // -1 lie outside the known levels and give Unknown.
    EXPECT_EQ(severities, (QStringList{"Moderate", "Severe", "", "severe", "Unknown", "Unknown", "Unknown"}));
    EXPECT_EQ(merged.Alerts[1].Id, QStringLiteral("a1")); // the same id twice stays twice
    // Qt treats a null and an empty QString as equal, so the list comparison above cannot tell
    // them apart. This line proves that the empty text was kept and not dropped.
    EXPECT_FALSE(merged.Alerts[2].Severity.isNull());
}

TEST_F(MeteoalarmAlertsTest, AnswersWithoutAlertsAddNothing)
{
    // Absent, null and empty lists are treated alike. The country FR is present in two of the
    // bodies and must still not set the region, since the service contributed no entries.
    for (const char *body : {"{}", R"({"alerts": null, "country": "FR"})", R"({"alerts": [], "country": "FR"})"}) {
        const auto answer = Service(AnsweringWith(200, body)).GetMeteoalarmAlertsAsync("48.85", "2.35");
        ASSERT_TRUE(answer) << body;
        const auto merged = Merged(answer);
        EXPECT_TRUE(merged.DataSources.isEmpty()) << body;
        EXPECT_TRUE(merged.Alerts.empty());
        EXPECT_TRUE(merged.RegionCode.isNull());
    }
    // Only null entries: the service still counts as answering.
    const auto nulls = Service(AnsweringWith(200, R"({"alerts": [null], "country": "DE"})"))
                           .GetMeteoalarmAlertsAsync("48.85", "2.35");
    // The list has one entry, if only a null one, and that is enough to set both the source and
    // the region.
    const auto merged = Merged(nulls);
    EXPECT_EQ(merged.DataSources, QStringList{"Meteoalarm"});
    EXPECT_EQ(merged.RegionCode, QStringLiteral("DE"));
    EXPECT_TRUE(merged.Alerts.empty());
}

} // namespace
