// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Implementation/WeatherAlerts/Mappings/DwdMapping.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"

#include "platform/Json/JsonContract.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;
using Corvanel::Platform::JsonContractError;
using Corvanel::Platform::ReadJsonContract;
using Corvanel::Weather::Models::Services::WeatherAlert::Dwd::DwdAlertsResponse;

namespace {

// Checks how DWD JSON is read and turned into alert items, without HTTP or a service. Merge parses
// a text and combines it with every other source absent, so what a test sees in the merged object
// stems from DWD. The mapping tests cover severity levels, epoch times, item order and the listing
// of the source, while the contract tests call the JSON reader directly for wrong types and
// repeated keys.
CombinedWeatherAlertInformation Merge(const char *json)
{
    // The text "null" parses without error but gives an empty optional, which goes on as a null
    // pointer, the same as a source that was not asked.
    const std::optional<DwdAlertsResponse> response = ReadJsonContract<DwdAlertsResponse>(std::string_view(json));
    return CombinedWeatherAlertInformation(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           response ? &*response : nullptr, QString(), QString());
}

// Keeps the order of Alerts, so comparing the result with a list checks order and count together.
QStringList Headlines(const CombinedWeatherAlertInformation &merged)
{
    QStringList headlines;
    for (const auto &item : merged.Alerts)
        headlines << item.Headline;
    return headlines;
}

// Levels 1 to 4 have a severity of their own. An absent level and those outside that range, such
// as 0, -1, 5 and 50, become "Unknown" instead of being pulled to the nearest band.
TEST(DwdMapping, LevelTable)
{
    const struct
    {
        std::optional<std::int32_t> Level;
        const char *Severity;
    } cases[] = {{std::nullopt, "Unknown"}, {-1, "Unknown"}, {0, "Unknown"},  {1, "Minor"},   {2, "Moderate"},
                 {3, "Severe"},             {4, "Extreme"},  {5, "Unknown"}, {50, "Unknown"}};
    // The -99 is just the label printed for the absent level; it keeps that row apart from the one
    // that tests -1.
    for (const auto &c : cases)
        EXPECT_EQ(DwdMapping::MapDwdLevelToSeverity(c.Level), QString::fromLatin1(c.Severity)) << c.Level.value_or(-99);
}

TEST(DwdMapping, EpochMillisecondsAreUtcTimes)
{
    // Zero is a real time, the start of the epoch, and must not be taken for a missing value.
    EXPECT_EQ(DwdMapping::FromEpochMilliseconds(0)->Value, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    // 1,719,835,200 seconds are 19,905 and a half days after the epoch, which is noon on 1 July
    // 2024; the last three digits are the 123 milliseconds.
    const auto summer = DwdMapping::FromEpochMilliseconds(1'719'835'200'123);
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->Kind, DateTimeKind::Utc);
    // QDateTime compares instants, so a value converted to local time would still pass the
    // equality check below. The time spec has to be checked on its own.
    EXPECT_EQ(summer->Value.timeSpec(), Qt::UTC) << "never converted to local time";
    EXPECT_EQ(summer->Value, QDateTime(QDate(2024, 7, 1), QTime(12, 0, 0, 123), Qt::UTC));
    // The accepted range runs from the first millisecond of year 1 to the last millisecond of year
    // 9999, both ends included.
    EXPECT_EQ(DwdMapping::FromEpochMilliseconds(-62'135'596'800'000)->Value,
              QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(DwdMapping::FromEpochMilliseconds(253'402'300'799'999)->Value,
              QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    // One millisecond beyond either end gives no value, and neither do the extremes of the 64-bit
    // type or an absent input.
    for (const std::optional<std::int64_t> outside :
         {std::optional<std::int64_t>{}, std::optional<std::int64_t>{-62'135'596'800'001},
          std::optional<std::int64_t>{253'402'300'800'000}, std::optional<std::int64_t>{INT64_MAX},
          std::optional<std::int64_t>{INT64_MIN}}) {
        EXPECT_FALSE(DwdMapping::FromEpochMilliseconds(outside)) << outside.value_or(0);
    }
}

TEST(DwdMapping, EveryWarningInDocumentOrderGroupAfterGroup)
{
    // Group "109" stands before "001" and "b" before "a", so sorting by key would change the
    // result. The null warning in "001" and the null group "002" are skipped, which leaves three
    // items.
    const auto merged = Merge(R"({"time": 1719835200000, "warnings": {
        "109": {"b": {"headline": "B1", "level": 2, "start": 0, "end": 1719835200000, "event": "FROST",
                      "description": "Es tritt Frost auf.", "instruction": "Achtung", "regionName": "Kreis A",
                      "type": 5, "altitudeStart": 0, "altitudeEnd": 3000, "stateShort": "BY"},
                "a": {"headline": "A1", "level": 4}},
        "001": {"z": {"headline": "Z2", "end": 253402300800000}, "a": null},
        "002": null},
      "vorabInformation": {"9": {"x": {"headline": "advance"}}}})");
    EXPECT_EQ(merged.DataSources, QStringList{QStringLiteral("DWD")});
    EXPECT_EQ(Headlines(merged), (QStringList{QStringLiteral("B1"), QStringLiteral("A1"), QStringLiteral("Z2")}))
        << "document order, not key order; advance notices are not mapped";

    const WeatherAlertItem &first = merged.Alerts[0];
    EXPECT_EQ(first.Source, QStringLiteral("DWD"));
    EXPECT_EQ(first.Event, QStringLiteral("FROST"));
    EXPECT_EQ(first.Description, QStringLiteral("Es tritt Frost auf."));
    EXPECT_EQ(first.Instruction, QStringLiteral("Achtung"));
    EXPECT_EQ(first.AreaDescription, QStringLiteral("Kreis A"));
    // Level 2 in the JSON.
    EXPECT_EQ(first.Severity, QStringLiteral("Moderate"));
    // The warning has no member for certainty, urgency or category, so these three texts come from
    // the mapping itself.
    EXPECT_EQ(first.Certainty, QStringLiteral("Likely"));
    EXPECT_EQ(first.Urgency, QStringLiteral("Expected"));
    EXPECT_EQ(first.Category, QStringLiteral("Met"));
    // "start" is 0 in the JSON, so this also shows that zero survives the merge as an onset. The
    // assertion must come before the value is read, since an empty optional may not be
    // dereferenced.
    ASSERT_TRUE(first.Onset);
    EXPECT_EQ(first.Onset->Value, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    ASSERT_TRUE(first.Expires);
    EXPECT_EQ(first.Expires->Value, QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC));
    // Members without a counterpart in the warning stay null, not empty strings, so a reader can
    // tell them from a text that was sent empty.
    EXPECT_TRUE(first.Id.isNull());
    EXPECT_TRUE(first.SenderName.isNull());
    EXPECT_FALSE(first.Effective);
    EXPECT_TRUE(first.Instructions.empty());

    EXPECT_EQ(merged.Alerts[1].Severity, QStringLiteral("Extreme"));
    // The second warning has neither "start" nor "end", and a missing time stays missing instead
    // of becoming the epoch.
    EXPECT_FALSE(merged.Alerts[1].Onset);
    EXPECT_FALSE(merged.Alerts[1].Expires);
    EXPECT_FALSE(merged.Alerts[2].Expires) << "out of range: no time, the item stays";
}

// The listing depends on the groups, not on the alerts: one entry under "warnings" is enough, even
// if it is empty or null. An empty, null or missing "warnings" leaves DWD out, and advance notices
// don't count. Alerts is empty in all the rows, so the two results can't be mixed up.
TEST(DwdMapping, WhenTheSourceIsListed)
{
    const struct
    {
        const char *Json;
        bool Listed;
    } cases[] = {
        {R"({"warnings": {}})", false},
        {R"({"time": 1})", false},
        {R"({"warnings": null})", false},
        {R"({"vorabInformation": {"1": {"a": {"headline": "x"}}}})", false},
        {"null", false},
        {R"({"warnings": {"1": {}}})", true},
        {R"({"warnings": {"1": null}})", true},
    };
    for (const auto &c : cases) {
        const auto merged = Merge(c.Json);
        EXPECT_EQ(merged.DataSources.contains(QStringLiteral("DWD")), c.Listed) << c.Json;
        EXPECT_TRUE(merged.Alerts.empty()) << c.Json;
    }
}

TEST(DwdContract, NumbersMustFitTheirMembers)
{
    // Nothing is converted to make it fit: a number in quotes, a fraction, a value one above the
    // 32-bit maximum (2147483647), an array for an object and a number for a text are all refused.
    // The last row is a script call, not JSON. One bad member fails the whole document, not just
    // its warning.
    for (const char *json : {R"({"warnings": {"1": {"a": {"level": "2"}}}})",
                             R"({"warnings": {"1": {"a": {"level": 2.5}}}})",
                             R"({"warnings": {"1": {"a": {"level": 2147483648}}}})",
                             R"({"warnings": {"1": {"a": {"start": "0"}}}})",
                             R"({"warnings": {"1": []}})",
                             R"({"warnings": {"1": {"a": {"headline": 3}}}})",
                             R"(warnWetter.loadWarnings({"warnings": {}});)"}) {
        EXPECT_THROW(ReadJsonContract<DwdAlertsResponse>(std::string_view(json)), JsonContractError) << json;
    }
}

TEST(DwdContract, RepeatedKeyKeepsItsPlaceAndTakesTheLaterValue)
{
    // Member names match whatever their case, so "Warnings" is found, but the keys inside are
    // data: "1" and "1 " with a trailing space remain two groups.
    const auto response = ReadJsonContract<DwdAlertsResponse>(
        std::string_view(R"({"Warnings": {"1": {"a": {"headline": "old"}, "b": {"headline": "B"}, "a": {"headline": "new"}},
                                          "1 ": {"c": {"headline": "C"}}}})"));
    ASSERT_TRUE(response && response->Warnings);
    ASSERT_EQ(response->Warnings->Size(), 2u) << "keys are compared exactly";
    // "a" comes twice with "b" between. The second "a" overwrites the value in the first one's
    // place, so the order is a, b and the size is 2.
    const auto &group = *response->Warnings->Entries().front().second;
    ASSERT_EQ(group.Size(), 2u);
    EXPECT_EQ(group.Entries()[0].first, QStringLiteral("a"));
    EXPECT_EQ(group.Entries()[0].second->Headline, QStringLiteral("new"));
}

} // namespace
