// SPDX-License-Identifier: MIT
#include "ui/Qml/ThemeImageProvider.h"

#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ResourceValues.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace Corvanel::Ui {

QImage ThemeImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString key = id.section(u'/', 0, 0);
    BitmapPtr bitmap;
    auto lookUp = [&] {
        try {
            if (const auto found = ThemeContext::Current().Host().FindResource(key))
                bitmap = found->value<BitmapPtr>();
        } catch (const std::exception &) {
            // The warning comes from the image element, which shows nothing.
        }
    };
    // Resources live on the UI thread; image providers may be called from a loader thread.
    if (QThread::currentThread() == qApp->thread())
        lookUp();
    else
        QMetaObject::invokeMethod(qApp, lookUp, Qt::BlockingQueuedConnection);
    if (!bitmap)
        return {};
    if (size)
        *size = bitmap->size();
    if (requestedSize.isValid() && !requestedSize.isEmpty())
        return bitmap->scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *bitmap;
}

} // namespace Corvanel::Ui
