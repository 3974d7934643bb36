// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

#include "tests/alerts/AlertAnswerBodies.h"
#include "tests/alerts/AlertServiceTestSupport.h"
#include "tests/alerts/ServiceHostsTransport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Corvanel;
using namespace AlertServiceTestSupport;

namespace {

// Checks the call that asks Meteoalarm, NWS and GDACS together: that the requests overlap, that
// one failure spares the others, and that each service logs its own. A test sets the answers on
// Transport first, then calls, then reads Transport and Logger. Both outlive the services made by
// Service(), so requests and lines from several calls add up unless they are cleared.
class CombinedAlertsTest : public ::testing::Test
{
protected:
    Weather::Services::WeatherAlertService Service()
    {
        return {std::make_shared<Platform::HttpClient>(Transport), Logger, TestEndpoints()};
    }
    // The log lines, sorted: the three calls log from their own threads.
    QStringList SortedLines() const
    {
        QStringList lines;
        for (const auto &record : Logger->Records())
            lines << Line(record);
        lines.sort();
        return lines;
    }

    std::shared_ptr<ServiceHostsTransport> Transport = std::make_shared<ServiceHostsTransport>();
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
};

TEST_F(CombinedAlertsTest, AsksTheThreeServicesAtOnce)
{
    AnswerEveryService(*Transport);
    // Holds the requests until three are in flight, so the peak of 3 is reached only when no call
    // waits for another to finish.
    Transport->HoldUntilInFlight(3);
    const auto answers = Service().GetCombinedAlertsAsync("48.86", "2.35");
    EXPECT_EQ(Transport->PeakInFlight(), 3);
    EXPECT_EQ(Transport->Addresses(), (QStringList{"gdacs.test/gdacsapi/api/events/geteventlist/MAP",
                                                   "meteoalarm.test/v1/alerts", "nws.test/alerts/active"}));
    ASSERT_TRUE(answers.Meteoalarm && answers.Nws && answers.Gdacs);
    EXPECT_EQ(answers.Meteoalarm->Country, "DE");
    EXPECT_EQ(answers.Nws->Features->size(), 1u);
    EXPECT_EQ(answers.Gdacs->Features->size(), 0u);
    // This line is written before the three calls start, so it is first in the unsorted log
    // whatever the threads do.
    EXPECT_EQ(Logger->Records().front().Message,
              "Fetching combined alerts from Meteoalarm, NWS, and GDACS for (48.86, 2.35)");
}

TEST_F(CombinedAlertsTest, OneFailingServiceLeavesTheOthers)
{
    AnswerEveryService(*Transport);
    // Must come after AnswerEveryService, which would otherwise replace the failure with a good
    // answer.
    Transport->Answer("nws.test", 500, {});
    const auto answers = Service().GetCombinedAlertsAsync("48.86", "2.35");
    EXPECT_TRUE(answers.Meteoalarm);
    EXPECT_FALSE(answers.Nws);
    EXPECT_TRUE(answers.Gdacs);
}

TEST_F(CombinedAlertsTest, EveryFailureIsLoggedByItsService)
{
    struct Case
    {
        const char *name;
        Platform::CancellationToken token;
        int status;      // of every answer; 0: every service answers
        QString ending;  // of each service's line
    };
    // In the second row every service has a good answer ready, so the cancelled token alone must
    // cause the three failures.
    const Case cases[] = {
        {"all fail", {}, 503, " API returned ServiceUnavailable for (48.86, 2.35)"},
        {"cancelled before the start", Platform::CancellationToken::Cancelled(), 0,
         " request timed out or was cancelled for (48.86, 2.35) [exception]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Logger->Clear();
        // Transport is shared by the rows, so the answers are set again each time; the first row
        // leaves every service failing.
        if (c.status)
            FailEveryService(*Transport, c.status);
        else
            AnswerEveryService(*Transport);
        const auto answers = Service().GetCombinedAlertsAsync("48.86", "2.35", c.token);
        EXPECT_FALSE(answers.Meteoalarm || answers.Nws || answers.Gdacs);
        QStringList failures = SortedLines().filter(QRegularExpression("^(Warning|Error): "));
        // Stops the test unless there are exactly three lines, because takeFirst below must not be
        // called on an empty list.
        ASSERT_EQ(failures.size(), 3) << SortedLines().join('\n').toStdString();
        // Within a row the failures share one level, so the sorted lines follow the service names
        // in this alphabetical order. The section call cuts off the level, as in "Warning: ".
        for (const char *service : {"GDACS", "Meteoalarm", "NWS"})
            EXPECT_EQ(failures.takeFirst().section(": ", 1), QString::fromLatin1(service) + c.ending);
        EXPECT_EQ(SortedLines().filter("Fetching combined alerts").size(), 1);
    }
}

} // namespace
