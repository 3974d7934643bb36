// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/IOnScreenKeyboard.h"

namespace Corvanel::Weather::Controls::AttachedProperties {

// Qt Virtual Keyboard, in-process: the application's input method shows and hides its panel.
// It is the input method only when chosen before the application object exists
// (SelectInputMethod, or QT_IM_MODULE in the environment); otherwise Show reports that no
// on-screen keyboard is available.
class OnScreenKeyboardLinux final : public IOnScreenKeyboard
{
public:
    static constexpr const char *InputMethodName = "qtvirtualkeyboard";

    // Chooses Qt Virtual Keyboard as the input method when its plugin is installed and nothing
    // else was chosen. Call before the QGuiApplication is made.
    static void SelectInputMethod();
    // Whether Qt Virtual Keyboard's input-context plugin is installed.
    static bool IsInstalled();

    QString KeyboardName() const override { return QStringLiteral("Qt Virtual Keyboard"); }
    QString Location() const override { return QString::fromLatin1(InputMethodName); }
    void Show() override;
    bool Close() override;
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
