// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

#include "tests/weather/CultureScope.h"

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;

namespace {

// Runs GetEmscAlertsAsync against canned HTTP answers and compares the exact query string, the
// returned features and the logged rows. The radius is also sent under a German culture, where
// number formatting differs. The failure test pairs a client with the rows its call must leave.
class EmscAlertsTest : public AlertServiceFixture
{
};

TEST_F(EmscAlertsTest, FixedQueryWithTheCoordinatesAsGivenAndTheRadiusInDigits)
{
    const auto answer = Service(AnsweringWith(200, R"({"type":"FeatureCollection","features":[{"id":"q1"}]})"))
                            .GetEmscAlertsAsync("51.5", "-0.12", 500);
    ASSERT_TRUE(answer && answer->Features);
    EXPECT_EQ(answer->Features->at(0)->Id, QStringLiteral("q1"));
    EXPECT_EQ(OnlyRequest().Url,
              QStringLiteral("https://emsc.test/fdsnws/event/1/query?format=json&limit=100&latitude=51.5&longitude=-0.12"
                             "&maxradiuskm=500"));
    EXPECT_EQ(Lines(), QStringList{"Debug: Fetching EMSC earthquake alerts for (51.5, -0.12) within 500km"});

    // Stays in force for the rest of the test. German formatting would group 12000 as "12.000",
    // which would change the radius if it got into the query.
    const CultureScope culture(QStringLiteral("de-DE"));
    Service(AnsweringWith(200, "{}")).GetEmscAlertsAsync("48.1", "11.6");
    EXPECT_EQ(OnlyQuery().last(), (QPair<QString, QString>("maxradiuskm", "500"))) << "500 when not given";
    Service(AnsweringWith(200, "{}")).GetEmscAlertsAsync("48.1", "11.6", 12000);
    EXPECT_EQ(OnlyQuery().last(), (QPair<QString, QString>("maxradiuskm", "12000"))) << "no group separator";
    // The comma, ampersand and equals sign are percent-encoded, so a latitude can't add a
    // parameter of its own. A null longitude still sends its name, with an empty value.
    Service(AnsweringWith(200, "{}")).GetEmscAlertsAsync("48,1&x=1", QString(), 10);
    EXPECT_EQ(OnlyRequest().Url.section(u'?', 1),
              QStringLiteral("format=json&limit=100&latitude=48%2C1%26x%3D1&longitude=&maxradiuskm=10"));
}

TEST_F(EmscAlertsTest, EveryFailureIsOneErrorRow)
{
    const QString fetching = "Debug: Fetching EMSC earthquake alerts for (51.5, -0.12) within 500km";
    const QString failed = "Error: Error fetching EMSC alerts for (51.5, -0.12) [exception]";
    // A time-out leaves the same error row as a refused status or unreadable body. "null" is valid
    // JSON without a value, so it returns nothing and logs no error.
    const std::pair<std::shared_ptr<Platform::HttpClient>, QStringList> cases[] = {
        {AnsweringWith(503, "{}"), {fetching, failed}},
        {Failing(HttpFailureKind::RequestFailed), {fetching, failed}},
        {Failing(HttpFailureKind::TimedOut), {fetching, failed}},
        {AnsweringWith(200, R"({"features":[{"properties":{"mag":"4.5"}}]})"), {fetching, failed}},
        {AnsweringWith(200, "<html/>"), {fetching, failed}},
        {AnsweringWith(200, "null"), {fetching}},
    };
    for (const auto &[http, lines] : cases) {
        EXPECT_FALSE(Service(http).GetEmscAlertsAsync("51.5", "-0.12", 500));
        EXPECT_EQ(Lines(), lines);
    }
    EXPECT_FALSE(Service(AnsweringWith(200, "{}")).GetEmscAlertsAsync("51.5", "-0.12", 500, Platform::CancellationToken::Cancelled()));
    EXPECT_EQ(Lines(), (QStringList{fetching, failed})) << "a cancellation is an error like any other";
    const auto records = Logger->Records();
    ASSERT_EQ(records.size(), 2u);
    // Latitude, longitude and radius, one for each placeholder of the fetching row.
    EXPECT_EQ(records[0].Args.size(), 3u);
    EXPECT_EQ(records[1].Args.size(), 2u) << "one value per placeholder: the radius is not on the error line";
}

} // namespace
