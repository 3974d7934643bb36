// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Implementation/WeatherAlerts/Mappings/EmscMapping.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"

#include "platform/Json/JsonContract.h"
#include "tests/weather/CultureScope.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;
using Corvanel::Platform::JsonContractError;
using Corvanel::Platform::ReadJsonContract;
using Corvanel::Weather::Models::Services::WeatherAlert::Emsc::EmscEventResponse;
using Corvanel::Weather::Models::Services::WeatherAlert::Emsc::EmscResponse;

namespace {

// Checks how EMSC earthquake JSON is read and turned into alert items, without HTTP or a service.
// Merge parses a text and combines it with the other sources absent, so the items seen come from
// EMSC. Severity and the composed texts are also tested by calling the mapping directly. Those
// texts follow the current culture, so the tests that compare them fix one with CultureScope
// first.
CombinedWeatherAlertInformation Merge(const char *json)
{
    // The text "null" parses to an empty optional, which is passed on as a null pointer, like a
    // source without an answer.
    const std::optional<EmscResponse> response = ReadJsonContract<EmscResponse>(std::string_view(json));
    return CombinedWeatherAlertInformation(nullptr, nullptr, nullptr, nullptr, nullptr, response ? &*response : nullptr,
                                           nullptr, QString(), QString());
}

// The bands start at 4.0, 5.0 and 6.0, each start included; everything below 4.0 is "Minor",
// negative magnitudes too. The unrounded value decides: 3.95 is shown as "4.0" in a headline but
// remains "Minor".
TEST(EmscMapping, MagnitudeBandsOnTheRawValue)
{
    const struct
    {
        std::optional<double> Magnitude;
        const char *Severity;
    } cases[] = {{std::nullopt, "Unknown"}, {-1.2, "Minor"},  {3.95, "Minor"},    {3.999, "Minor"},
                 {4.0, "Moderate"},         {4.99, "Moderate"}, {5.0, "Severe"}, {5.95, "Severe"},
                 {6.0, "Extreme"},          {9.5, "Extreme"}};
    // -99 is just the label printed for the absent magnitude.
    for (const auto &c : cases)
        EXPECT_EQ(EmscMapping::MapMagnitudeToSeverity(c.Magnitude), QString::fromLatin1(c.Severity))
            << (c.Magnitude ? *c.Magnitude : -99);
}

TEST(EmscMapping, ComposedTextsUseOneDecimalOfTheCurrentCulture)
{
    EmscEventResponse event;
    event.Magnitude = 4.5;
    event.MagnitudeType = QStringLiteral("mb");
    event.Depth = 10;
    event.Region = QStringLiteral("NORTHERN ITALY");
    {
        // The inner block ends this culture before the German one below begins, so the two scopes
        // don't overlap.
        const CultureScope culture(QStringLiteral("en-US"));
        EXPECT_EQ(EmscMapping::Headline(event), QStringLiteral("Magnitude 4.5 earthquake - NORTHERN ITALY"));
        // The depth is the whole number 10, yet it is written with its decimal, "10.0".
        EXPECT_EQ(EmscMapping::Description(event),
                  QStringLiteral("Magnitude 4.5 mb earthquake at depth 10.0 km in NORTHERN ITALY."));
        // Rounds up to "4.0" in the text.
        event.Magnitude = 3.95;
        EXPECT_EQ(EmscMapping::Headline(event), QStringLiteral("Magnitude 4.0 earthquake - NORTHERN ITALY"));
    }
    const CultureScope culture(QStringLiteral("de-DE"));
    event.Magnitude = 4.5;
    // Shows both sides of the German format: the decimal comma is used, but the thousands are not
    // grouped, so 1234.56 becomes "1234,6" and not "1.234,6".
    event.Depth = 1234.56;
    EXPECT_EQ(EmscMapping::Description(event),
              QStringLiteral("Magnitude 4,5 mb earthquake at depth 1234,6 km in NORTHERN ITALY."));
}

TEST(EmscMapping, AbsentValuesLeaveTheirPlacesEmpty)
{
    const CultureScope culture(QStringLiteral("en-US"));
    // Every member is absent. The fixed words and spaces of the pattern remain, which is why two
    // or three spaces stand together in the expected texts; a change that trims them breaks this
    // test.
    const EmscEventResponse event;
    EXPECT_EQ(EmscMapping::Headline(event), QStringLiteral("Magnitude  earthquake - "));
    EXPECT_EQ(EmscMapping::Description(event), QStringLiteral("Magnitude   earthquake at depth  km in ."));
}

TEST(EmscMapping, FeaturesBecomeObservedPastEarthquakes)
{
    const CultureScope culture(QStringLiteral("en-US"));
    // Of the five features, the null one and the one without properties are dropped, so three
    // items remain. The first has a depth of 10 in its properties and -10 as its third coordinate,
    // which tells the two apart: the description must take the property.
    const auto merged = Merge(R"({"type": "FeatureCollection", "features": [
        {"type": "Feature", "id": "20240501_0001", "geometry": {"type": "Point", "coordinates": [11.1, 45.2, -10]},
         "properties": {"mag": 4.5, "magtype": "mb", "time": "2024-05-01T10:00:00.1Z", "lastupdate": "x",
                        "flynn_region": "NORTHERN ITALY", "depth": 10, "evtype": "ke", "auth": "INGV", "unid": "u1"}},
        null,
        {"id": null, "properties": {"unid": "u2", "time": "not a time"}},
        {"id": "no-properties"},
        {"properties": {"mag": 6.1}}]})");
    EXPECT_EQ(merged.DataSources, QStringList{QStringLiteral("EMSC")});
    ASSERT_EQ(merged.Alerts.size(), 3u);

    const WeatherAlertItem &first = merged.Alerts[0];
    EXPECT_EQ(first.Source, QStringLiteral("EMSC"));
    EXPECT_EQ(first.Id, QStringLiteral("20240501_0001"));
    // A fixed word; the "ke" in "evtype" is not used here.
    EXPECT_EQ(first.Event, QStringLiteral("earthquake"));
    EXPECT_EQ(first.Headline, QStringLiteral("Magnitude 4.5 earthquake - NORTHERN ITALY"));
    EXPECT_EQ(first.Description, QStringLiteral("Magnitude 4.5 mb earthquake at depth 10.0 km in NORTHERN ITALY."));
    EXPECT_EQ(first.Severity, QStringLiteral("Moderate"));
    // The feature has no member for urgency, certainty or category. The mapping supplies them, and
    // they fit an event that has already happened.
    EXPECT_EQ(first.Urgency, QStringLiteral("Past"));
    EXPECT_EQ(first.Certainty, QStringLiteral("Observed"));
    EXPECT_EQ(first.Category, QStringLiteral("Geo"));
    EXPECT_EQ(first.AreaDescription, QStringLiteral("NORTHERN ITALY"));
    ASSERT_TRUE(first.Onset);
    // The text ends in "Z", but the time is kept as local. It is turned back to UTC for the
    // comparison, so the test holds in whatever time zone it runs. The fraction ".1" means 100
    // milliseconds.
    EXPECT_EQ(first.Onset->Kind, DateTimeKind::Local);
    EXPECT_EQ(first.Onset->Value.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 100), Qt::UTC));
    EXPECT_FALSE(first.Expires);
    EXPECT_FALSE(first.Effective);
    EXPECT_FALSE(first.Sent);
    EXPECT_TRUE(first.Instruction.isNull());
    EXPECT_TRUE(first.Status.isNull());
    EXPECT_TRUE(first.Instructions.empty());

    EXPECT_EQ(merged.Alerts[1].Id, QStringLiteral("u2")) << "a null id takes unid";
    EXPECT_FALSE(merged.Alerts[1].Onset) << "an unreadable time leaves no onset, the item stays";
    // No magnitude was sent, which gives "Unknown" and not the lowest band.
    EXPECT_EQ(merged.Alerts[1].Severity, QStringLiteral("Unknown"));
    EXPECT_TRUE(merged.Alerts[2].Id.isNull()) << "neither id nor unid";
    EXPECT_EQ(merged.Alerts[2].Severity, QStringLiteral("Extreme"));
}

TEST(EmscMapping, SourceListedOnlyForAnswersWithFeatures)
{
    // The source is listed as soon as the feature list has an entry, even when no feature can
    // become an item. Here both lack properties, so EMSC is named with no alerts.
    EXPECT_EQ(Merge(R"({"features": [{"id": "a"}, {"properties": null}]})").DataSources,
              QStringList{QStringLiteral("EMSC")});
    EXPECT_TRUE(Merge(R"({"features": [{"id": "a"}]})").Alerts.empty());
    // An empty, missing or null list and a null document all count as no answer.
    for (const char *json : {R"({"features": []})", R"({"type": "FeatureCollection"})", R"({"features": null})", "null"}) {
        const auto merged = Merge(json);
        EXPECT_TRUE(merged.DataSources.isEmpty()) << json;
        EXPECT_TRUE(merged.Alerts.empty()) << json;
    }
}

TEST(EmscContract, NumbersMustBeJsonNumbers)
{
    // Text is not converted to a number, nor a number to text: the id 7 without quotes fails just
    // like "4.5" in quotes.
    for (const char *json : {R"({"features": [{"properties": {"mag": "4.5"}}]})",
                             R"({"features": [{"properties": {"depth": "10"}}]})",
                             R"({"features": [{"id": 7}]})"}) {
        EXPECT_THROW(ReadJsonContract<EmscResponse>(std::string_view(json)), JsonContractError) << json;
    }
    // The whole number 5 is accepted for a floating-point member, and an explicit null reads as
    // absent, not as zero.
    const auto response = ReadJsonContract<EmscResponse>(std::string_view(R"({"FEATURES": [{"Properties": {"MAG": 5, "Depth": null}}]})"));
    ASSERT_TRUE(response && response->Features && response->Features->size() == 1);
    ASSERT_TRUE(response->Features->front()->Properties);
    EXPECT_EQ(response->Features->front()->Properties->Magnitude, 5.0) << "names match whatever their case";
    EXPECT_FALSE(response->Features->front()->Properties->Depth);
}

} // namespace
