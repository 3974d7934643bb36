// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickImageProvider>

namespace Corvanel::Ui {

// Serves bitmap resources: "image://tavelotheme/<Key>/<Variant>". The variant in the address
// only makes a new address (and a new load) when the variant changes.
class ThemeImageProvider : public QQuickImageProvider
{
public:
    ThemeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace Corvanel::Ui
