// SPDX-License-Identifier: MIT
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Views/ShellViews.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN)
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"
#include "app/Hosting/DrmMode.h"
#endif

int main(int argc, char **argv)
{
    using Corvanel::Weather::Services::ServiceExtensions;
#if !defined(Q_OS_WIN)
    // The input method is chosen when the application object is made. Qt Virtual Keyboard opens
    // for every focused text input, so it is chosen for the framebuffer device only: on a Linux
    // desktop with a keyboard it would pop up over every text box (QT_IM_MODULE still wins).
    if (Corvanel::Weather::Hosting::DrmMode::IsRequested(argc, argv))
        Corvanel::Weather::Controls::AttachedProperties::OnScreenKeyboardLinux::SelectInputMethod();
#endif
    return Corvanel::Weather::Program::Main(
        argc, argv,
        [](Corvanel::Weather::Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &Corvanel::Weather::Views::ShellViews::Show);
}
