// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/App.h"
#include "app/Hosting/DrmMode.h"

#include <optional>

namespace Corvanel::Weather {

// The entry point: the global logger, the start lines, then the desktop or the framebuffer
// lifetime, and the exit code.
class Program
{
public:
    // The exit code of a start that failed: no display or no usable DRM card, or a host or first
    // view that could not be built.
    static constexpr int FailedStartExitCode = -1;

    // drmCard is the card that --drm draws on.
    static int Main(int argc, char **argv, const App::ConfigureServices &configure, const App::FirstView &firstView = {},
                    const QString &drmCard = Hosting::DrmMode::Card);

    // Each runs its lifetime until the event loop ends and returns its exit code; none for a
    // second instance, which ends before it builds anything.
    static std::optional<int> StartDesktopMode(int &argc, char **argv, const App::ConfigureServices &configure,
                                               const App::FirstView &firstView = {});
    static std::optional<int> StartDrmMode(int &argc, char **argv, const App::ConfigureServices &configure,
                                           const App::FirstView &firstView = {},
                                           const QString &card = Hosting::DrmMode::Card);

private:
    // card: the DRM card the platform will draw on, checked before the application object exists.
    static std::optional<int> RunLifetime(int &argc, char **argv, App::Lifetime lifetime,
                                          const App::ConfigureServices &configure, const App::FirstView &firstView,
                                          const std::optional<QString> &card = std::nullopt);
};

} // namespace Corvanel::Weather
