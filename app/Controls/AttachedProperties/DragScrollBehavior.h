// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/DragScrollTracker.h"
#include "app/Controls/AttachedProperties/ViewerWindowHandler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Controls::AttachedProperties {

// Drags a scroll viewer's content with the left button or a finger. It watches the pointer in
// the viewer's window, so a drag keeps following the pointer outside the viewer (capture); it
// takes nothing from press and release, so clicks still reach the content, but keeps the moves
// of a running drag from the viewer's own flicking, which would move the content twice.
class DragScrollHandler : public ViewerWindowHandler
{
    Q_OBJECT
public:
    DragScrollHandler(QQuickItem *viewer, ScrollAxis axis);
    ~DragScrollHandler() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Press(bool leftButton, QPointF scenePoint);
    bool Move(QPointF scenePoint);
    void Release();

    DragScrollTracker _tracker;
};

// The attached flag: enableDragScroll set true on a Flickable attaches a fresh handler
// (dragScrollHandler); false disposes of it. Other items are ignored.
class DragScrollAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enableDragScroll READ enableDragScroll WRITE setEnableDragScroll NOTIFY enableDragScrollChanged)
    Q_PROPERTY(QObject *dragScrollHandler READ dragScrollHandler NOTIFY dragScrollHandlerChanged)

public:
    DragScrollAttached(QObject *target, ScrollAxis axis);

    bool enableDragScroll() const { return m_enabled; }
    void setEnableDragScroll(bool enabled);
    QObject *dragScrollHandler() const { return m_handler; }

signals:
    void enableDragScrollChanged();
    void dragScrollHandlerChanged();

private:
    ScrollAxis m_axis;
    bool m_enabled = false;
    QPointer<DragScrollHandler> m_handler;
};

class HorizontalDragScrollBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HorizontalDragScrollBehavior only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::AttachedProperties::DragScrollAttached)
public:
    static DragScrollAttached *qmlAttachedProperties(QObject *object)
    {
        return new DragScrollAttached(object, ScrollAxis::Horizontal);
    }
};

class VerticalDragScrollBehavior : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("VerticalDragScrollBehavior only provides attached properties.")
    QML_ATTACHED(Corvanel::Weather::Controls::AttachedProperties::DragScrollAttached)
public:
    static DragScrollAttached *qmlAttachedProperties(QObject *object)
    {
        return new DragScrollAttached(object, ScrollAxis::Vertical);
    }
};

} // namespace Corvanel::Weather::Controls::AttachedProperties
