// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;
using Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
using Weather::Models::Services::WeatherAlert::Bom::BomAlertsResponse;

namespace {

using BomAlertsTest = AlertServiceFixture;

// Builds the merged record from a BOM answer alone; the null pointers stand for services that gave
// nothing, and an empty optional makes BOM null too. The record gets a pointer into the caller's
// optional, so pass a named answer and not a temporary.
CombinedWeatherAlertInformation Merged(const std::optional<BomAlertsResponse> &answer)
{
    return {nullptr, nullptr, nullptr, nullptr, answer ? &*answer : nullptr, nullptr, nullptr, "-33.87", "151.21"};
}

TEST_F(BomAlertsTest, AsksForTheStateFileOverPlainHttp)
{
    for (const QString code : {"NSW", "nsw", "Nsw"}) {
        // AnsweringWith installs a new Recorder and Service clears the log, so each round sees one
        // request and its own lines.
        EXPECT_TRUE(Service(AnsweringWith(200, "{}")).GetBomAlertsAsync("-33.87", "151.21", code));
        EXPECT_EQ(OnlyRequest().Url, QStringLiteral("http://bom.test/fwo/nsw/warnings/nsw.warnings.json"));
        EXPECT_TRUE(ExtraHeaders().isEmpty());
        // The address has the code in lower case, while the log keeps the caller's spelling. This
        // is the complete log: success adds no further line.
        EXPECT_EQ(Lines(), QStringList{"Debug: Fetching BOM alerts for (-33.87, 151.21) in state: " + code});
    }
}

TEST_F(BomAlertsTest, LogsItsOwnRows)
{
    // All four clients are made before the loop, and each one replaces Recorder. Recorder
    // therefore belongs to the last row, and OnlyRequest() would not see the requests of the
    // others.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QString> cases[] = {
        {AnsweringWith(404, "{}"), "Warning: BOM API returned NotFound for (-33.87, 151.21) in state Vic"},
        {Failing(HttpFailureKind::RequestFailed),
         "Error: HTTP request failed while fetching BOM alerts for (-33.87, 151.21) in Vic [exception]"},
        {Failing(HttpFailureKind::TimedOut),
         "Warning: BOM request timed out or was cancelled for (-33.87, 151.21) in Vic [exception]"},
        {AnsweringWith(200, R"({"warnings": [{"areas": "North"}]})"),
         "Error: Failed to deserialize BOM response for (-33.87, 151.21) in Vic [exception]"},
    };
    for (const auto &[http, line] : cases) {
        EXPECT_FALSE(Service(http).GetBomAlertsAsync("-33.87", "151.21", "Vic"));
        // The first line is the Debug line written before the request, so mid(1) leaves what the
        // failure logged, which must be a single line.
        EXPECT_EQ(Lines().mid(1), QStringList{line});
    }
    // A body of JSON null is valid but holds no answer. The call gives nothing, yet logs no
    // failure: the one line is the Debug line.
    EXPECT_FALSE(Service(AnsweringWith(200, "null")).GetBomAlertsAsync("-33.87", "151.21", "vic"));
    EXPECT_EQ(Lines().size(), 1);
}

TEST_F(BomAlertsTest, CodesOtherThanLettersNeverReachTheAddress)
{
    // The code becomes part of the path, so "../nsw" would climb out of the folder and "nsw?x=1"
    // would start a query. A null and an empty code are refused in the same way.
    for (const QString &code : {QString(), QString(""), QString("../nsw"), QString("ns w"), QString("nsw?x=1"),
                                QString("n.s")}) {
        // A good answer stands ready, so the refusal can come only from the check of the code. No
        // request is recorded, and the error is the sole line, without the usual Debug line before
        // it.
        EXPECT_FALSE(Service(AnsweringWith(200, "{}")).GetBomAlertsAsync("-33.87", "151.21", code));
        EXPECT_EQ(Recorder->Count(), 0u);
        EXPECT_EQ(Lines(), QStringList{"Error: Unexpected error fetching BOM alerts for (-33.87, 151.21) in " + code
                                       + " [exception]"});
    }
}

TEST_F(BomAlertsTest, MapsEveryWarning)
{
    // Nine entries, one of them null, make eight alerts. The second "w1" is kept, so ids are not
    // used to drop duplicates, and the fourth entry shows that keys match in any letter case.
    const auto answer = Service(AnsweringWith(200, R"({
        "metadata": {"response_timestamp": "2024-05-01T10:00:00Z", "issue_time": "2024-05-01T09:00:00Z",
                     "copyright": "BOM", "id": "IDN"},
        "warnings": [
          {"id": "w1", "type": "severe_thunderstorm_warning", "phase": "new", "title": "Severe Thunderstorm Warning",
           "short_title": "Storm", "issue_time": "2024-05-01T10:00:00+10:00", "expiry_time": "later",
           "state": "NSW", "warning_level": "Moderate to Severe", "areas": ["North", null, "South"],
           "location_ids": ["NSW_PT131"], "description": "Storms", "product_id": "IDN21033",
           "url": "/products/IDN21033.html"},
          null,
          {"id": "w1", "title": null, "short_title": "Watch A", "state": "NSW", "areas": [], "warning_level": "extreme"},
          {"TITLE": "", "Short_Title": "Watch B", "State": "QLD", "Areas": null, "warning_level": "Severe Weather"},
          {"warning_level": "minor"},
          {"warning_level": "major"},
          {"warning_level": " "},
          {"warning_level": ""},
          {}
        ]})"))
                            .GetBomAlertsAsync("-33.87", "151.21", "nsw");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Metadata->Copyright, QStringLiteral("BOM"));
    EXPECT_EQ((*answer->Warnings)[0]->LocationIds, std::vector<QString>{"NSW_PT131"});
    EXPECT_EQ((*answer->Warnings)[0]->ProductId, QStringLiteral("IDN21033"));

    const auto merged = Merged(answer);
    EXPECT_EQ(merged.DataSources, QStringList{"BOM Australia"});
    ASSERT_EQ(merged.Alerts.size(), 8u);
    const auto &item = merged.Alerts[0];
    EXPECT_EQ(item.Source, QStringLiteral("BOM Australia"));
    EXPECT_EQ(item.Id, QStringLiteral("w1"));
    EXPECT_EQ(item.Event, QStringLiteral("severe_thunderstorm_warning"));
    EXPECT_EQ(item.Category, QStringLiteral("severe_thunderstorm_warning"));
    EXPECT_EQ(item.Headline, QStringLiteral("Severe Thunderstorm Warning"));
    EXPECT_EQ(item.Description, QStringLiteral("Storms"));
    // A null area stays in the list as an empty part, hence the two separators in a row.
    EXPECT_EQ(item.AreaDescription, QStringLiteral("North, , South"));
    EXPECT_EQ(item.Status, QStringLiteral("new"));
    // 10:00 at +10:00 is midnight UTC, and a time written with an offset is read as the local
    // kind.
    EXPECT_EQ(Instant(item.Effective), QStringLiteral("2024-05-01T00:00:00Z local"));
    // "later" is no date. It leaves this one field unset instead of failing the whole answer.
    EXPECT_EQ(Instant(item.Expires), QStringLiteral("none"));
    EXPECT_FALSE(item.Onset);
    EXPECT_TRUE(item.MessageType.isNull());

    // A null title falls back to the short title, and an empty list of areas falls back to the
    // state.
    EXPECT_EQ(merged.Alerts[1].Headline, QStringLiteral("Watch A"));
    EXPECT_EQ(merged.Alerts[1].AreaDescription, QStringLiteral("NSW"));
    EXPECT_EQ(merged.Alerts[2].Headline, QStringLiteral("")); // an empty title is kept
    EXPECT_FALSE(merged.Alerts[2].Headline.isNull());
    EXPECT_EQ(merged.Alerts[2].AreaDescription, QStringLiteral("QLD")); // null areas count as none
    // The last entry has neither areas nor state, so the text is null and not merely empty.
    EXPECT_TRUE(merged.Alerts[7].AreaDescription.isNull());

    QStringList severities;
    for (const auto &alert : merged.Alerts)
        severities << alert.Severity;
    // "Moderate to Severe" gives Severe, so the graver word wins when both occur, and "Severe
    // Weather" shows that the word need not stand alone. Text without a known word, such as
    // "major" or a single blank, gives Moderate, while an empty or absent level gives Unknown.
    EXPECT_EQ(severities, (QStringList{"Severe", "Extreme", "Severe", "Minor", "Moderate", "Moderate", "Unknown",
                                       "Unknown"}));
}

TEST_F(BomAlertsTest, FilesWithoutWarnings)
{
    // A source is named when its list has entries, even if none is usable: [null] names BOM but
    // yields no alert, while an empty, null or absent list names nobody.
    const std::pair<const char *, QStringList> cases[] = {
        {"{}", {}},
        {R"({"warnings": []})", {}},
        {R"({"warnings": null, "metadata": null})", {}},
        {R"({"warnings": [null]})", {"BOM Australia"}},
    };
    for (const auto &[body, sources] : cases) {
        const auto answer = Service(AnsweringWith(200, body)).GetBomAlertsAsync("1", "2", "wa");
        ASSERT_TRUE(answer) << body;
        const auto merged = Merged(answer);
        EXPECT_EQ(merged.DataSources, sources) << body;
        EXPECT_TRUE(merged.Alerts.empty()) << body;
    }
    // An absent key leaves the starting value in place, so the list exists here without being in
    // the body, while the metadata starts unset.
    const auto empty = Service(AnsweringWith(200, "{}")).GetBomAlertsAsync("1", "2", "wa");
    EXPECT_FALSE(empty->Metadata);
    ASSERT_TRUE(empty->Warnings); // a new answer starts with an empty list
    EXPECT_TRUE(empty->Warnings->empty());
}

} // namespace
