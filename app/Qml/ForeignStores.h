// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/DialogStore.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"

#include <QObject>
#include <QtQml/qqml.h>

// The stores layouts read. The weather store is not among them: layouts read its data through
// the view models (and, being final and default-constructible, it cannot be registered).
namespace Corvanel::Weather::Qml {

struct ForeignDialogStore
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Stores::DialogStore)
    QML_NAMED_ELEMENT(DialogStore)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignPreferencesStore
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Stores::PreferencesStore)
    QML_NAMED_ELEMENT(PreferencesStore)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignStatusStore
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Weather::Stores::StatusStore)
    QML_NAMED_ELEMENT(StatusStore)
    QML_UNCREATABLE("Made in C++.")
};

} // namespace Corvanel::Weather::Qml
