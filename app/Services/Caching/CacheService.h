// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheDto.h"
#include "app/Services/Caching/CacheFile.h"

#include "platform/Logging/ILogger.h"
#include "platform/Logging/NullLogger.h"
#include "platform/Time/IClock.h"
#include "platform/Time/SystemClock.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace Corvanel::Weather::Services {

// A file cache for one data set, valid on the local day it was written and for the location
// it was written for. Each load reads the file and each save replaces it; nothing is kept in
// memory. Failures are logged with the owner's logger and never reach the caller.
template <typename T>
class CacheService {
public:
    using Envelope = Models::DTO::CacheDto<T>;

    virtual ~CacheService() = default;

    // The data saved today for locationKey (letter case aside), or nothing.
    std::optional<T> TryLoad(const QString &locationKey) const noexcept
    {
        try {
            const auto bytes = Caching::CacheFile::Read(GetFilePath());
            if (!bytes)
                return std::nullopt;
            auto envelope = Deserialize(*bytes);
            if (!envelope || !envelope->Data)
                return std::nullopt;
            if (envelope->CacheDate != _clock->LocalToday())
                return std::nullopt;
            if (envelope->Location.isNull()
                || envelope->Location.compare(locationKey, Qt::CaseInsensitive) != 0)
                return std::nullopt;
            return std::move(envelope->Data);
        } catch (...) {
            Caching::CacheFile::LogLoadFailure(*_logger, std::current_exception());
            return std::nullopt;
        }
    }

    // Replaces the file with data, dated today, for locationKey. The text is formed before the
    // file is touched, so data that cannot be written leave the previous file as it was.
    void Save(const T &data, const QString &locationKey) const noexcept
    {
        try {
            Envelope envelope;
            envelope.CacheDate = _clock->LocalToday();
            envelope.Location = locationKey;
            envelope.Data = data;
            const std::string text = Serialize(envelope);
            Caching::CacheFile::Write(GetFilePath(), text);
        } catch (...) {
            Caching::CacheFile::LogSaveFailure(*_logger, std::current_exception());
        }
    }

    // The cache folder joined with the file name, formed anew on every call.
    QString GetFilePath() const { return QDir(_cacheDirectory).filePath(_cacheFileName); }

    const QString &FileName() const { return _cacheFileName; }

    // The envelope as one compact line of JSON; throws when it cannot be written.
    virtual std::string Serialize(const Envelope &envelope) const = 0;
    // The envelope read from text, nothing for the JSON literal null; throws on any fault.
    virtual std::optional<Envelope> Deserialize(const QByteArray &text) const = 0;

protected:
    // cacheDirectory: the program's "cache" folder; clock: whose local date dates the files
    // (the system clock when none is given).
    CacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger,
                 QString cacheDirectory, std::shared_ptr<const Platform::IClock> clock)
        : _cacheFileName(fileName.trimmed()),
          _logger(Platform::NullLogger::OrNull(std::move(logger))),
          _cacheDirectory(std::move(cacheDirectory)),
          _clock(clock ? std::move(clock) : Platform::SystemClock::Instance())
    {
    }

private:
    QString _cacheFileName;
    std::shared_ptr<Platform::ILogger> _logger;
    QString _cacheDirectory;
    std::shared_ptr<const Platform::IClock> _clock;
};

} // namespace Corvanel::Weather::Services
