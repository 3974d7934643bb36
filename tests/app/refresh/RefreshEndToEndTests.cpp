// SPDX-License-Identifier: MIT
// One refresh cycle with the real providers, through the curl transport, against the local fake
// of the weather services: into the stores and the day's caches.
#include "FakeServicesRefreshFixture.h"

#include "app/Logging/LogEvents.h"

#include <QDir>
#include <QFile>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Weather::Logging::LogEvents;

// A file that cannot be opened reads as an empty array, so a cache that was never written fails
// the prefix check below under its own name.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RefreshEndToEnd : public RefreshTests::FakeServicesRefresh
{
protected:
    // Options() is called before the base class is constructed, so it has to be static and may use
    // no member of the fixture.
    RefreshEndToEnd() : FakeServicesRefresh(Options()) {}
    static Tools::FakeServerOptions Options()
    {
        Tools::FakeServerOptions options;
        options.Delay = 50ms;
        return options;
    }
};

TEST_F(RefreshEndToEnd, OneCycleAgainstTheFakeServicesFillsTheStoresAndTheCaches)
{
    // The wait ends when the cycle is done, but its results are still queued for the UI thread.
    // The stores are read only after RunPending has applied them.
    ASSERT_TRUE(service->FetchAsync().WaitFor(20s));
    dispatcher->RunPending();

    for (const auto &record : logger->Records())
        EXPECT_LT(record.Level, Platform::LogLevel::Warning) << record.Message.toStdString();
    // Seven requests make a full cycle. The second cycle below saves three of them, which leaves 7
    // - 3 = 4.
    EXPECT_EQ(server.RequestCount(), 7u);
    ASSERT_TRUE(data->CurrentForecast());
    EXPECT_TRUE(data->CurrentForecast()->Temperature());
    EXPECT_EQ(data->HourlyForecast().size(), 48u);
    EXPECT_EQ(data->DailyForecast().size(), 14u);
    EXPECT_EQ(data->YesterdayHourlyForecast().size(), 24u);
    EXPECT_EQ(data->YesterdayDailyForecast().size(), 3u);
    EXPECT_TRUE(data->AirQualityPoint().UsAqi());
    ASSERT_TRUE(data->SunMoonPoint());
    EXPECT_FALSE(data->SunMoonPoint()->Sunrise().isEmpty());
    EXPECT_TRUE(data->IsSunMoonPointValid());
    EXPECT_FALSE(status->IsLoading());
    EXPECT_EQ(logger->Records().back().Id->Id, LogEvents::Weather::FetchCompleted);
    // The comparison is on raw bytes, so it also fixes the order of the keys, the compact form
    // without spaces and the digits with which the location is written.
    for (const char *name : {"sunrisesunset_cache.json", "yesterday_hourly_forecast_cache.json",
                             "yesterday_daily_forecast_cache.json"})
        EXPECT_TRUE(ReadFile(QDir(dependencies.CacheDirectory).filePath(QString::fromUtf8(name)))
                        .startsWith("{\"cache_date\":\"" + QDate::currentDate().toString(Qt::ISODate).toUtf8()
                                    + "\",\"location\":\"39.4301,-77.80416\",\"data\":"))
            << name;

    // The same day again: the three slow sets come from the caches, four requests go out.
    server.ClearRequests();
    // The same service runs again with the request count back at zero, so the 4 belongs to this
    // cycle alone.
    ASSERT_TRUE(service->FetchAsync().WaitFor(20s));
    dispatcher->RunPending();
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(data->YesterdayHourlyForecast().size(), 24u);
    EXPECT_TRUE(data->IsSunMoonPointValid());
}

} // namespace
