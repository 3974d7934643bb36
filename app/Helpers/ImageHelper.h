// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <shared_mutex>
#include <unordered_map>

namespace Corvanel::Weather::Helpers {

// A process-wide cache of images decoded from the built-in resources, so that converters that
// run for every list item or refresh decode each image once per run. Any thread may use it.
class ImageHelper {
public:
    // The image for a resource address (":/Resources/...", "qrc:/Resources/..." or
    // "avares://Corvanel.Weather/Resources/...", all naming the same resource). The first
    // request decodes it; later ones return the same object. Throws std::runtime_error when the
    // address names no built-in resource or its data cannot be decoded; nothing is stored then.
    static std::shared_ptr<const QImage> LoadFromResource(const QString &address);
    static void ClearCache();

private:
    static std::shared_mutex _mutex;
    static std::unordered_map<QString, std::shared_ptr<const QImage>> _bitmapCache;
};

} // namespace Corvanel::Weather::Helpers
