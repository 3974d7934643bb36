// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace CacheTests {

using namespace Corvanel;

// A cache folder of its own, a logger that keeps every line and a clock at noon UTC on 5 March
// 2024 (the local zone is UTC).
class CacheFixture : public ::testing::Test {
protected:
    // Only the temporary folder above exists at first; this one is missing until WriteFile or a
    // cache makes it.
    QString CacheDir() const { return temp.filePath(QStringLiteral("cache")); }
    QString PathOf(const char *fileName) const { return QDir(CacheDir()).filePath(QString::fromUtf8(fileName)); }

    // Returns void because ASSERT_TRUE leaves the function with a bare return. The file closes on
    // leaving, so its bytes are on hand for the next load.
    void WriteFile(const char *fileName, const QByteArray &bytes) const
    {
        QDir().mkpath(CacheDir());
        QFile file(PathOf(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty bytes, so the result alone does not tell a
    // missing file from an empty one.
    QByteArray ReadFile(const char *fileName) const
    {
        QFile file(PathOf(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Level and id must both match; a record without an id is not counted.
    std::size_t ErrorsWithId(int id) const
    {
        std::size_t count = 0;
        for (const auto &record : logger->Records())
            if (record.Level == Platform::LogLevel::Error && record.Id && record.Id->Id == id)
                ++count;
        return count;
    }

    // GoogleTest builds a new fixture for each test, so folder, logger and clock start afresh.
    QTemporaryDir temp;
    std::shared_ptr<Platform::CapturingLogger> logger =
        std::make_shared<Platform::CapturingLogger>(QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService"));
    std::shared_ptr<Platform::FakeClock> clock =
        std::make_shared<Platform::FakeClock>(QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC));
};

} // namespace CacheTests
