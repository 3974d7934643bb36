// SPDX-License-Identifier: MIT
#include "app/Views/RendererChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

namespace Corvanel::Weather::Views {

namespace {

bool HasRenderNode()
{
    const QDir devices(QStringLiteral("/dev/dri"));
    for (const QFileInfo &node : devices.entryInfoList({QStringLiteral("renderD*")}, QDir::System)) {
        if (node.isReadable() && node.isWritable())
            return true;
    }
    return false;
}

} // namespace

RendererInputs RendererInputs::FromProcess()
{
    RendererInputs inputs;
    inputs.EnvironmentChoice = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    inputs.Platform = QGuiApplication::platformName();
    inputs.HasGpu = HasRenderNode();
    inputs.SoftwareGlForced = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    return inputs;
}

Renderer ChooseRenderer(const RendererInputs &inputs)
{
    if (inputs.EnvironmentChoice)
        return Renderer::PlatformDefault;
    const QString &platform = inputs.Platform;
    // Platforms without OpenGL: Qt would fall back to software after a failed attempt.
    if (platform == u"offscreen" || platform == u"minimal" || platform == u"linuxfb" || platform == u"vnc")
        return Renderer::Software;
    if (platform.startsWith(u"eglfs"))
        return Renderer::OpenGL;
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        return inputs.HasGpu && !inputs.SoftwareGlForced ? Renderer::OpenGL : Renderer::Software;
    // Windows (Direct3D, with its own software fallback) and the rest keep Qt's default.
    return Renderer::PlatformDefault;
}

void ApplyRenderer(Renderer renderer)
{
    // Once a scene graph runs, Qt keeps its renderer and only warns about a new request.
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (qobject_cast<QQuickWindow *>(window) != nullptr)
            return;
    }
    switch (renderer) {
    case Renderer::Software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    case Renderer::OpenGL:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        break;
    case Renderer::PlatformDefault:
        break;
    }
}

} // namespace Corvanel::Weather::Views
