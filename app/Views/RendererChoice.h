// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Views {

// The Qt Quick renderer of the program. Where OpenGL would only be emulated on the processor
// (no GPU, or Mesa told to rasterise in software), the software backend draws the first frame
// sooner and with about a third of the memory; with a GPU (the framebuffer device, a desktop
// with a render node) OpenGL is used.
enum class Renderer {
    PlatformDefault, // left to Qt: the environment chose, or the platform's own default is right
    Software,
    OpenGL,
};

struct RendererInputs
{
    // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: the user's choice stands.
    bool EnvironmentChoice = false;
    // The Qt platform plugin in use ("xcb", "wayland", "eglfs", "offscreen", "windows", ...).
    QString Platform;
    // A GPU render node the program may open.
    bool HasGpu = false;
    // LIBGL_ALWAYS_SOFTWARE: Mesa rasterises OpenGL on the processor.
    bool SoftwareGlForced = false;

    // This process's environment, platform plugin and devices; call it once the Qt application exists.
    static RendererInputs FromProcess();
};

Renderer ChooseRenderer(const RendererInputs &inputs);

// Selects the renderer for every window made afterwards; must run before the first one.
void ApplyRenderer(Renderer renderer);

} // namespace Corvanel::Weather::Views
