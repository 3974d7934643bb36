// SPDX-License-Identifier: MIT
#include "app/Composition/InputMethodChoice.h"
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Views/ShellViews.h"

int main(int argc, char **argv)
{
    using Corvanel::Weather::Services::ServiceExtensions;
    // Qt Virtual Keyboard opens for every focused text input, so it is the input method only where
    // the on-screen keyboard is used: on a desktop with a keyboard it would pop up over every
    // text box.
    Corvanel::Weather::Services::InputMethodChoice::Select(argc, argv);
    return Corvanel::Weather::Program::Main(
        argc, argv,
        [](Corvanel::Weather::Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &Corvanel::Weather::Views::ShellViews::Show);
}
