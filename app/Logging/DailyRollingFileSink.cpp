// SPDX-License-Identifier: MIT
#include "app/Logging/DailyRollingFileSink.h"

#include "app/Logging/Log4NetStyleFormatter.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace Corvanel::Weather::Logging {

DailyRollingFileSink::DailyRollingFileSink(Options options) : options_(std::move(options)) {
    const qsizetype dot = options_.BaseName.lastIndexOf(u'.');
    prefix_ = dot < 0 ? options_.BaseName : options_.BaseName.left(dot);
    suffix_ = dot < 0 ? QString() : options_.BaseName.mid(dot);
}

DailyRollingFileSink::~DailyRollingFileSink() { Close(); }

QString DailyRollingFileSink::FileNameFor(const QDate &day) const {
    return prefix_ + day.toString(QStringLiteral("yyyyMMdd")) + suffix_;
}

void DailyRollingFileSink::Emit(const LogEvent &event) {
    try {
        const QByteArray bytes = Log4NetStyleFormatter::Format(event).toUtf8();
        const QDate day = event.Timestamp.date();

        const std::lock_guard lock(mutex_);
        if (closed_)
            return;
        if ((day != day_ || !file_.isOpen()) && !OpenFor(day))
            return;
        // The cap applies per day: once reached, that day's later events are dropped.
        if (length_ >= options_.FileSizeLimitBytes)
            return;
        const qint64 written = file_.write(bytes);
        file_.flush();
        if (written > 0)
            length_ += written;
    } catch (...) {
        // A logging failure never reaches the code that logs.
    }
}

void DailyRollingFileSink::Close() {
    const std::lock_guard lock(mutex_);
    if (file_.isOpen()) {
        file_.flush();
        file_.close();
    }
    closed_ = true;
}

bool DailyRollingFileSink::OpenFor(const QDate &day) {
    if (file_.isOpen())
        file_.close();
    day_ = day;
    length_ = 0;
    QDir dir(options_.Directory);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    const QString name = FileNameFor(day);
    file_.setFileName(dir.filePath(name));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    length_ = file_.size();
    ApplyRetention(name);
    return true;
}

void DailyRollingFileSink::ApplyRetention(const QString &currentName) {
    if (options_.RetainedFileCount <= 0)
        return;
    // Every day's file in the folder counts, so a gap of days without a run still leaves seven.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix_) +
                                     QStringLiteral("(\\d{8})") + QRegularExpression::escape(suffix_) +
                                     QLatin1Char('$'));
    QDir dir(options_.Directory);
    QStringList others;
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (name != currentName && pattern.match(name).hasMatch())
            others << name;
    }
    // Same length, so the name order is the date order; newest first.
    std::sort(others.begin(), others.end(), std::greater<>());
    for (qsizetype i = options_.RetainedFileCount - 1; i < others.size(); ++i)
        dir.remove(others[i]);
}

} // namespace Corvanel::Weather::Logging
