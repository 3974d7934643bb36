// SPDX-License-Identifier: MIT
// The program itself with marks for the whole-program benchmarks: the monotonic time of the root
// view's first frame, and the resident memory once the first refresh has been applied. Then,
// by TAVELO_PROBE_MODE: nothing more (unset); "cycles": 1,000 refresh cycles one after another and
// the memory before and after them (RunCycles has the variables that shape it); "idle": the CPU time and the frames drawn over
// TAVELO_PROBE_IDLE_S seconds (default 60) with nothing to do; "drag": the frame times while the
// dashboard's hourly strip is dragged; "counts": the QML objects and bindings alive at the first
// frame and once the first refresh is shown (only where Qt's private QML headers are installed);
// "tabs": every tab clicked in turn (TabSwitchProbe.h); "bare-click": not the program but a bare
// window's clicks. It ends through its normal exit path.
#include "app/Composition/InputMethodChoice.h"
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/WeatherBackgroundService.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/Views/ShellViews.h"
#include "TabSwitchProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaProperty>
#include <QQmlContext>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

#ifdef TAVELO_PROBE_QML_COUNTS
#include <private/qqmlabstractbinding_p.h>
#include <private/qqmldata_p.h>
#endif

// Qt's hook table (QtCore exports it for debugging tools; its header is private).
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

using namespace Corvanel::Weather;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A number of /proc/self/status ("VmRSS:" in KiB, "Threads:"), -1 when there is none.
long long ProcessStatus(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

long long ResidentKb()
{
    return ProcessStatus("VmRSS:");
}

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

// Live QObjects, counted through Qt's hook table (what object inspectors use), by class at the
// moment of asking: the census shows which kinds of object accumulate over the cycles. Taken only
// between cycles, while no worker makes or ends records.
class ObjectCensus
{
public:
    static void Install()
    {
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }

    // Other threads wait meanwhile; what visit itself makes or ends is not visited.
    template <typename Visit>
    static void ForEach(Visit visit)
    {
        std::lock_guard lock(Mutex());
        const std::vector<QObject *> snapshot(Live().begin(), Live().end());
        for (QObject *object : snapshot)
            visit(object);
    }

    static std::map<QByteArray, long long> ByClass()
    {
        std::lock_guard lock(Mutex());
        std::map<QByteArray, long long> counts;
        for (QObject *object : Live())
            ++counts[object->metaObject()->className()];
        return counts;
    }

private:
    enum { AddQObject = 3, RemoveQObject = 4 }; // QHooks::HookIndex
    static std::recursive_mutex &Mutex()
    {
        static std::recursive_mutex mutex;
        return mutex;
    }
    static std::unordered_set<QObject *> &Live()
    {
        static std::unordered_set<QObject *> live;
        return live;
    }
    static void Added(QObject *object)
    {
        std::lock_guard lock(Mutex());
        Live().insert(object);
    }
    static void Removed(QObject *object)
    {
        std::lock_guard lock(Mutex());
        Live().erase(object);
    }
};

// The objects that QML made (those with a QML context) and the bindings on them: the engine's own
// bindings and those set on bindable properties. Taken on the UI thread right after the first frame.
void PrintQmlCounts(const QByteArray &suffix)
{
#ifdef TAVELO_PROBE_QML_COUNTS
    long long objects = 0;
    long long bindings = 0;
    ObjectCensus::ForEach([&](QObject *object) {
        if (qmlContext(object) == nullptr)
            return;
        ++objects;
        if (const QQmlData *data = QQmlData::get(object)) {
            for (const QQmlAbstractBinding *b = data->bindings; b != nullptr; b = b->nextBinding())
                ++bindings;
        }
        const QMetaObject *type = object->metaObject();
        for (int i = 0; i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            if (property.isBindable() && property.bindable(object).hasBinding())
                ++bindings;
        }
    });
    Print(("qml-objects" + suffix).constData(), objects);
    Print(("qml-bindings" + suffix).constData(), bindings);
#else
    std::fprintf(stderr, "built without Qt's private QML headers: no counts\n");
#endif
}

// What malloc holds in use (every arena and the blocks it maps by themselves), in KiB: unlike
// resident memory, it does not count the free memory malloc keeps.
long long HeapInUseKb()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
}

// The memory marks of one moment: "<prefix>-kb", resident memory; "<prefix>-heap-kb", malloc's
// bytes in use (the free chunks each thread caches count as used); "<prefix>-threads", the
// process's threads (a new one brings a stack and often an arena of malloc's; the raster paint
// engine's pool grows towards the cores); with TAVELO_PROBE_TRIM, "<prefix>-trimmed-kb", resident
// memory once malloc_trim has handed malloc's free pages back. TAVELO_PROBE_GC collects the QML
// engine's script garbage (and deletes what it let go of) first.
void PrintMemory(const QByteArray &prefix, QQmlEngine &engine)
{
    if (qEnvironmentVariableIsSet("TAVELO_PROBE_GC")) {
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Print((prefix + "-kb").constData(), ResidentKb());
    Print((prefix + "-heap-kb").constData(), HeapInUseKb());
    Print((prefix + "-threads").constData(), ProcessStatus("Threads:"));
    if (qEnvironmentVariableIsSet("TAVELO_PROBE_TRIM")) {
        malloc_trim(0);
        Print((prefix + "-trimmed-kb").constData(), ResidentKb());
    }
}

void PrintCensusChanges(const std::map<QByteArray, long long> &before, const std::map<QByteArray, long long> &after)
{
    for (const auto &[name, count] : after) {
        const auto found = before.find(name);
        const long long was = found == before.end() ? 0 : found->second;
        if (count != was)
            std::printf("objects %s %lld -> %lld\n", name.constData(), was, count);
    }
    std::fflush(stdout);
}

// Refresh cycles one after another, each started once the one before has been applied: 1,000,
// or TAVELO_PROBE_CYCLES. The memory marks "rss" before them and "rss-cycles" after them;
// TAVELO_PROBE_SAMPLE_EVERY=N adds "sample <cycle>" and the marks "rss-sample" every N cycles;
// TAVELO_PROBE_CENSUS prints each kind of QObject whose live count changed over the cycles.
void RunCycles(std::shared_ptr<Services::WeatherBackgroundService> service, QQmlEngine &engine)
{
    const int count = std::max(1, qEnvironmentVariableIntValue("TAVELO_PROBE_CYCLES") > 0
                                      ? qEnvironmentVariableIntValue("TAVELO_PROBE_CYCLES") : 1000);
    const int every = qEnvironmentVariableIntValue("TAVELO_PROBE_SAMPLE_EVERY");
    const bool census = qEnvironmentVariableIsSet("TAVELO_PROBE_CENSUS");
    PrintMemory("rss", engine);
    auto before = std::make_shared<std::map<QByteArray, long long>>(census ? ObjectCensus::ByClass() : std::map<QByteArray, long long>{});
    auto *timer = new QTimer(QCoreApplication::instance());
    auto pending = std::make_shared<Corvanel::Platform::Task<void>>(service->FetchAsync());
    auto done = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [service, pending, done, count, every, census, before, timer, &engine] {
        if (!pending->IsCompleted())
            return;
        if (++*done < count) {
            if (every > 0 && *done % every == 0) {
                Print("sample", *done);
                PrintMemory("rss-sample", engine);
            }
            *pending = service->FetchAsync();
            return;
        }
        timer->stop();
        // The last cycle's results are applied by work posted before the task completed.
        QTimer::singleShot(50, [census, before, &engine] {
            PrintMemory("rss-cycles", engine);
            if (census)
                PrintCensusChanges(*before, ObjectCensus::ByClass());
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

std::shared_ptr<void> ShowAndMark(App::Lifetime lifetime, Hosting::ServiceProvider &services)
{
    auto views = Views::ShellViews::Show(lifetime, services);
    QQuickWindow *window = static_cast<Views::ShellViews *>(views.get())->Window();
    // The render thread may emit it.
    auto marked = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [marked, window] {
            if (!marked->exchange(true)) {
                std::printf("first-frame-ns %lld\n", MonotonicNs());
                std::fflush(stdout);
                if (qEnvironmentVariable("TAVELO_PROBE_MODE") == QStringLiteral("counts"))
                    QMetaObject::invokeMethod(window, [] { PrintQmlCounts({}); }, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);

    auto status = services.GetRequiredService<Stores::StatusStore>();
    auto weather = services.GetRequiredService<Stores::WeatherDataStore>();
    auto service = services.GetRequiredService<Services::WeatherBackgroundService>();
    QQmlEngine *engine = &static_cast<Views::ShellViews *>(views.get())->Engine();
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [status, weather, service, marked, poll, window, engine] {
        if (!marked->load() || status->IsLoading() || !weather->CurrentForecast())
            return;
        poll->stop();
        const QString mode = qEnvironmentVariable("TAVELO_PROBE_MODE");
        if (mode == QStringLiteral("cycles")) {
            RunCycles(service, *engine);
            return;
        }
        Print("rss-kb", ResidentKb());
        if (mode == QStringLiteral("counts")) {
            PrintQmlCounts("-refreshed");
            QCoreApplication::quit();
        } else if (mode == QStringLiteral("drag"))
            MeasureDrag(window);
        else if (mode == QStringLiteral("tabs"))
            Bench::MeasureTabSwitches(window);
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
    if (qEnvironmentVariable("TAVELO_PROBE_MODE") == QStringLiteral("bare-click"))
        return Bench::MeasureBareWindowClicks(argc, argv);
    // The input method as the program chooses it.
    Services::InputMethodChoice::Select(argc, argv);
    if (qEnvironmentVariableIsSet("TAVELO_PROBE_CENSUS") || qEnvironmentVariable("TAVELO_PROBE_MODE") == QStringLiteral("counts"))
        ObjectCensus::Install();
    return Program::Main(
        argc, argv,
        [](Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &ShowAndMark);
}
