// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/TouchKeyboardHandler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Controls::AttachedProperties {

// The attached flag: enableTouchKeyboard set true on a text input (TextField, TextInput,
// TextEdit) shows the on-screen keyboard while it has the active focus; other items are
// ignored. The box's objectName is its name in the log.
class TouchKeyboardAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enableTouchKeyboard READ enableTouchKeyboard WRITE setEnableTouchKeyboard NOTIFY enableTouchKeyboardChanged)

public:
    explicit TouchKeyboardAttached(QObject *target);

    bool enableTouchKeyboard() const { return m_enabled; }
    void setEnableTouchKeyboard(bool enabled);

signals:
    void enableTouchKeyboardChanged();

private:
    void OnActiveFocusChanged(bool focused);

    bool m_enabled = false;
    QMetaObject::Connection m_focus;
};

class TouchKeyboardBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TouchKeyboardBehavior only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::AttachedProperties::TouchKeyboardAttached)
public:
    static TouchKeyboardAttached *qmlAttachedProperties(QObject *object) { return new TouchKeyboardAttached(object); }

    // The one handler every flagged box uses. The program installs one with the platform's
    // keyboard and its logger at start-up; until then a handler with the platform's keyboard
    // that logs nothing serves.
    static void SetHandler(std::shared_ptr<TouchKeyboardHandler> handler);
    static TouchKeyboardHandler &Handler();
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
