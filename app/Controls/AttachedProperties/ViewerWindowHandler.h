// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/AttachedProperties/DragScrollTracker.h"
#include "app/Controls/AttachedProperties/ScrollViewerAccess.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace Corvanel::Weather::Controls::AttachedProperties {

// The base of a scroll-viewer behaviour's handler: it filters the events of the window the
// viewer is shown in (following the viewer to another window) and stops when destroyed. The
// window sees the pointer before the viewer does, and outside it.
class ViewerWindowHandler : public QObject
{
    Q_OBJECT
public:
    ViewerWindowHandler(QQuickItem *viewer, ScrollAxis axis);
    ~ViewerWindowHandler() override;

protected:
    QPointer<QQuickItem> _viewer;
    ScrollAxis _axis;

private:
    void Watch(QQuickWindow *window);

    QPointer<QQuickWindow> _window;
};

// What an attached flag does when set: on a scroll viewer it disposes of the handler it holds
// (which detaches it) and, when enabled, attaches a fresh one owned by the attached object.
// Returns false, changing nothing, when the flagged item is no scroll viewer.
template <class Handler>
bool ReplaceViewerHandler(QObject *attached, QPointer<Handler> &handler, bool enabled, ScrollAxis axis)
{
    auto *viewer = qobject_cast<QQuickItem *>(attached->parent());
    if (!ScrollViewerAccess::IsScrollViewer(viewer))
        return false;
    delete handler.data();
    handler = enabled ? new Handler(viewer, axis) : nullptr;
    if (handler)
        handler->setParent(attached);
    return true;
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
