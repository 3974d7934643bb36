// SPDX-License-Identifier: MIT
#include "app/Helpers/ImageHelper.h"

#include <QFile>
#include <QImageReader>

#include <mutex>
#include <stdexcept>

namespace Corvanel::Weather::Helpers {

std::shared_mutex ImageHelper::_mutex;
std::unordered_map<QString, std::shared_ptr<const QImage>> ImageHelper::_bitmapCache;

namespace {

// The application's own asset address, as the layouts and converters write it.
const QLatin1String AssetScheme("avares://Corvanel.Weather/");

// Only built-in resources: an address that leads outside them is refused, not opened.
QString ResourcePath(const QString &address) {
    if (address.startsWith(AssetScheme))
        return QLatin1String(":/") + address.mid(AssetScheme.size());
    if (address.startsWith(QLatin1String("qrc:/")))
        return address.mid(3);
    if (address.startsWith(QLatin1String(":/")))
        return address;
    throw std::runtime_error("Not a built-in resource address: " + address.toStdString());
}

std::shared_ptr<const QImage> Decode(const QString &address) {
    const QString path = ResourcePath(address);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The resource " + address.toStdString() + " does not exist");
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("The resource " + address.toStdString() +
                                 " could not be decoded: " + reader.errorString().toStdString());
    return std::make_shared<const QImage>(std::move(image));
}

} // namespace

std::shared_ptr<const QImage> ImageHelper::LoadFromResource(const QString &address) {
    {
        const std::shared_lock lock(_mutex);
        if (const auto found = _bitmapCache.find(address); found != _bitmapCache.end())
            return found->second;
    }
    // Decoded outside the lock; when two first requests race, the first one stored wins.
    auto image = Decode(address);
    const std::unique_lock lock(_mutex);
    return _bitmapCache.try_emplace(address, std::move(image)).first->second;
}

void ImageHelper::ClearCache() {
    const std::unique_lock lock(_mutex);
    _bitmapCache.clear();
}

} // namespace Corvanel::Weather::Helpers
