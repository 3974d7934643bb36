// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include "tests/weather/CultureScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;

namespace {

// The texts are checked for null and not just for empty, since an item that was never filled must
// differ from one given an empty text.
TEST(AlertRecords, NewItemHasNothingSet)
{
    const WeatherAlertItem item;
    EXPECT_TRUE(item.Source.isNull());
    EXPECT_TRUE(item.Severity.isNull());
    EXPECT_TRUE(item.Instructions.empty());
    EXPECT_FALSE(item.Onset);
    EXPECT_FALSE(item.Sent);
}

// With seven null answers the constructor still reads the coordinates and sets the time stamp. The
// alerts, the sources and the region code come from answers and stay unset.
TEST(AlertRecords, MergeOfNoAnswersIsEmptyButStamped)
{
    // Taken before the merge; a second reading follows it. The stamp must lie between the two,
    // which needs no fixed clock.
    const auto before = QDateTime::currentDateTimeUtc();
    const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 QStringLiteral("52.52"), QStringLiteral("13.40"));
    EXPECT_TRUE(merged.Alerts.empty());
    EXPECT_TRUE(merged.DataSources.isEmpty());
    EXPECT_TRUE(merged.RegionCode.isNull());
    EXPECT_EQ(merged.Latitude, 52.52);
    EXPECT_EQ(merged.Longitude, 13.40);
    ASSERT_TRUE(merged.LastUpdated);
    EXPECT_EQ(merged.LastUpdated->Kind, DateTimeKind::Utc);
    EXPECT_EQ(merged.LastUpdated->Value.timeSpec(), Qt::UTC);
    EXPECT_GE(merged.LastUpdated->Value, before);
    EXPECT_LE(merged.LastUpdated->Value, QDateTime::currentDateTimeUtc());
}

// The default constructor sets neither coordinates nor stamp, in contrast to a merge of seven null
// answers.
TEST(AlertRecords, EmptyMergeHasNoCoordinatesOrStamp)
{
    const CombinedWeatherAlertInformation merged;
    EXPECT_FALSE(merged.Latitude);
    EXPECT_FALSE(merged.Longitude);
    EXPECT_FALSE(merged.LastUpdated);
    EXPECT_TRUE(merged.Alerts.empty());
}

// Coordinates read the same under a culture whose decimal separator is the comma.
TEST(AlertRecords, MergeReadsCoordinateTextsWhateverTheCulture)
{
    // Has to exist before the merge is built, since the texts are read in its constructor. The
    // comma form 52,5 is refused even under de-DE, and that leaves the latitude beside it
    // untouched. Blanks around a number are accepted.
    const CultureScope culture(QStringLiteral("de-DE"));
    const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 QStringLiteral(" -33.87 "), QStringLiteral("52,5"));
    EXPECT_EQ(merged.Latitude, -33.87);
    EXPECT_FALSE(merged.Longitude);
}

// A mapping's entries as a service answer might hold them: a null entry, an entry the mapping
// skips (no text), an entry it maps.
struct Entry
{
    QString Text;
};
using Entries = std::optional<std::vector<std::shared_ptr<Entry>>>;

// A null pointer in the list becomes a null entry, and "" becomes an entry without text. An empty
// list still gives a value holding an empty vector, which is not the same as std::nullopt, the
// answer without a list.
Entries MakeEntries(std::initializer_list<const char *> texts)
{
    std::vector<std::shared_ptr<Entry>> list;
    for (const char *text : texts)
        list.push_back(text ? std::make_shared<Entry>(Entry{QString::fromUtf8(text)}) : nullptr);
    return list;
}

// Runs MapEntries on made-up entries, so the rules for listing and order can be tested without any
// service's answer type.
struct MergeProbe : CombinedWeatherAlertInformation
{
    void Map(const QString &source, const Entries &entries)
    {
        // Returning false leaves the item out, and true keeps it. The callback takes a reference,
        // so null entries must be dropped before it is called. It sets only the description; the
        // source on each item comes from MapEntries.
        MapEntries(source, entries, [](const Entry &entry, WeatherAlertItem &item) {
            if (entry.Text.isEmpty())
                return false;
            item.Description = entry.Text;
            return true;
        });
    }
};

TEST(AlertRecords, SourceIsListedOnceItsAnswerHasEntries)
{
    struct Case
    {
        const char *name;
        Entries entries;
        bool listed;
        std::vector<QString> descriptions;
    };
    // The second and third cases mark the border: a list without entries does not list the source,
    // but a list with two entries that are both skipped does. In the last case b stays ahead of a,
    // so nothing is sorted.
    const std::vector<Case> cases{
        {"no entry list", std::nullopt, false, {}},
        {"an empty entry list", MakeEntries({}), false, {}},
        {"every entry skipped", MakeEntries({"", nullptr}), true, {}},
        {"entries in answer order, skipped ones left out", MakeEntries({"b", nullptr, "", "a"}), true, {"b", "a"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new probe for each case, because sources and alerts add up over calls.
        MergeProbe merged;
        merged.Map(QStringLiteral("NWS"), c.entries);
        EXPECT_EQ(merged.DataSources, c.listed ? QStringList{QStringLiteral("NWS")} : QStringList{});
        std::vector<QString> descriptions;
        for (const auto &item : merged.Alerts) {
            EXPECT_EQ(item.Source, QStringLiteral("NWS"));
            descriptions.push_back(item.Description);
        }
        EXPECT_EQ(descriptions, c.descriptions);
    }
}

// Four calls on one record: GDACS has no entries and leaves no trace, and the second EMSC call
// adds its item at the end without naming the source again.
TEST(AlertRecords, GroupsKeepTheirMergeOrderAndEachSourceIsListedOnce)
{
    MergeProbe merged;
    merged.Map(QStringLiteral("NWS"), MakeEntries({"storm"}));
    merged.Map(QStringLiteral("GDACS"), MakeEntries({}));
    merged.Map(QStringLiteral("EMSC"), MakeEntries({"quake", "storm"}));
    merged.Map(QStringLiteral("EMSC"), MakeEntries({"aftershock"}));
    EXPECT_EQ(merged.DataSources, (QStringList{QStringLiteral("NWS"), QStringLiteral("EMSC")}));
    std::vector<std::pair<QString, QString>> items;
    for (const auto &item : merged.Alerts)
        items.emplace_back(item.Source, item.Description);
    // Nothing sorted or deduplicated: the same event from two services is listed twice.
    const std::vector<std::pair<QString, QString>> expected{
        {"NWS", "storm"}, {"EMSC", "quake"}, {"EMSC", "storm"}, {"EMSC", "aftershock"}};
    EXPECT_EQ(items, expected);
}

} // namespace
