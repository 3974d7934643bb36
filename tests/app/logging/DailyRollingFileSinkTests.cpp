// SPDX-License-Identifier: MIT
#include "app/Logging/DailyRollingFileSink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

using namespace Corvanel::Weather::Logging;
using Corvanel::Platform::LogLevel;

namespace {

// Gives each test a temporary directory of its own and helpers to build events and inspect the
// files written. Sinks are locals of the test bodies, so they are gone before the directory is
// removed.
class DailyRollingFileSinkTest : public ::testing::Test {
protected:
    // Must stay above `folder`, whose initializer uses it.
    QTemporaryDir temp;
    QString folder = temp.filePath("logs"); // missing until the first event

    // The default cap of 1 GiB is far beyond what these tests write, so the limit matters only
    // where a small one is passed.
    DailyRollingFileSink::Options Options(qint64 cap = qint64(1024) * 1024 * 1024) const {
        DailyRollingFileSink::Options options;
        options.Directory = folder;
        options.FileSizeLimitBytes = cap;
        return options;
    }
    // The event's own date picks the file, so a change of day needs no waiting. Category and
    // arguments stay empty, which leaves timestamp, level and text in the line.
    static LogEvent At(QDate day, const QString &text) {
        LogEvent event;
        event.Timestamp = QDateTime(day, QTime(12, 0));
        event.Level = LogLevel::Information;
        event.MessageTemplate = text;
        return event;
    }
    // The marker text keeps a file that cannot be opened apart from an empty one.
    QByteArray Read(const QString &name) const {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    void Touch(const QString &name) const {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(DailyRollingFileSinkTest, OneFilePerDayFlushedAtOnceInUtf8WithoutBom) {
    DailyRollingFileSink sink(Options());
    sink.Emit(At(QDate(2024, 5, 1), QString::fromUtf8("Zürich first")));
    // Flushed per event: readable while the sink is still open.
    const QByteArray first = Read("corvanel-weather-20240501.log");
    // `\xc3\xbc` is ü in UTF-8. Matching from byte 0 also rules out a byte order mark.
    EXPECT_TRUE(first.startsWith("2024-05-01 12:00:00,000 [INFO ] Z\xc3\xbcrich first")) << first.constData();
    sink.Emit(At(QDate(2024, 5, 1), "second"));
    sink.Emit(At(QDate(2024, 5, 2), "next day"));
    EXPECT_EQ(Files(), QStringList({"corvanel-weather-20240501.log", "corvanel-weather-20240502.log"}));
    EXPECT_EQ(Read("corvanel-weather-20240501.log").count('\n'), 2);
    EXPECT_TRUE(Read("corvanel-weather-20240502.log").contains("next day"));
}

TEST_F(DailyRollingFileSinkTest, KeepsSevenFilesAcrossAGapOfDays) {
    // Ten old files with a gap of weeks before the new day; names of other shapes are not ours.
    for (int d = 1; d <= 10; ++d)
        Touch(QStringLiteral("corvanel-weather-202404%1.log").arg(d, 2, 10, QLatin1Char('0')));
    // This name has no date, the next has another prefix and the last has seven digits instead of
    // eight, so none of them is counted or deleted.
    Touch("corvanel-weather-.log");
    Touch("crash-20240401-101010.txt");
    Touch("corvanel-weather-2024040.log");

    DailyRollingFileSink sink(Options());
    sink.Emit(At(QDate(2024, 5, 20), "after the gap"));

    // Eleven dated files exist after the event and seven stay: the new one and 5 to 10 April. The
    // limit is a count, not an age; by age all ten April files would be more than a week old.
    EXPECT_EQ(Files(), QStringList({"corvanel-weather-.log", "corvanel-weather-2024040.log",
                                    "corvanel-weather-20240405.log", "corvanel-weather-20240406.log",
                                    "corvanel-weather-20240407.log", "corvanel-weather-20240408.log",
                                    "corvanel-weather-20240409.log", "corvanel-weather-20240410.log",
                                    "corvanel-weather-20240520.log", "crash-20240401-101010.txt"}));
}

TEST_F(DailyRollingFileSinkTest, DropsTheDaysEventsOnceTheCapIsReachedThenResumesNextDay) {
    DailyRollingFileSink sink(Options(100));
    // The prefix takes 32 characters, so a line is 82 plus its line ending. After the first line
    // the file is still below 100 and the second is written in full, past the cap; the third finds
    // the cap reached and is dropped.
    const QString text = QString(50, QLatin1Char('x')); // one line is about 80 bytes
    sink.Emit(At(QDate(2024, 5, 1), text));
    sink.Emit(At(QDate(2024, 5, 1), text));
    sink.Emit(At(QDate(2024, 5, 1), text));
    EXPECT_EQ(Read("corvanel-weather-20240501.log").count('\n'), 2);
    sink.Emit(At(QDate(2024, 5, 2), text));
    // The new day's file starts counting from zero.
    EXPECT_EQ(Read("corvanel-weather-20240502.log").count('\n'), 1);
}

TEST_F(DailyRollingFileSinkTest, AppendsToTheDaysFileAndCountsItTowardsTheCap) {
    {
        DailyRollingFileSink sink(Options(100));
        sink.Emit(At(QDate(2024, 5, 1), QString(50, QLatin1Char('a'))));
        sink.Emit(At(QDate(2024, 5, 1), QString(50, QLatin1Char('b'))));
    }
    // The file already holds two lines, over 160 bytes. A sink that counted only its own writes
    // would accept this event.
    DailyRollingFileSink restarted(Options(100));
    restarted.Emit(At(QDate(2024, 5, 1), "dropped"));
    const QByteArray content = Read("corvanel-weather-20240501.log");
    EXPECT_EQ(content.count('\n'), 2);
    EXPECT_FALSE(content.contains("dropped"));
}

TEST_F(DailyRollingFileSinkTest, NothingAfterClose) {
    DailyRollingFileSink sink(Options());
    sink.Emit(At(QDate(2024, 5, 1), "kept"));
    sink.Close();
    sink.Emit(At(QDate(2024, 5, 1), "lost"));
    EXPECT_FALSE(Read("corvanel-weather-20240501.log").contains("lost"));
}

TEST_F(DailyRollingFileSinkTest, LinesOfManyThreadsNeverInterleave) {
    // One sink is shared by all threads, and the events carry the same day, so they compete for
    // one file.
    DailyRollingFileSink sink(Options());
    constexpr int Threads = 8;
    constexpr int PerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&sink, t] {
            for (int i = 0; i < PerThread; ++i)
                sink.Emit(At(QDate(2024, 5, 1), QStringLiteral("thread %1 event %2 ").arg(t).arg(i) + QString(40, 'z')));
        });
    for (auto &thread : threads)
        thread.join();
    const QList<QByteArray> lines = Read("corvanel-weather-20240501.log").split('\n');
    // 8 times 200 events give 1600 lines, and the final newline adds an empty piece, hence 1601.
    ASSERT_EQ(lines.size(), Threads * PerThread + 1); // last one empty
    // Stops before that empty piece. A line cut or mixed with another would lose the expected
    // start or the run of z at its end.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ASSERT_TRUE(lines[i].startsWith("2024-05-01 12:00:00,000 [INFO ] thread ") &&
                    lines[i].endsWith(QByteArray(40, 'z')))
            << lines[i].constData();
}

TEST_F(DailyRollingFileSinkTest, AnUnwritableFolderLosesTheEventQuietly) {
    Touch("blocker");
    DailyRollingFileSink::Options options = Options();
    // A directory cannot be created beneath a plain file, so opening the log must fail; the test
    // also fails if `Emit` lets an exception out.
    options.Directory = QDir(folder).filePath("blocker/logs"); // below a plain file
    DailyRollingFileSink sink(options);
    sink.Emit(At(QDate(2024, 5, 1), "lost"));
    EXPECT_FALSE(QFile::exists(QDir(options.Directory).filePath("corvanel-weather-20240501.log")));
}

} // namespace
