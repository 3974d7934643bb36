// SPDX-License-Identifier: MIT
#pragma once

#include "app/Logging/ILogSink.h"

#include <QDate>
#include <QFile>
#include <QString>

#include <mutex>

namespace Corvanel::Weather::Logging {

// One log file per local day: the date (yyyyMMdd) goes before the extension of the base name,
// "corvanel-weather-.log" giving "corvanel-weather-20240501.log". Each event is written as one
// line through Log4NetStyleFormatter and flushed at once; UTF-8 without a byte-order mark.
class DailyRollingFileSink final : public ILogSink {
public:
    struct Options {
        QString Directory;
        QString BaseName = QStringLiteral("corvanel-weather-.log");
        int RetainedFileCount = 7; // the current file included
        qint64 FileSizeLimitBytes = qint64(1024) * 1024 * 1024;
    };

    explicit DailyRollingFileSink(Options options);
    ~DailyRollingFileSink() override;

    void Emit(const LogEvent &event) override;
    void Close() override;

    // The file name for a day ("corvanel-weather-20240501.log").
    QString FileNameFor(const QDate &day) const;

private:
    bool OpenFor(const QDate &day);
    void ApplyRetention(const QString &currentName);

    Options options_;
    QString prefix_;
    QString suffix_;
    std::mutex mutex_;
    QFile file_;
    QDate day_;
    qint64 length_ = 0;
    bool closed_ = false;
};

} // namespace Corvanel::Weather::Logging
