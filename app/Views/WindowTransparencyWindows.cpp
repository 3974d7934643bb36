// SPDX-License-Identifier: MIT
#include "app/Views/IWindowTransparency.h"

#include <QWindow>

#include <windows.h>
#include <dwmapi.h>

namespace Corvanel::Weather::Views {

namespace {

// Windows 11 (22H2 and later) draws the system backdrops behind a window whose frame is extended
// over its client area; older systems refuse the attribute, and the window stays opaque.
class WindowTransparencyWindows final : public IWindowTransparency
{
public:
    TransparencyLevel Apply(QWindow *window, const QList<TransparencyLevel> &hint) override
    {
        if (window == nullptr)
            return TransparencyLevel::None;
        const HWND handle = reinterpret_cast<HWND>(window->winId());
        constexpr DWORD SystemBackdropType = 38; // DWMWA_SYSTEMBACKDROP_TYPE
        constexpr int BackdropNone = 1, BackdropMica = 2, BackdropAcrylic = 3;
        for (TransparencyLevel level : hint) {
            int backdrop = 0;
            if (level == TransparencyLevel::Mica)
                backdrop = BackdropMica;
            else if (level == TransparencyLevel::AcrylicBlur)
                backdrop = BackdropAcrylic;
            else if (level == TransparencyLevel::None)
                break;
            else
                continue; // no plain blur on current Windows
            if (SUCCEEDED(DwmSetWindowAttribute(handle, SystemBackdropType, &backdrop, sizeof backdrop))) {
                const MARGINS whole{-1, -1, -1, -1};
                DwmExtendFrameIntoClientArea(handle, &whole);
                return level;
            }
        }
        const int none = BackdropNone;
        DwmSetWindowAttribute(handle, SystemBackdropType, &none, sizeof none);
        const MARGINS frame{0, 0, 0, 0};
        DwmExtendFrameIntoClientArea(handle, &frame);
        return TransparencyLevel::None;
    }
};

} // namespace

std::unique_ptr<IWindowTransparency> CreateWindowTransparency()
{
    return std::make_unique<WindowTransparencyWindows>();
}

} // namespace Corvanel::Weather::Views
