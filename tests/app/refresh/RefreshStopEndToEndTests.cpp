// SPDX-License-Identifier: MIT
// The host's stop while the real providers wait for answers that the local fake holds back.
#include "FakeServicesRefreshFixture.h"

#include "app/Logging/LogEvents.h"

#include <algorithm>
#include <thread>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Weather::Logging::LogEvents;

class RefreshStopEndToEnd : public RefreshTests::FakeServicesRefresh
{
protected:
    RefreshStopEndToEnd() : FakeServicesRefresh(Options()) {}
    static Tools::FakeServerOptions Options()
    {
        Tools::FakeServerOptions options;
        options.FailTimeout = true; // every request is held without an answer
        return options;
    }
};

TEST_F(RefreshStopEndToEnd, AStopWhileTheServicesHoldTheirAnswersEndsWithinTheHostsLimit)
{
    service->StartAsync({});
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (server.RequestCount() < 7 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(server.RequestCount(), 7u);

    // The host gives its services five seconds in all; the group limit alone is ten.
    ASSERT_TRUE(service->StopAsync({}).WaitFor(5s));
    // The stop waits a bounded time for the cancelled requests, so on a busy machine a client's
    // own cancellation Warning (it carries no event id) may still follow the loop's last line.
    const auto &records = logger->Records();
    const auto stopped = std::find_if(records.begin(), records.end(), [](const auto &record) {
        return record.Id && record.Id->Id == LogEvents::Weather::LoopStopped;
    });
    ASSERT_NE(stopped, records.end());
    for (auto after = std::next(stopped); after != records.end(); ++after) {
        EXPECT_EQ(after->Level, Platform::LogLevel::Warning) << after->Message.toStdString();
        EXPECT_TRUE(!after->Id || after->Id->Id == 0) << after->Message.toStdString();
    }
    for (const auto &record : records)
        EXPECT_LT(record.Level, Platform::LogLevel::Error) << record.Message.toStdString();
}

} // namespace
