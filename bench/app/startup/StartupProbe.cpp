// SPDX-License-Identifier: MIT
// The program itself with marks for the whole-program benchmarks: the monotonic time of the root
// view's first frame, and the resident memory once the first refresh has been applied. Then,
// by TAVELO_PROBE_MODE: nothing more (unset); "cycles": 1,000 refresh cycles one after another and
// the resident memory after them; "idle": the CPU time and the frames drawn over
// TAVELO_PROBE_IDLE_S seconds (default 60) with nothing to do; "drag": the frame times while the
// dashboard's hourly strip is dragged. It ends through its normal exit path.
#include "app/Composition/InputMethodChoice.h"
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/WeatherBackgroundService.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/Views/ShellViews.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>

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

// Drags the dashboard's hourly strip: a press in its middle, then moves of 6 pixels, each sent once
// the frame of the one before has been drawn (left for half of them, then back), and the release.
// Per move: the time from the move to its frame on screen, and the time the scene graph took for
// that frame (synchronising, rendering and presenting it).
class StripDrag : public QObject
{
public:
    static constexpr int Moves = 200;
    static constexpr int Step = 6;

    StripDrag(QQuickWindow *window, QQuickItem *strip) : QObject(window), _window(window), _strip(strip)
    {
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, this, [this] { _syncStarted = MonotonicNs(); },
                         Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, this, [this] { OnFrame(); }, Qt::DirectConnection);
        _point = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
        _startX = strip->property("contentX").toDouble();
        Send(QEvent::MouseButtonPress, Qt::LeftButton);
        QTimer::singleShot(100, this, [this] { Move(); });
    }

private:
    void Send(QEvent::Type type, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, _point, _point, _window->mapToGlobal(_point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(_window, &event);
    }

    void Move()
    {
        if (_moved == Moves) {
            Finish();
            return;
        }
        _point.rx() += _moved < Moves / 2 ? -Step : Step;
        ++_moved;
        _waiting = true;
        _sent = MonotonicNs();
        Send(QEvent::MouseMove, Qt::LeftButton);
        // A move that changes nothing draws no frame: go on after a while.
        const int moved = _moved;
        QTimer::singleShot(200, this, [this, moved] {
            if (_waiting && _moved == moved) {
                _waiting = false;
                ++_withoutFrame;
                Move();
            }
        });
    }

    void OnFrame()
    {
        if (!_waiting)
            return;
        _waiting = false;
        const long long now = MonotonicNs();
        _latency.push_back(now - _sent);
        _frame.push_back(now - std::max(_sent, _syncStarted));
        if (_moved == Moves / 2)
            _farthestX = _strip->property("contentX").toDouble();
        QTimer::singleShot(0, this, [this] { Move(); });
    }

    static long long Percentile(std::vector<long long> values, double p)
    {
        if (values.empty())
            return -1;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
    }

    void Finish()
    {
        Send(QEvent::MouseButtonRelease, Qt::NoButton);
        Print("drag-frames", static_cast<long long>(_frame.size()));
        Print("drag-moves-without-frame", _withoutFrame);
        Print("drag-scrolled-px", static_cast<long long>(_farthestX - _startX));
        Print("drag-frame-median-us", Percentile(_frame, 0.5) / 1000);
        Print("drag-frame-p95-us", Percentile(_frame, 0.95) / 1000);
        Print("drag-latency-median-us", Percentile(_latency, 0.5) / 1000);
        Print("drag-latency-p95-us", Percentile(_latency, 0.95) / 1000);
        QTimer::singleShot(500, [] { QCoreApplication::quit(); });
    }

    QQuickWindow *_window;
    QQuickItem *_strip;
    QPointF _point;
    double _startX = 0;
    double _farthestX = 0;
    int _moved = 0;
    long long _withoutFrame = 0;
    bool _waiting = false;
    long long _sent = 0;
    long long _syncStarted = 0;
    std::vector<long long> _frame;
    std::vector<long long> _latency;
};

QQuickItem *FindItem(QQuickItem *item, const QString &name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

void MeasureDrag(QQuickWindow *window)
{
    QTimer::singleShot(2000, window, [window] {
        QQuickItem *widget = FindItem(window->contentItem(), QStringLiteral("hourlyForecastWidget"));
        QQuickItem *strip = FindItem(widget, QStringLiteral("scroller"));
        if (strip == nullptr) {
            std::fprintf(stderr, "no hourly strip on the first page\n");
            QCoreApplication::exit(3);
            return;
        }
        new StripDrag(window, strip);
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
        else if (mode == QStringLiteral("drag"))
            MeasureDrag(window);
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
    // The input method as the program chooses it.
    Services::InputMethodChoice::Select(argc, argv);
    return Program::Main(
        argc, argv,
        [](Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &ShowAndMark);
}
