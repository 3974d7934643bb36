// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/TouchKeyboardBehavior.h"

#include "platform/Logging/NullLogger.h"

namespace Corvanel::Weather::Controls::AttachedProperties {

namespace {

// Turns focus changes of a flagged text input into calls on one handler shared by the whole
// program. Setting the flag connects the box's activeFocusChanged to the attached object, which
// passes gains and losses on under the box's objectName. The handler sits in a function-local
// static, so it exists from first use and SetHandler can replace it at run time.
std::shared_ptr<TouchKeyboardHandler> &Current()
{
    static std::shared_ptr<TouchKeyboardHandler> handler;
    return handler;
}

bool IsTextBox(const QObject *object)
{
    // Compared by class name because Qt keeps both types private; derived types such as TextField
    // match as well.
    return object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit");
}

} // namespace

void TouchKeyboardBehavior::SetHandler(std::shared_ptr<TouchKeyboardHandler> handler)
{
    Current() = std::move(handler);
}

TouchKeyboardHandler &TouchKeyboardBehavior::Handler()
{
    // Also taken after SetHandler was given null: the next call then builds the default again.
    if (!Current())
        Current() = std::make_shared<TouchKeyboardHandler>(CreatePlatformOnScreenKeyboard(),
                                                           std::make_shared<Platform::NullLogger>());
    return *Current();
}

TouchKeyboardAttached::TouchKeyboardAttached(QObject *target) : QObject(target) {}

void TouchKeyboardAttached::setEnableTouchKeyboard(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // The flag is stored and signalled before the type check, so it reads back as set even on an
    // item that is then ignored.
    m_enabled = enabled;
    emit enableTouchKeyboardChanged();
    auto *box = qobject_cast<QQuickItem *>(parent());
    if (box == nullptr || !IsTextBox(box))
        return;
    if (enabled) {
        m_focus = connect(box, &QQuickItem::activeFocusChanged, this, &TouchKeyboardAttached::OnActiveFocusChanged);
        TouchKeyboardBehavior::Handler().Attached(box->objectName());
    } else {
        disconnect(m_focus);
        TouchKeyboardBehavior::Handler().Detached(box->objectName());
    }
}

void TouchKeyboardAttached::OnActiveFocusChanged(bool focused)
{
    auto *box = qobject_cast<QQuickItem *>(parent());
    if (box == nullptr || !m_enabled)
        return;
    if (focused)
        TouchKeyboardBehavior::Handler().GotFocus(box->objectName());
    else
        TouchKeyboardBehavior::Handler().LostFocus(box->objectName());
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
