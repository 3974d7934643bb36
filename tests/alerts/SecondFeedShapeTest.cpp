// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertInformation.h"
#include "alerts/Models/Services/GoogleWeatherAlerts/Response/WeatherAlertsResponse.h"

#include "platform/Json/JsonContractReader.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;
using namespace Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response;

namespace {

// Checks how one alert feed becomes the application's own records. FullAlert builds a response
// with each field the mapping tests look at filled in, and the tests either map it whole or first
// take parts away. A WeatherAlertItem is built from one response alert, and a
// WeatherAlertInformation from a whole feed, holding one item per list entry. Several items of
// data land in more than one member, so the tests check these twins together. Null input is
// covered at both levels, and one test starts from JSON text to cover reading and mapping in one
// go.
std::shared_ptr<WeatherAlertResponse> FullAlert()
{
    auto alert = std::make_shared<WeatherAlertResponse>();
    alert->AlertId = QStringLiteral("a-1");
    alert->AlertTitle = std::make_shared<AlertTitleResponse>(AlertTitleResponse{QStringLiteral("Storm warning")});
    alert->EventType = QStringLiteral("WIND");
    alert->AreaName = QStringLiteral("Berlin");
    alert->Description = QStringLiteral("Gusts up to 100 km/h");
    alert->Severity = QStringLiteral("SEVERE");
    alert->Certainty = QStringLiteral("LIKELY");
    alert->Urgency = QStringLiteral("EXPECTED");
    alert->Instruction = std::vector<QString>{QStringLiteral("Stay inside."), QStringLiteral("Secure objects.")};
    alert->StartTime = QStringLiteral("2024-05-01T10:00:00Z");
    // Unlike StartTime, this text carries no zone suffix, so the mapping is tried with both forms
    // of time.
    alert->ExpirationTime = QStringLiteral("2024-05-01T18:00:00");
    alert->DataSource = std::make_shared<AlertDataSourceResponse>(AlertDataSourceResponse{QStringLiteral("DWD")});
    alert->Polygon = QStringLiteral("POLYGON((0 0,1 1,1 0,0 0))");
    return alert;
}

TEST(SecondFeedShape, AlertFillsItemAndItsTwins)
{
    const WeatherAlertItem item(FullAlert().get());
    EXPECT_EQ(item.Source, QStringLiteral("Google"));
    EXPECT_EQ(item.AlertId, QStringLiteral("a-1"));
    EXPECT_EQ(item.Id, QStringLiteral("a-1"));
    EXPECT_EQ(item.Title, QStringLiteral("Storm warning"));
    EXPECT_EQ(item.EventType, QStringLiteral("WIND"));
    EXPECT_EQ(item.Event, QStringLiteral("WIND"));
    EXPECT_EQ(item.AreaName, QStringLiteral("Berlin"));
    EXPECT_EQ(item.AreaDescription, QStringLiteral("Berlin"));
    EXPECT_EQ(item.Description, QStringLiteral("Gusts up to 100 km/h"));
    EXPECT_EQ(item.Severity, QStringLiteral("SEVERE")); // copied, no severity word derived
    EXPECT_EQ(item.Certainty, QStringLiteral("LIKELY"));
    EXPECT_EQ(item.Urgency, QStringLiteral("EXPECTED"));
    EXPECT_EQ(item.Instructions, (std::vector<QString>{QStringLiteral("Stay inside."), QStringLiteral("Secure objects.")}));
    // The same list is kept as parts and also joined with one space: "Stay inside." and "Secure
    // objects." become "Stay inside. Secure objects."
    EXPECT_EQ(item.Instruction, QStringLiteral("Stay inside. Secure objects."));
    EXPECT_EQ(item.Polygon, QStringLiteral("POLYGON((0 0,1 1,1 0,0 0))"));
    EXPECT_EQ(item.Publisher, QStringLiteral("DWD"));
    EXPECT_EQ(item.SenderName, QStringLiteral("DWD"));

    // The expected times come from the parser itself, so these lines check which text reaches
    // which members, not how a time is parsed. That this start text gives a set value at all is
    // checked in the feed test through Onset.
    const auto start = CombinedWeatherAlertInformation::ParseDateTime(QStringLiteral("2024-05-01T10:00:00Z"));
    EXPECT_EQ(item.StartTime, start);
    EXPECT_EQ(item.Onset, start);
    EXPECT_EQ(item.Effective, start);
    const auto end = CombinedWeatherAlertInformation::ParseDateTime(QStringLiteral("2024-05-01T18:00:00"));
    EXPECT_EQ(item.ExpirationTime, end);
    EXPECT_EQ(item.Expires, end);
    // The response built above has no source for these members, so they must stay null or unset
    // rather than be filled from a similar field.
    EXPECT_TRUE(item.Headline.isNull());
    EXPECT_TRUE(item.Status.isNull());
    EXPECT_TRUE(item.MessageType.isNull());
    EXPECT_TRUE(item.Category.isNull());
    EXPECT_FALSE(item.Ends);
    EXPECT_FALSE(item.Sent);
}

TEST(SecondFeedShape, MissingPartsLeaveTheirMembersUnset)
{
    auto alert = FullAlert();
    alert->AlertTitle = nullptr;
    alert->DataSource = nullptr;
    alert->Instruction.reset();
    // One text that is no date and one null text: both must end as unset times without an
    // exception, and Onset and Effective must follow StartTime.
    alert->StartTime = QStringLiteral("soon");
    alert->ExpirationTime = QString();
    const WeatherAlertItem item(alert.get());
    EXPECT_TRUE(item.Title.isNull());
    EXPECT_TRUE(item.Publisher.isNull());
    EXPECT_TRUE(item.SenderName.isNull());
    EXPECT_TRUE(item.Instructions.empty());
    EXPECT_FALSE(item.Instruction.isNull()); // an empty text, not an absent one
    EXPECT_TRUE(item.Instruction.isEmpty());
    EXPECT_FALSE(item.StartTime);
    EXPECT_FALSE(item.Onset);
    EXPECT_FALSE(item.Effective);
    EXPECT_FALSE(item.ExpirationTime);
    // Missing parts must not stop the mapping of the fields that are still there.
    EXPECT_EQ(item.AlertId, QStringLiteral("a-1"));
    EXPECT_EQ(item.Description, QStringLiteral("Gusts up to 100 km/h"));
}

TEST(SecondFeedShape, NullAlertGivesAnEmptyItem)
{
    // Nothing is mapped here, not even the fixed source name, so Instruction stays null. With an
    // alert that merely lacks its instructions it would be an empty, non-null text.
    const WeatherAlertItem item(nullptr);
    EXPECT_TRUE(item.Source.isNull());
    EXPECT_TRUE(item.Instruction.isNull());
    EXPECT_TRUE(item.Instructions.empty());
}

TEST(SecondFeedShape, FeedIsReadAndMappedInOrder)
{
    // The entries leave out most members and a literal null stands between them, so reading has to
    // accept both absent fields and null list elements.
    const QByteArray json = R"({"regionCode": "DE", "weatherAlerts": [
        {"alertId": "a-1", "alertTitle": {"text": "Storm"}, "instruction": ["Stay inside."],
         "dataSource": {"publisher": "DWD"}, "startTime": "2024-05-01T10:00:00Z"},
        null,
        {"alertId": "a-2", "severity": "MINOR"}]})";
    const auto feed = Corvanel::Platform::ReadJsonContract<WeatherAlertsResponse>(json);
    ASSERT_TRUE(feed);
    const WeatherAlertInformation info(&*feed);
    EXPECT_EQ(info.RegionCode, QStringLiteral("DE"));
    // Stops the test on a wrong size, since the lines below index up to 2.
    ASSERT_EQ(info.Alerts.size(), 3u);
    EXPECT_EQ(info.Alerts[0].Title, QStringLiteral("Storm"));
    EXPECT_EQ(info.Alerts[0].Instruction, QStringLiteral("Stay inside."));
    EXPECT_EQ(info.Alerts[0].Publisher, QStringLiteral("DWD"));
    EXPECT_TRUE(info.Alerts[0].Onset);
    EXPECT_TRUE(info.Alerts[1].Source.isNull()); // the null alert keeps its place as an empty item
    EXPECT_EQ(info.Alerts[2].Severity, QStringLiteral("MINOR"));
}

TEST(SecondFeedShape, InformationMapping)
{
    WeatherAlertsResponse feed;
    feed.RegionCode = QStringLiteral("US");
    // The list was never set on this feed: the region code is still copied and Alerts is simply
    // empty.
    const WeatherAlertInformation withoutList(&feed);
    EXPECT_EQ(withoutList.RegionCode, QStringLiteral("US"));
    EXPECT_TRUE(withoutList.Alerts.empty());

    feed.WeatherAlerts = std::vector<std::shared_ptr<WeatherAlertResponse>>{FullAlert()};
    // The constructor already maps the feed once, so an appending Map would leave 2 alerts after
    // the next line instead of 1.
    WeatherAlertInformation info(&feed);
    info.Map(&feed); // replaces, does not append
    EXPECT_EQ(info.Alerts.size(), 1u);

    // A null feed leaves the record as it was, so the region and the single alert of the earlier
    // mapping survive.
    info.Map(nullptr);
    EXPECT_EQ(info.RegionCode, QStringLiteral("US"));
    EXPECT_EQ(info.Alerts.size(), 1u);

    const WeatherAlertInformation none(nullptr);
    EXPECT_TRUE(none.RegionCode.isNull());
    EXPECT_TRUE(none.Alerts.empty());
}

} // namespace
