// SPDX-License-Identifier: MIT
// The program itself with two marks for the start-up benchmark: the monotonic time of the root
// view's first frame, and the resident memory once the first refresh has been applied, after
// which it ends through its normal exit path.
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Hosting/ServiceProvider.h"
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
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [status, weather, marked, poll] {
        if (!marked->load() || status->IsLoading() || !weather->CurrentForecast())
            return;
        poll->stop();
        std::printf("rss-kb %lld\n", ResidentKb());
        std::fflush(stdout);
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
