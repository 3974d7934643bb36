// SPDX-License-Identifier: MIT
#pragma once

class QQmlEngine;

namespace Corvanel::Weather::Qml {

// Makes an engine ready for the program's QML: every module of the program imported (the UI
// layer's and the application's), the theme installed once per process with the built-in
// pictures and fonts, the converters' brush lookup pointed at it, and the engine's import path
// and image providers. The program and every QML test call it before loading QML.
void PrepareEngine(QQmlEngine &engine);

} // namespace Corvanel::Weather::Qml
