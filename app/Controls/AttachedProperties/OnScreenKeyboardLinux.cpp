// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLibraryInfo>

#include <stdexcept>

namespace Corvanel::Weather::Controls::AttachedProperties {

namespace {

// Shows and hides Qt Virtual Keyboard through the application's input method. SelectInputMethod
// sets QT_IM_MODULE, which Qt reads when the application object is made, so it has to run before
// that; Show tests the same variable later. Show and Close both go through InputMethod, which
// throws when there is no GUI application.
QInputMethod *InputMethod()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (app == nullptr)
        throw std::runtime_error("no GUI application exists");
    return QGuiApplication::inputMethod();
}

} // namespace

bool OnScreenKeyboardLinux::IsInstalled()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforminputcontexts"));
    // Judged by file name alone, without loading the plugin; a missing folder lists nothing and
    // gives false.
    return !plugins.entryList({QStringLiteral("*qtvirtualkeyboard*")}, QDir::Files).isEmpty();
}

void OnScreenKeyboardLinux::SelectInputMethod()
{
    // The environment's choice wins, as with the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_IM_MODULE") && IsInstalled())
        qputenv("QT_IM_MODULE", InputMethodName);
}

void OnScreenKeyboardLinux::Show()
{
    QInputMethod *method = InputMethod();
    // What Qt read when the application object was made: chosen here, or by the environment.
    if (qgetenv("QT_IM_MODULE") != InputMethodName)
        throw std::runtime_error("Qt Virtual Keyboard is not the input method");
    method->show();
}

bool OnScreenKeyboardLinux::Close()
{
    QInputMethod *method = InputMethod();
    // Read before hide(), which may change the answer.
    const bool wasVisible = method->isVisible();
    method->hide();
    return wasVisible;
}

#if !defined(Q_OS_WIN)
// Left out on Windows, where OnScreenKeyboardWindows.cpp defines the same function and a second
// definition would clash when linking.
std::shared_ptr<IOnScreenKeyboard> CreatePlatformOnScreenKeyboard()
{
    return std::make_shared<OnScreenKeyboardLinux>();
}
#endif

} // namespace Corvanel::Weather::Controls::AttachedProperties
