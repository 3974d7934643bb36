// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Views {

// The status bar's computed texts and size for bindings.
class StatusBarText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Minutes as QML gives them (null while unset) to "15 Minute Refresh", or "-".
    Q_INVOKABLE QString refreshInterval(const QVariant &minutes) const;
    // The band's height in a root view of that height.
    Q_INVOKABLE double bandHeight(double rootHeight) const;
};

} // namespace Corvanel::Weather::Views
