// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/ViewerWindowHandler.h"

#include <QQuickWindow>

namespace Corvanel::Weather::Controls::AttachedProperties {

// Installs itself as event filter on the viewer's current window, then lets windowChanged move the
// filter to later ones.
ViewerWindowHandler::ViewerWindowHandler(QQuickItem *viewer, ScrollAxis axis) : _viewer(viewer), _axis(axis)
{
    Watch(viewer->window());
    connect(viewer, &QQuickItem::windowChanged, this, &ViewerWindowHandler::Watch);
}

ViewerWindowHandler::~ViewerWindowHandler()
{
    if (_window)
        _window->removeEventFilter(this);
}

void ViewerWindowHandler::Watch(QQuickWindow *window)
{
    // The QPointer is null once the old window is destroyed, so removal touches only a living
    // window.
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window)
        _window->installEventFilter(this);
}

} // namespace Corvanel::Weather::Controls::AttachedProperties
