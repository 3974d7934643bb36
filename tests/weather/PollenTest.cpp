// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/AtmosporeHelper.h"

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::AtmosporeHelper;

namespace {

using PollenTest = ProviderFixture;

// Drives AtmosporeHelper with one canned answer or failure at a time and checks the request sent,
// the value returned and the lines logged. AnsweringWith and Failing each install a new Recorder,
// so OnlyRequest() and Recorder->Count() speak only of the environment built last. Logger lives
// for the whole test instead, so a case that compares messages exactly has to clear it first. An
// environment takes the fixture's Clock when it is built, which matters where the date is left
// blank.
const QString Key = QStringLiteral("s3cr3t-Key");

// Irregular on purpose: "RISK_LEVEL" in capitals, a whole number beside a fraction, a null species
// and a second day without "species". The first test checks how these are mapped.
const std::string Answer = R"({"meta":{"location":{"lat":39.43,"lon":-77.8},"units":"grains/m3","generated_at":"2026-12-21T06:00:00Z"},
  "data":[{"date":"2026-12-21","overall_risk":"moderate","species":{
     "oak":{"value":12.5,"risk_level":"moderate","display_name":"Oak","category":"TREE"},
     "grass":{"value":1,"RISK_LEVEL":"low","display_name":"Grass","category":"grass"},
     "alder":null}},
   {"date":"2026-12-22","overall_risk":"low"}]})";

TEST_F(PollenTest, SendsLongitudeFirstWithTheKeyHeaderAndMapsTheDays)
{
    // The coordinates go in as text and come out unchanged: "-77.80" keeps its last zero in the
    // query and the log line, which a trip through a number would drop.
    const auto pollen = AtmosporeHelper(AnsweringWith(200, Answer))
                            .BuildPollenForecastAsync(Key, "39.43", "-77.80", "2026-12-21", 3, Logger);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Host, QStringLiteral("pollen.test"));
    EXPECT_EQ(sent.Path, QStringLiteral("/v1/pollen"));
    // Compared as a list, so the order of the query keys counts as well as their names.
    EXPECT_EQ(sent.Keys, (QStringList{"lon", "lat", "dt", "forecast_days"}));
    EXPECT_EQ(sent.Raw("lon"), QStringLiteral("-77.80"));
    EXPECT_EQ(sent.Raw("forecast_days"), QStringLiteral("3"));
    EXPECT_EQ(sent.Headers.Value("x-api-key"), Key);
    EXPECT_EQ(sent.Headers.Value("accept"), QStringLiteral("application/json"));
    // AllMessages() also checks that each line carries one value per placeholder of its template.
    // As the whole list is compared, a warning during a good fetch would fail here too.
    EXPECT_EQ(AllMessages(), QStringList{"Fetching Atmospore pollen forecast for (39.43, -77.80) on 2026-12-21"});

    ASSERT_TRUE(pollen);
    EXPECT_EQ(pollen->GeneratedAt(), QStringLiteral("2026-12-21T06:00:00Z"));
    EXPECT_EQ(pollen->Units(), QStringLiteral("grains/m3"));
    EXPECT_EQ(pollen->Latitude(), 39.43);
    ASSERT_EQ(pollen->Days().size(), 2);
    const auto &day = pollen->Days()[0];
    EXPECT_EQ(day.OverallRisk(), QStringLiteral("moderate"));
    ASSERT_EQ(day.Species().size(), 3);
    EXPECT_EQ(day.Species()[0].Species(), QStringLiteral("oak")); // the answer's order
    EXPECT_EQ(day.Species()[0].Value(), 12.5);
    // Filled from "RISK_LEVEL", so property names match whatever their case.
    EXPECT_EQ(day.Species()[1].RiskLevel(), QStringLiteral("low"));
    EXPECT_EQ(day.Species()[1].Category(), QStringLiteral("grass"));
    EXPECT_EQ(day.Species()[2].Species(), QStringLiteral("alder")); // a null species keeps its code
    EXPECT_TRUE(day.Species()[2].DisplayName().isNull());
    EXPECT_TRUE(pollen->Days()[1].Species().isEmpty());

    // An empty object is a readable answer and gives a forecast without days; an empty body,
    // tested further down, gives none. This call also leaves out the date, day count and logger.
    const auto bare = AtmosporeHelper(AnsweringWith(200, "{}")).BuildPollenForecastAsync(Key, "1", "2");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Days().isEmpty());

    // A null day is a day without data; the other days survive.
    const auto gap = AtmosporeHelper(AnsweringWith(200, R"({"data":[null,{"date":"2026-12-22"}]})"))
                         .BuildPollenForecastAsync(Key, "1", "2");
    ASSERT_TRUE(gap);
    ASSERT_EQ(gap->Days().size(), 2);
    EXPECT_TRUE(gap->Days()[0].Date().isNull());
    EXPECT_TRUE(gap->Days()[0].Species().isEmpty());
    EXPECT_EQ(gap->Days()[1].Date(), QStringLiteral("2026-12-22"));
}

TEST_F(PollenTest, BlankKeySendsNothingAndBlankDateMeansTodayLocally)
{
    for (const QString &blank : {QString(), QStringLiteral(""), QStringLiteral("   ")}) {
        Logger->Clear();
        AtmosporeHelper helper(AnsweringWith(200, Answer));
        // Only this call has a logger, so the single problem line expected below is its own. The
        // call after it shows that the refusal also works without one.
        EXPECT_FALSE(helper.BuildPollenForecastAsync(blank, "1", "2", "2026-12-21", 1, Logger));
        EXPECT_FALSE(helper.BuildPollenForecastAsync(blank, "1", "2"));
        EXPECT_EQ(Recorder->Count(), 0u);
        EXPECT_EQ(Problems(), QStringList{"Atmospore API key is null or empty"});
    }
    // 23:30 UTC on the 21st is 08:30 on the 22nd in Tokyo, nine hours ahead, so a date taken in
    // UTC would show up as the wrong day. The clock must be replaced before AnsweringWith copies
    // the pointer into the environment.
    Clock = std::make_shared<Platform::FakeClock>(QDateTime(QDate(2026, 12, 21), QTime(23, 30), Qt::UTC),
                                                  QTimeZone("Asia/Tokyo"));
    for (const QString &blank : {QString(), QStringLiteral("  ")}) {
        Logger->Clear();
        AtmosporeHelper(AnsweringWith(200, Answer)).BuildPollenForecastAsync(Key, "1", "2", blank, 0, Logger);
        const auto sent = OnlyRequest();
        EXPECT_EQ(sent.Raw("dt"), QStringLiteral("2026-12-22"));
        // A day count of 0 is passed on as it is, neither raised to 1 nor left out.
        EXPECT_EQ(sent.Raw("forecast_days"), QStringLiteral("0"));
        EXPECT_EQ(AllMessages(), QStringList{"Fetching Atmospore pollen forecast for (1, 2) on 2026-12-22"});
    }
}

TEST_F(PollenTest, FailuresGiveNoneAndNeverShowTheKey)
{
    // All environments are built before the loop, each holding its own transport, while Recorder
    // is left on the last one. The loop can therefore check results and logs but not requests. An
    // array for "species" and a string for "value" are valid JSON of the wrong shape, and either
    // one refuses the whole answer.
    const std::vector<std::pair<Weather::Helpers::Services::ProviderEnvironment, QString>> cases{
        {AnsweringWith(401, ""), "Atmospore API returned Unauthorized for forecast at (1, 2)"},
        {AnsweringWith(200, ""), "Failed to deserialize Atmospore pollen response for (1, 2)"},
        {AnsweringWith(200, R"({"data":[{"species":[]}]})"), "Failed to deserialize Atmospore pollen response for (1, 2)"},
        {AnsweringWith(200, R"({"data":[{"species":{"oak":{"value":"3"}}}]})"),
         "Failed to deserialize Atmospore pollen response for (1, 2)"},
        {Failing(Platform::HttpFailureKind::TimedOut), "Atmospore pollen forecast request timed out or was cancelled for (1, 2)"},
        {Failing(Platform::HttpFailureKind::RequestFailed),
         "HTTP request failed while fetching Atmospore pollen forecast for (1, 2)"},
    };
    for (const auto &[environment, line] : cases) {
        Logger->Clear();
        EXPECT_FALSE(AtmosporeHelper(environment).BuildPollenForecastAsync(Key, "1", "2", "2026-12-21", 1, Logger));
        EXPECT_EQ(Problems(), QStringList{line});
        // Looks through the text of logged exceptions as well as the messages.
        ExpectNoLineContains(Key);
    }
    // A key with a line break never leaves the machine.
    Logger->Clear();
    // Put into a header as it stands, the CR LF would end the key's line and start a second
    // header.
    const QString broken = QStringLiteral("abc\r\nX-Evil: 1");
    EXPECT_FALSE(AtmosporeHelper(AnsweringWith(200, Answer)).BuildPollenForecastAsync(broken, "1", "2", "2026-12-21", 1, Logger));
    EXPECT_EQ(Recorder->Count(), 0u);
    EXPECT_EQ(Problems(), QStringList{"Unexpected error fetching Atmospore pollen forecast for (1, 2)"});
    ExpectNoLineContains(QStringLiteral("abc"));
    Logger->Clear();
    EXPECT_FALSE(AtmosporeHelper(AnsweringWith(200, "")).TestApiKeyAsync(broken, Logger));
    EXPECT_EQ(Problems(), QStringList{"Unexpected error testing Atmospore API key"});
}

TEST_F(PollenTest, KeyTestJudgesByStatus)
{
    // Only 401 and 403 count against the key. The other errors, such as 429 or 500, do not say
    // that the key was refused, so it passes.
    const std::vector<std::pair<int, bool>> table{{200, true}, {400, true}, {401, false}, {403, false},
                                                  {404, true}, {429, true}, {500, true}};
    for (const auto &[status, valid] : table) {
        Logger->Clear();
        EXPECT_EQ(AtmosporeHelper(AnsweringWith(status, "{}")).TestApiKeyAsync(Key, Logger), valid) << status;
        const auto sent = OnlyRequest();
        EXPECT_EQ(sent.Keys, (QStringList{"lon", "lat", "dt", "forecast_days"}));
        // Not the fixture clock's day, 2026-12-21: the date in a key test does not follow the
        // clock.
        EXPECT_EQ(sent.Raw("dt"), QStringLiteral("2026-05-27"));
        EXPECT_EQ(sent.Headers.Value("x-api-key"), Key);
        // Only the last line is compared, as others may come before it. The inner choice needs
        // just two names because 401 and 403 are the only failing rows.
        EXPECT_EQ(AllMessages().last(), valid ? QStringLiteral("Atmospore API key test succeeded")
                                              : QStringLiteral("Atmospore API key test failed with status %1")
                                                    .arg(status == 401 ? "Unauthorized" : "Forbidden"));
        ExpectNoLineContains(Key);
    }
    // Without a response there is no status to judge by, so the key does not pass and the failure
    // is logged.
    for (const auto kind : {Platform::HttpFailureKind::RequestFailed, Platform::HttpFailureKind::TimedOut}) {
        Logger->Clear();
        EXPECT_FALSE(AtmosporeHelper(Failing(kind)).TestApiKeyAsync(Key, Logger));
        EXPECT_EQ(Problems(), QStringList{"Unexpected error testing Atmospore API key"});
    }
    // An empty key is sent as it is; the status decides.
    EXPECT_TRUE(AtmosporeHelper(AnsweringWith(200, "")).TestApiKeyAsync(""));
    EXPECT_EQ(OnlyRequest().Headers.Value("x-api-key"), QStringLiteral(""));
}

} // namespace
