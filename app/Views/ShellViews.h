// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/App.h"
#include "app/ViewModels/RootViewModel.h"

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace Corvanel::Weather::Hosting {
class ServiceProvider;
}

namespace Corvanel::Weather::Views {

// The program's first view and the QML engine behind it: on the desktop the main window with
// the root view model, on the framebuffer the root view as the content of one frameless
// full-screen top-level window with Qt Virtual Keyboard's panel where that module is installed.
// The theme variant is Dark and the renderer is chosen before the first window exists.
class ShellViews
{
public:
    // Throws when the view cannot be built.
    ShellViews(App::Lifetime lifetime, std::shared_ptr<ViewModels::RootViewModel> root);
    ~ShellViews();
    ShellViews(const ShellViews &) = delete;
    ShellViews &operator=(const ShellViews &) = delete;

    QQuickWindow *Window() const { return _window.get(); }
    QQmlEngine &Engine() const { return *_engine; }

    // The application's first-view step: the root view model from the container, shown for the
    // lifetime and the touch keyboard's handler logging through the container's logger factory.
    // What it returns holds the views (and the handler) until the event loop has ended.
    static std::shared_ptr<void> Show(App::Lifetime lifetime, Hosting::ServiceProvider &services);

private:
    std::shared_ptr<ViewModels::RootViewModel> _root;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
};

} // namespace Corvanel::Weather::Views
