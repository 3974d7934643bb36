// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Corvanel::Weather::Qml {

// Opens the records that reach QML in a shape it cannot read by itself:
//     readonly property var grass: Records.pollenGroup(viewModel.GrassGroup)
// (a binding that reads the view model's property follows its changes).
class Records : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Records(QObject *parent = nullptr) : QObject(parent) {}

    // A pollen group held by shared pointer, as its value (Title, Plants, IsVisible); null
    // when there is none.
    Q_INVOKABLE QVariant pollenGroup(const QVariant &group) const;
};

} // namespace Corvanel::Weather::Qml
