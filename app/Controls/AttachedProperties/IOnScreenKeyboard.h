// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

namespace Corvanel::Weather::Controls::AttachedProperties {

// The system's on-screen keyboard, shown while a text box that asks for it has the focus.
// Show and Close throw std::exception on failure; the touch-keyboard behaviour logs it.
class IOnScreenKeyboard
{
public:
    virtual ~IOnScreenKeyboard() = default;

    // The keyboard's name in log lines ("TabTip.exe").
    virtual QString KeyboardName() const = 0;
    // Where the keyboard comes from: the program's path, or the input method's name.
    virtual QString Location() const = 0;
    virtual void Show() = 0;
    // Ends what Show started; true when a keyboard was showing.
    virtual bool Close() = 0;
};

// The keyboard of the platform this program was built for.
std::shared_ptr<IOnScreenKeyboard> CreatePlatformOnScreenKeyboard();

} // namespace Corvanel::Weather::Controls::AttachedProperties
