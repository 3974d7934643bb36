// SPDX-License-Identifier: MIT
// The program itself with marks for the whole-program benchmarks: the monotonic time of the root
// view's first frame, and the resident memory once the first refresh has been applied. Then,
// by TAVELO_PROBE_MODE: nothing more (unset); "cycles": 1,000 refresh cycles one after another and
// the resident memory after them; "idle": the CPU time and the frames drawn over
// TAVELO_PROBE_IDLE_S seconds (default 60) with nothing to do. It ends through its normal exit path.
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/WeatherBackgroundService.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/Views/ShellViews.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

using namespace Corvanel::Weather;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long ResidentKb();

long long ProcessCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Print(const char *name, long long value)
{
    std::printf("%s %lld\n", name, value);
    std::fflush(stdout);
}

// Refresh cycles one after another, each started once the one before has been applied.
void RunCycles(std::shared_ptr<Services::WeatherBackgroundService> service, int count)
{
    auto *timer = new QTimer(QCoreApplication::instance());
    auto pending = std::make_shared<Corvanel::Platform::Task<void>>(service->FetchAsync());
    auto left = std::make_shared<int>(count);
    QObject::connect(timer, &QTimer::timeout, timer, [service, pending, left, timer] {
        if (!pending->IsCompleted())
            return;
        if (--*left > 0) {
            *pending = service->FetchAsync();
            return;
        }
        timer->stop();
        // The last cycle's results are applied by work posted before the task completed.
        QTimer::singleShot(50, [] {
            Print("rss-cycles-kb", ResidentKb());
            QCoreApplication::quit();
        });
    });
    timer->start(1);
}

// The CPU the process burns and the frames it draws while nothing changes.
void MeasureIdle(QQuickWindow *window, int seconds)
{
    auto frames = std::make_shared<std::atomic<long long>>(0);
    // Let the first refresh's changes and the loading veil's fade end first.
    QTimer::singleShot(2000, window, [window, frames, seconds] {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; }, Qt::DirectConnection);
        const long long cpuStart = ProcessCpuNs();
        QTimer::singleShot(seconds * 1000, window, [frames, cpuStart] {
            Print("idle-cpu-us", (ProcessCpuNs() - cpuStart) / 1000);
            Print("idle-frames", frames->load());
            QCoreApplication::quit();
        });
    });
}

long long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

std::shared_ptr<void> ShowAndMark(App::Lifetime lifetime, Hosting::ServiceProvider &services)
{
    auto views = Views::ShellViews::Show(lifetime, services);
    QQuickWindow *window = static_cast<Views::ShellViews *>(views.get())->Window();
    // The render thread may emit it.
    auto marked = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [marked] {
            if (!marked->exchange(true)) {
                std::printf("first-frame-ns %lld\n", MonotonicNs());
                std::fflush(stdout);
            }
        },
        Qt::DirectConnection);

    auto status = services.GetRequiredService<Stores::StatusStore>();
    auto weather = services.GetRequiredService<Stores::WeatherDataStore>();
    auto service = services.GetRequiredService<Services::WeatherBackgroundService>();
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [status, weather, service, marked, poll, window] {
        if (!marked->load() || status->IsLoading() || !weather->CurrentForecast())
            return;
        poll->stop();
        Print("rss-kb", ResidentKb());
        const QString mode = qEnvironmentVariable("TAVELO_PROBE_MODE");
        if (mode == QStringLiteral("cycles"))
            RunCycles(service, 1000);
        else if (mode == QStringLiteral("idle"))
            MeasureIdle(window, qEnvironmentVariableIntValue("TAVELO_PROBE_IDLE_S") > 0 ? qEnvironmentVariableIntValue("TAVELO_PROBE_IDLE_S") : 60);
        else
            QCoreApplication::quit();
    });
    poll->start(5);
    return views;
}

} // namespace

int main(int argc, char **argv)
{
    using Services::ServiceExtensions;
    return Program::Main(
        argc, argv,
        [](Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &ShowAndMark);
}
