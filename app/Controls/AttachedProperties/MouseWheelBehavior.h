// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/DragScrollTracker.h"
#include "app/Controls/AttachedProperties/ViewerWindowHandler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Controls::AttachedProperties {

// Pages a scroll viewer along its axis when the wheel turns on the other one. It sees the wheel
// before the viewer does and leaves the event to it afterwards, as the viewer's own scrolling
// of a turn on its own axis is wanted.
class MouseWheelHandler : public ViewerWindowHandler
{
    Q_OBJECT
public:
    using ViewerWindowHandler::ViewerWindowHandler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The attached flag: handleMouseWheel set true on a Flickable attaches a fresh handler
// (mouseWheelHandler); false disposes of it. Other items are ignored.
class MouseWheelAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool handleMouseWheel READ handleMouseWheel WRITE setHandleMouseWheel NOTIFY handleMouseWheelChanged)
    Q_PROPERTY(QObject *mouseWheelHandler READ mouseWheelHandler NOTIFY mouseWheelHandlerChanged)

public:
    MouseWheelAttached(QObject *target, ScrollAxis axis);

    bool handleMouseWheel() const { return m_enabled; }
    void setHandleMouseWheel(bool enabled);
    QObject *mouseWheelHandler() const { return m_handler; }

signals:
    void handleMouseWheelChanged();
    void mouseWheelHandlerChanged();

private:
    ScrollAxis m_axis;
    bool m_enabled = false;
    QPointer<MouseWheelHandler> m_handler;
};

class HorizontalMouseWheelBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HorizontalMouseWheelBehavior only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::AttachedProperties::MouseWheelAttached)
public:
    static MouseWheelAttached *qmlAttachedProperties(QObject *object)
    {
        return new MouseWheelAttached(object, ScrollAxis::Horizontal);
    }
};

class VerticalMouseWheelBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("VerticalMouseWheelBehavior only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::AttachedProperties::MouseWheelAttached)
public:
    static MouseWheelAttached *qmlAttachedProperties(QObject *object)
    {
        return new MouseWheelAttached(object, ScrollAxis::Vertical);
    }
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
