// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>



namespace Corvanel::Weather::Views {

// Opens the About window from the application menu: modal, owned by the main window and
// centred on it. Without a main window it does nothing; a failure is logged.
class AboutWindowOpener : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(About)
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    static constexpr QSize Size{320, 180};

    // The About window's top-left corner, centred on the owner's frame.
    static QPoint CentredOn(const QRect &owner, QSize size);

    // "About Tavelo Forecast", "Tavelo Forecast", "Version 1.3.0".
    static QString title();
    static QString name();
    static QString versionText();

    // Returns the window shown, or null.
    Q_INVOKABLE QWindow *show(QWindow *owner);
};

} // namespace Corvanel::Weather::Views
