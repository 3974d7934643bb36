// SPDX-License-Identifier: MIT
#include "ui/Qml/BoxShadowImageProvider.h"

#include "ui/Drawing/BoxShadow.h"

#include <algorithm>

namespace Corvanel::Ui {

QImage BoxShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() != 3)
        return {};
    // Bounded so that an odd address cannot ask for a huge image.
    const double blur = std::clamp(parts[0].toDouble(), 0.0, 128.0);
    const double radius = std::clamp(parts[1].toDouble(), 0.0, 256.0);
    const QColor color = QColor::fromString(u'#' + parts[2]);
    if (!color.isValid())
        return {};
    QImage image = BoxShadow::NineSlice(blur, radius, color);
    if (size)
        *size = image.size();
    return image;
}

} // namespace Corvanel::Ui
