// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Views {

// The locations page's captions, tooltips and the add button's icon.
class LocationsPageText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString addIcon READ addIcon CONSTANT)
    Q_PROPERTY(QString addToolTip READ addToolTip CONSTANT)
    Q_PROPERTY(QString select READ select CONSTANT)
    Q_PROPERTY(QString selectToolTip READ selectToolTip CONSTANT)
    Q_PROPERTY(QString remove READ remove CONSTANT)
    Q_PROPERTY(QString removeToolTip READ removeToolTip CONSTANT)
    Q_PROPERTY(QString currentlySelected READ currentlySelected CONSTANT)

public:
    using QObject::QObject;

    // Serves constant texts to QML, each property reading a static getter. The getters use no
    // object state, so C++ code can call them without an instance. The properties are CONSTANT and
    // send no change signal, so a text that varied at run time would not be refreshed in bindings.
    static QString title() { return QStringLiteral("Locations"); }
    // The path has no scheme. Used as a URL in QML, it is resolved against the base URL of the
    // document, whose scheme then decides where the icon is looked for.
    static QString addIcon() { return QStringLiteral("/Resources/add-circle.svg"); }
    static QString addToolTip() { return QStringLiteral("Add a New Location"); }
    static QString select() { return QStringLiteral("Select"); }
    static QString selectToolTip() { return QStringLiteral("Select this Location"); }
    static QString remove() { return QStringLiteral("Remove"); }
    static QString removeToolTip() { return QStringLiteral("Remove this Location"); }
    static QString currentlySelected() { return QStringLiteral("Currently Selected"); }
};

} // namespace Corvanel::Weather::Views
