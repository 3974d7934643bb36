// SPDX-License-Identifier: MIT
#include "app/Views/AboutWindowOpener.h"

#include "app/Hosting/Constants.h"
#include "app/Logging/GlobalLogger.h"
#include "platform/Logging/LogException.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRect>
#include <QWindow>

#include <stdexcept>

namespace Corvanel::Weather::Views {

// Supplies the About window's texts from the application constants and builds the window from QML
// on request. The opener keeps no pointer to the window: show ties it to its owner, arranges for
// it to be deleted when hidden, and only then displays it.
QString AboutWindowOpener::title()
{
    return Assets::Constants::AboutHeader;
}

QString AboutWindowOpener::name()
{
    return Assets::Constants::AppName;
}

QString AboutWindowOpener::versionText()
{
    return QStringLiteral("Version ") + Assets::Constants::AppVersion;
}

// Halves the spare room on each axis: an owner at (100, 50) of 1000 x 700 puts a 320 x 180 window
// at (440, 310). A size larger than the owner gives a corner outside it.
QPoint AboutWindowOpener::CentredOn(const QRect &owner, QSize size)
{
    return {owner.x() + (owner.width() - size.width()) / 2, owner.y() + (owner.height() - size.height()) / 2};
}

QWindow *AboutWindowOpener::show(QWindow *owner)
{
    // qmlEngine gives null for an object that no QML engine created, so such an owner ends here as
    // a missing one does.
    QQmlEngine *engine = owner ? qmlEngine(owner) : nullptr;
    if (engine == nullptr)
        return nullptr;
    try {
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Tavelo/Views/AboutWindow.qml")));
        auto *window = qobject_cast<QWindow *>(component.create());
        if (window == nullptr)
            throw std::runtime_error(component.errorString().toStdString());
        window->setTransientParent(owner);
        window->setModality(Qt::ApplicationModal);
        window->setPosition(CentredOn(owner->frameGeometry(), Size));
        // Closing it ends it.
        connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
            // The signal also comes with true when the window appears. Deletion is deferred
            // because the window is still emitting when this runs.
            if (!visible)
                window->deleteLater();
        });
        window->show();
        return window;
    } catch (const std::exception &error) {
        Logging::GlobalLogger::Logger()->LogError(Corvanel::Platform::LogException::From(error), "Failed to show About dialog");
        return nullptr;
    }
}

} // namespace Corvanel::Weather::Views
