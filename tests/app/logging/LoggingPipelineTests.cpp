// SPDX-License-Identifier: MIT
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggerFactory.h"
#include "app/Logging/LoggingConfiguration.h"
#include "app/Logging/LoggingCore.h"
#include "app/Logging/QtMessageRouter.h"

#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace Corvanel::Weather::Logging;
using namespace Corvanel::Platform;

namespace {

class LoggingPipelineTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString folder = temp.filePath("logs");
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(8, 30, 0, 250), Qt::UTC));
    std::shared_ptr<LoggingCore> core = LoggingConfiguration::CreateDefault(folder, clock);
    LoggerFactory factory{core};

    void TearDown() override { core->CloseAndFlush(); }

    QString Today() const {
        QFile file(QDir(folder).filePath("corvanel-weather-" + clock->LocalToday().toString("yyyyMMdd") + ".log"));
        // Compared with "\n" line ends on every platform.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).replace("\r\n", "\n") : QString();
    }
};

TEST_F(LoggingPipelineTest, CreatesTheFolderAndFiltersByCategory) {
    EXPECT_TRUE(QDir(folder).exists());
    struct Case {
        const char *Category;
        LogLevel Level;
        bool Written;
    };
    const Case cases[] = {
        {"Corvanel.Weather.Services.ApiService", LogLevel::Trace, false},
        {"Corvanel.Weather.Services.ApiService", LogLevel::Debug, false},
        {"Corvanel.Weather.Services.ApiService", LogLevel::Information, true},
        {"Microsoft.AspNetCore", LogLevel::Information, false},
        {"Microsoft.AspNetCore.Hosting.Diagnostics", LogLevel::Information, false},
        {"Microsoft.AspNetCore.Hosting.Diagnostics", LogLevel::Warning, true},
        {"Microsoft.AspNetCoreX", LogLevel::Information, true},
        {"Microsoft.Hosting.Lifetime", LogLevel::Information, true},
        {"Microsoft.Hosting.Lifetime", LogLevel::Debug, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString marker = QStringLiteral("event %1").arg(++n);
        auto logger = factory.CreateLogger(QString::fromLatin1(c.Category));
        EXPECT_EQ(logger->IsEnabled(c.Level), c.Written) << c.Category;
        logger->Log(c.Level, std::nullopt, marker, {}, std::nullopt);
        EXPECT_EQ(Today().contains(QStringLiteral("\" - ") + marker + '\n'), c.Written) << c.Category;
    }
}

TEST_F(LoggingPipelineTest, StampsLocalTimeAndRollsWithTheClock) {
    auto logger = factory.CreateLogger("Corvanel.Weather.Services.WeatherBackgroundService");
    logger->LogInformation("Fetch completed successfully in {ElapsedMs}ms (attempt {Attempt})", 812.0, 1);
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] \"Corvanel.Weather.Services.WeatherBackgroundService\" - "
                       "Fetch completed successfully in 812ms (attempt 1)\n");

    // A week of days: on the eighth the first day's file goes.
    for (int day = 1; day <= 7; ++day) {
        clock->Advance(std::chrono::hours(24));
        logger->LogWarning("day {Day}", day);
    }
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 7);
    EXPECT_EQ(files.first(), "corvanel-weather-20240502.log");
    EXPECT_EQ(files.last(), "corvanel-weather-20240508.log");
}

TEST_F(LoggingPipelineTest, GlobalLoggerShowsNoCategoryAndStopsAtClose) {
    GlobalLogger::Install(core);
    GlobalLogger::Logger()->LogInformation("Application starting");
    GlobalLogger::CloseAndFlush();
    GlobalLogger::Logger()->LogInformation("after close");
    factory.CreateLogger("Late")->LogError("after close");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] Application starting\n");
}

Q_LOGGING_CATEGORY(lcTestQpa, "qt.qpa.test")

TEST_F(LoggingPipelineTest, QtDiagnosticsGoToTheirOwnCategory) {
    QtMessageRouter::Install(core);
    qWarning("Binding loop {x}\nforged line");
    qDebug("dropped at Debug");
    qCCritical(lcTestQpa, "plugin failed");
    QtMessageRouter::Uninstall();
    qWarning("not routed");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [WARN ] \"Qt\" - Binding loop {x}\\nforged line\n"
                       "2024-05-01 08:30:00,250 [ERROR] \"Qt.qt.qpa.test\" - plugin failed\n");
}

// Qt aborts the process once a fatal message is handled: the message reaches the terminal, and
// the log holds it as a whole last line.
TEST_F(LoggingPipelineTest, AFatalQtMessageIsAWholeLastLineAndReachesTheTerminal) {
    EXPECT_DEATH(
        {
            QtMessageRouter::Install(core);
            qInfo("before");
            qFatal("Could not open DRM device");
        },
        "^Could not open DRM device\n$");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] \"Qt\" - before\n"
                       "2024-05-01 08:30:00,250 [FATAL] \"Qt\" - Could not open DRM device\n");
}

} // namespace
