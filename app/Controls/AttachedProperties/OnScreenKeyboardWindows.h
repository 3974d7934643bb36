// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/IOnScreenKeyboard.h"

#include <QString>

namespace Corvanel::Weather::Controls::AttachedProperties {

// The Windows touch keyboard program. Close ends only the process that Show started, through
// the handle kept from starting it; other copies of the program, whoever started them, are left
// alone.
class OnScreenKeyboardWindows final : public IOnScreenKeyboard
{
public:
    OnScreenKeyboardWindows();
    ~OnScreenKeyboardWindows() override;
    OnScreenKeyboardWindows(const OnScreenKeyboardWindows &) = delete;
    OnScreenKeyboardWindows &operator=(const OnScreenKeyboardWindows &) = delete;

    QString KeyboardName() const override { return QStringLiteral("TabTip.exe"); }
    // The program-files folder followed by \Common Files\Microsoft Shared\ink\TabTip.exe.
    QString Location() const override;
    void Show() override;
    bool Close() override;

private:
    void *_process = nullptr; // HANDLE of the process Show started
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
