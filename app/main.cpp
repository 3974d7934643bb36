// SPDX-License-Identifier: MIT
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Views/ShellViews.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN)
#include "app/Controls/AttachedProperties/OnScreenKeyboardLinux.h"
#endif

int main(int argc, char **argv)
{
    using Corvanel::Weather::Services::ServiceExtensions;
#if !defined(Q_OS_WIN)
    // The input method is chosen when the application object is made.
    Corvanel::Weather::Controls::AttachedProperties::OnScreenKeyboardLinux::SelectInputMethod();
#endif
    return Corvanel::Weather::Program::Main(
        argc, argv,
        [](Corvanel::Weather::Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &Corvanel::Weather::Views::ShellViews::Show);
}
