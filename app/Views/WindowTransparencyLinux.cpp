// SPDX-License-Identifier: MIT
#include "app/Views/IWindowTransparency.h"

namespace Corvanel::Weather::Views {

namespace {

// X11, Wayland and the framebuffer give a Qt window no blurred backdrop, and a see-through
// surface would show whatever lies behind it unblurred: every hint is granted as no
// transparency, so the surface stays opaque.
class WindowTransparencyLinux final : public IWindowTransparency
{
public:
    TransparencyLevel Apply(QWindow *, const QList<TransparencyLevel> &) override { return TransparencyLevel::None; }
};

} // namespace

std::unique_ptr<IWindowTransparency> CreateWindowTransparency()
{
    return std::make_unique<WindowTransparencyLinux>();
}

} // namespace Corvanel::Weather::Views
