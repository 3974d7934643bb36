// SPDX-License-Identifier: MIT
#include "app/Hosting/Program.h"

#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/Constants.h"
#include "app/Hosting/DisplayCheck.h"
#include "app/Hosting/DrmMode.h"
#include "app/Hosting/TerminationSignals.h"
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggingConfiguration.h"
#include "app/Logging/QtMessageRouter.h"

#include "platform/Logging/LogException.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>

namespace Corvanel::Weather {

using Assets::Constants;
using Corvanel::Platform::LogException;
using Helpers::ApplicationHelper;
using Logging::GlobalLogger;

int Program::Main(int argc, char **argv, const App::ConfigureServices &configure, const App::FirstView &firstView,
                  const QString &drmCard)
{
    // Before anything slow, so that a signal at any moment of the start ends it in order.
    Hosting::TerminationSignals::Install();
    // Created before anything else and not guarded: without it nothing could be reported.
    auto core = Logging::LoggingConfiguration::CreateDefault(ApplicationHelper::LogDirectory());
    GlobalLogger::Install(core);
    Logging::QtMessageRouter::Install(core);

    int exitCode = FailedStartExitCode;
    try {
        GlobalLogger::Logger()->LogInformation("Starting {AppName}...", Constants::AppName);
        GlobalLogger::Logger()->LogInformation("Platform: {Platform}, OS: {OS}", QSysInfo::kernelType(),
                                               QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::kernelVersion());
        const std::optional<int> result = Hosting::DrmMode::IsRequested(argc, argv)
                                                   ? StartDrmMode(argc, argv, configure, firstView, drmCard)
                                                   : StartDesktopMode(argc, argv, configure, firstView);
        if (!result) {
            // A second instance ends with nothing but the start lines in the log.
            Logging::QtMessageRouter::Uninstall();
            GlobalLogger::CloseAndFlush();
            Hosting::TerminationSignals::Uninstall();
            return 0;
        }
        exitCode = *result;
        GlobalLogger::Logger()->LogInformation("Application exited with code {ExitCode}", exitCode);
    } catch (...) {
        GlobalLogger::Logger()->LogCritical(LogException::From(std::current_exception()),
                                            "{AppName} application terminated unexpectedly", Constants::AppName);
        exitCode = FailedStartExitCode;
    }
    Logging::QtMessageRouter::Uninstall();
    GlobalLogger::CloseAndFlush();
    Hosting::TerminationSignals::Uninstall();
    return exitCode;
}

std::optional<int> Program::StartDesktopMode(int &argc, char **argv, const App::ConfigureServices &configure,
                                             const App::FirstView &firstView)
{
    GlobalLogger::Logger()->LogInformation("Starting in desktop mode");
    return RunLifetime(argc, argv, App::Lifetime::Desktop, configure, firstView);
}

std::optional<int> Program::StartDrmMode(int &argc, char **argv, const App::ConfigureServices &configure,
                                         const App::FirstView &firstView, const QString &card)
{
    GlobalLogger::Logger()->LogInformation("Starting in Linux DRM mode (touchscreen supported natively)");
    // The card is drawn on only where the configuration below chooses the platform: a platform
    // named in the environment or by -platform wins.
    bool drawsOnCard = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                       && !Hosting::DisplayCheck::NamesPlatform(Hosting::DisplayCheck::Arguments(argc, argv));
    // The user's runtime folder is private to the user, so nobody can plant another card there.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = ApplicationHelper::AppDataRoot() + QLatin1Char('/') + ApplicationHelper::SettingsFolderName;
    if (!Hosting::DrmMode::Configure(folder, card)) {
        GlobalLogger::Logger()->LogWarning("Could not write the display configuration to {Folder}", folder);
        drawsOnCard = false;
    }
    return RunLifetime(argc, argv, App::Lifetime::LinuxFramebuffer, configure, firstView,
                       drawsOnCard ? std::optional(card) : std::nullopt);
}

std::optional<int> Program::RunLifetime(int &argc, char **argv, App::Lifetime lifetime,
                                        const App::ConfigureServices &configure, const App::FirstView &firstView,
                                        const std::optional<QString> &card)
{
    // The lock comes first, so a second copy ends before it opens a display or builds a host.
    auto lock = App::TryCreateSingleInstanceMutex();
    if (!lock->IsFirstInstance())
        return std::nullopt;
    // Ended by a signal before anything was built: only the exit line is left to write.
    if (Hosting::TerminationSignals::Requested())
        return 0;

    // Qt would abort the process without a display or a card to draw on; say so and end as a
    // failed start instead.
    std::optional<QString> missing = Hosting::DisplayCheck::Missing(argc, argv);
    if (!missing && card)
        missing = Hosting::DrmMode::Unusable(*card);
    if (missing) {
        GlobalLogger::Logger()->LogCritical(Logging::QtMessageRouter::TemplateFor(*missing));
        std::fprintf(stderr, "%s\n", missing->toLocal8Bit().constData());
        std::fflush(stderr);
        return FailedStartExitCode;
    }

    Hosting::GuardedApplication application(argc, argv);
    QGuiApplication::setApplicationName(Constants::AppName);
    QGuiApplication::setApplicationVersion(Constants::AppVersion);
    return App::Run(application, lifetime, std::move(lock), configure, firstView);
}

} // namespace Corvanel::Weather
