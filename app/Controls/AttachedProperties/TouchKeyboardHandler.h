// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/IOnScreenKeyboard.h"

#include "platform/Logging/ILogger.h"

#include <QString>

#include <memory>

namespace Corvanel::Weather::Controls::AttachedProperties {

// What the touch-keyboard behaviour does for a flagged text box: it logs attaching and
// detaching, shows the on-screen keyboard when the box gets the focus and closes it when the
// focus leaves. A failure of the keyboard is logged and goes no further. A box without a name is
// logged as "unnamed". It does not consult the preferences: desktop mode shows the keyboard too.
class TouchKeyboardHandler
{
public:
    static constexpr const char *BehaviorName = "TouchKeyboardBehavior";
    // The logger's category.
    static constexpr const char *LoggerCategory = "Corvanel.Weather.Controls.AttachedProperties.TouchKeyboardLoggerStub";

    TouchKeyboardHandler(std::shared_ptr<IOnScreenKeyboard> keyboard, std::shared_ptr<Platform::ILogger> logger);

    void Attached(const QString &textBoxName);
    void Detached(const QString &textBoxName);
    void GotFocus(const QString &textBoxName);
    void LostFocus(const QString &textBoxName);
    void ShowTouchKeyboard();
    void CloseTouchKeyboard();

private:
    std::shared_ptr<IOnScreenKeyboard> _keyboard;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
