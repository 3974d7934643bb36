// SPDX-License-Identifier: MIT
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Views/ShellViews.h"

int main(int argc, char **argv)
{
    using Corvanel::Weather::Services::ServiceExtensions;
    return Corvanel::Weather::Program::Main(
        argc, argv,
        [](Corvanel::Weather::Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &Corvanel::Weather::Views::ShellViews::Show);
}
