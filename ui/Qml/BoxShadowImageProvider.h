// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickImageProvider>

namespace Corvanel::Ui {

// "image://boxshadow/<blur>/<cornerRadius>/<AARRGGBB>": the nine-slice shadow image.
class BoxShadowImageProvider : public QQuickImageProvider
{
public:
    BoxShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace Corvanel::Ui
