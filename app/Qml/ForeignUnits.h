// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/WindowStyleMode.h"
#include "weather/Models/Implementation/Units.h"

#include <QObject>
#include <QtQml/qqml.h>

// The display-unit enumerations by name: Units.HPa, Units.Celsius.
namespace Corvanel::Weather::Qml::ForeignUnits {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Corvanel::Weather::Models::Implementation)
QML_NAMED_ELEMENT(Units)
} // namespace Corvanel::Weather::Qml::ForeignUnits

// The window styles by name: WindowStyleMode.Mica. The enumeration itself has no meta-object
// (the converters, which do not link the stores that compile it, name its members), so QML
// reads this copy of its members, held to the same numbers below.
namespace Corvanel::Weather::Qml::WindowStyleModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(WindowStyleMode)
enum WindowStyleMode { Default = 0, Acrylic = 1, Mica = 2 };
Q_ENUM_NS(WindowStyleMode)
} // namespace Corvanel::Weather::Qml::WindowStyleModes

static_assert(int(Corvanel::Weather::Qml::WindowStyleModes::Default) == int(Corvanel::Weather::Models::WindowStyleMode::Default));
static_assert(int(Corvanel::Weather::Qml::WindowStyleModes::Acrylic) == int(Corvanel::Weather::Models::WindowStyleMode::Acrylic));
static_assert(int(Corvanel::Weather::Qml::WindowStyleModes::Mica) == int(Corvanel::Weather::Models::WindowStyleMode::Mica));
