// SPDX-License-Identifier: MIT
// The whole program against the local fake services, medians printed side by side:
// - start-up, beside a bare Qt Quick window of the same size with 48 texts (BareWindow.cpp) started
//   the same way, the two alternated run by run (seven runs): the time from the process start to
//   the first frame, and, read from /proc 1 s after that frame (and once the program has applied
//   its first refresh), private memory (Private_Clean + Private_Dirty: what the process alone
//   holds), resident memory, threads and the shared objects and Qt plugins mapped; offscreen and
//   on a virtual X display, with the renderer the program chooses and with OpenGL forced (Mesa's
//   software rasteriser here), without and with today's caches; each figure beside its goal;
// - resident memory after the first refresh and after 1,000 refresh cycles against the fake
//   without delay; beside its growth, the growth of the bytes malloc holds in use (live blocks and
//   the free ones each thread caches) and, in runs of their own as trimming changes what follows,
//   the growth with malloc_trim before each mark. A leak shows in the bytes in use; what only the
//   resident figures show is kept by the allocator (free pages, fragmented arenas) or is the
//   stacks of threads started meanwhile;
// - CPU time and frames drawn over 60 s idle with the window shown (the five runs at once, each
//   in a folder of its own; pass the seconds as the first argument to measure a shorter time);
// - the dashboard's frame times under the software renderer while its hourly strip is dragged:
//   from each move to its frame on screen, and the frame's own synchronising, rendering and
//   presenting (median and 95th percentile of each run's 200 moves);
// - the QML objects and bindings alive at the first frame and once the first refresh is shown,
//   offscreen (where the probe was built with Qt's private QML headers);
// - the tabs clicked in turn, each click to the frame showing the selection and to the frame
//   showing the page, beside a bare window's click (TabSwitchReport.h).
// After the idle seconds, naming parts ("start-up", "counts", "cycles", "drag", "tabs", "idle") runs only those;
// TAVELO_BENCH_PROBE names another build of the probe to measure (an older one, to compare), and
// TAVELO_BENCH_BEFORE one to measure in the start-up runs as well, alternated with this build's.
#include "tools/fake_services/EndpointsFile.h"
#include "tools/fake_services/FakeWeatherServer.h"
#include "TabSwitchReport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int StartUpRuns = 7;
// The display of this run's own Xvfb (":N", the first free number, as the server chose it); empty
// when it did not start.
QString VirtualDisplay;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Configuration
{
    const char *Name;
    bool VirtualX;
    bool ForceOpenGl;
    bool Caches;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The environment of one measured process: its display and renderer as the configuration says,
// and a runtime folder of its own (the single-instance lock).
QProcessEnvironment EnvironmentFor(const Configuration &c, const QString &runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (c.VirtualX) {
        environment.insert(QStringLiteral("DISPLAY"), VirtualDisplay);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (c.ForceOpenGl)
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    return environment;
}

std::unique_ptr<QProcess> StartProcess(const QString &program, QProcessEnvironment environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(std::move(environment));
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, {});
    return process;
}

// A copy of the probe in a folder of its own, pointed at the fake, with a runtime folder of its own
// (the single-instance lock), so that copies can run at once. The copy is a hard link where the
// file system allows one (the probe with its debugging data is large).
class Installation
{
public:
    Installation(const std::string &fakeBaseUrl, const QString &probe)
    {
        Program = _folder.filePath(QStringLiteral("tavelo"));
        std::string error;
        const bool placed = _folder.isValid()
            && (::link(QFile::encodeName(probe).constData(), QFile::encodeName(Program).constData()) == 0
                || QFile::copy(probe, Program));
        Ready = placed && _runtime.isValid() && QDir().mkpath(_folder.filePath(QStringLiteral("settings")))
                && Corvanel::Tools::EndpointsFile::Write(_folder.filePath(QStringLiteral("settings/endpoints.json")).toStdString(),
                                                         fakeBaseUrl, error);
    }
    explicit Installation(const std::string &fakeBaseUrl)
        : Installation(fakeBaseUrl, qEnvironmentVariable("TAVELO_BENCH_PROBE", QStringLiteral(TAVELO_STARTUP_PROBE)))
    {
    }

    void RemoveCaches() const { QDir(_folder.filePath(QStringLiteral("cache"))).removeRecursively(); }

    // Starts the probe; mode as TAVELO_PROBE_MODE, trim as TAVELO_PROBE_TRIM.
    std::unique_ptr<QProcess> Start(const Configuration &c, const QString &mode = {}, int idleSeconds = 0,
                                    bool trim = false) const
    {
        QProcessEnvironment environment = EnvironmentFor(c, _runtime.path());
        if (!mode.isEmpty())
            environment.insert(QStringLiteral("TAVELO_PROBE_MODE"), mode);
        if (idleSeconds > 0)
            environment.insert(QStringLiteral("TAVELO_PROBE_IDLE_S"), QString::number(idleSeconds));
        environment.remove(QStringLiteral("TAVELO_PROBE_TRIM"));
        if (trim)
            environment.insert(QStringLiteral("TAVELO_PROBE_TRIM"), QStringLiteral("1"));
        return StartProcess(Program, std::move(environment));
    }

    QString Program;
    bool Ready = false;

private:
    QTemporaryDir _folder;
    QTemporaryDir _runtime;
};

using Marks = std::map<QByteArray, long long>;

// The "name value" lines the probe printed, once it has ended; nothing when it failed.
std::optional<Marks> Finish(QProcess &process, int limitMs)
{
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    Marks marks;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const auto space = line.indexOf(' ');
        if (space > 0)
            marks[line.left(space)] = line.mid(space + 1).toLongLong();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return marks;
}

// The medians of the named marks over the runs that printed them all.
std::optional<std::vector<double>> Medians(const std::vector<Marks> &runs, const std::vector<const char *> &names)
{
    std::vector<std::vector<double>> values(names.size());
    for (const Marks &marks : runs) {
        const bool complete = std::all_of(names.begin(), names.end(), [&](const char *n) { return marks.count(n) > 0; });
        if (!complete)
            continue;
        for (std::size_t i = 0; i < names.size(); ++i)
            values[i].push_back(static_cast<double>(marks.at(names[i])));
    }
    if (values.empty() || values[0].empty())
        return std::nullopt;
    std::vector<double> medians;
    for (auto &v : values)
        medians.push_back(Median(v));
    return medians;
}

// A number of a /proc file's "Name: value" line (KiB for sizes), -1 when there is none.
long long ProcField(const QByteArray &text, const QByteArray &field)
{
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray ReadProc(qint64 pid, const char *file)
{
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return proc.open(QIODevice::ReadOnly) ? proc.readAll() : QByteArray();
}

// What a running process holds, read from outside it the same way for every program: private
// memory ("private-kb", Private_Clean + Private_Dirty: the pages no other process maps, its own
// code and data included) and its dirty part (what it wrote: heap, stacks, relocated data; the
// clean part also counts library pages while no other process happens to map them, so it varies
// with what else runs), resident memory, threads, and the distinct shared objects it has mapped,
// Qt's plugins and QML modules among them. False when the process is gone.
bool ReadHoldings(qint64 pid, Marks &marks)
{
    const QByteArray rollup = ReadProc(pid, "smaps_rollup");
    const QByteArray status = ReadProc(pid, "status");
    const QByteArray maps = ReadProc(pid, "maps");
    if (rollup.isEmpty() || status.isEmpty() || maps.isEmpty())
        return false;
    marks["private-dirty-kb"] = ProcField(rollup, "Private_Dirty:");
    marks["private-kb"] = ProcField(rollup, "Private_Clean:") + marks["private-dirty-kb"];
    marks["resident-kb"] = ProcField(rollup, "Rss:");
    marks["threads"] = ProcField(status, "Threads:");
    std::set<QByteArray> objects;
    for (const QByteArray &line : maps.split('\n')) {
        const auto slash = line.indexOf('/');
        if (slash > 0 && line.contains(".so"))
            objects.insert(line.mid(slash));
    }
    marks["shared-objects"] = static_cast<long long>(objects.size());
    marks["plugins"] = std::count_if(objects.begin(), objects.end(), [](const QByteArray &path) {
        return path.contains("/qt6/plugins/") || path.contains("/qt6/qml/");
    });
    return true;
}

void ReadMarks(QProcess &process, QByteArray &pending, Marks &marks)
{
    pending += process.readAllStandardOutput();
    for (auto end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        const QByteArray line = pending.left(end);
        pending.remove(0, end + 1);
        const auto space = line.indexOf(' ');
        if (space > 0)
            marks[line.left(space)] = line.mid(space + 1).toLongLong();
    }
}

// Follows one started program to its first frame ("first-frame-ns", made relative to `started`)
// and, 1 s after that frame and once `ready` (a mark the program prints) has come, reads what it
// holds; then ends it with SIGTERM (the program's own exit path). Nothing when it failed first.
std::optional<Marks> Settle(std::unique_ptr<QProcess> process, long long started, const char *ready)
{
    constexpr long long SettleNs = 1000000000LL;
    Marks marks;
    QByteArray pending;
    bool read = false;
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && process->state() != QProcess::NotRunning;) {
        process->waitForReadyRead(10);
        ReadMarks(*process, pending, marks);
        const bool framed = marks.count("first-frame-ns") > 0;
        if (framed && (ready == nullptr || marks.count(ready) > 0) && MonotonicNs() >= marks["first-frame-ns"] + SettleNs) {
            read = ReadHoldings(process->processId(), marks);
            break;
        }
    }
    process->terminate();
    if (!process->waitForFinished(10000)) {
        process->kill();
        process->waitForFinished();
    }
    if (!read)
        return std::nullopt;
    marks["first-frame-ns"] -= started;
    return marks;
}

// The goals of the start-up figures; none where a cell shows "-".
struct Goals
{
    std::optional<double> FirstFrameMs;
    std::optional<double> PrivateMb;
};

Goals GoalsFor(const Configuration &c)
{
    Goals goals;
    if (!c.ForceOpenGl)
        goals.PrivateMb = 36.0; // with the window shown, settled
    return goals;
}

QByteArray Cell(const std::optional<double> &value, int decimals)
{
    return value ? QByteArray::number(*value, 'f', decimals) : QByteArrayLiteral("-");
}

// The medians of the programs' runs of one configuration, each beside the bare window's; the
// first program is this build, a second one the build named by TAVELO_BENCH_BEFORE.
struct StartUpResult
{
    const Configuration *Config;
    std::vector<std::optional<std::vector<double>>> Programs;
    std::optional<std::vector<double>> Bare;
};

// The start-up marks, in the order of StartUpMark.
const std::vector<const char *> StartUpMarks = {"first-frame-ns", "private-kb", "private-dirty-kb", "resident-kb",
                                                 "threads", "shared-objects", "plugins"};
enum StartUpMark { FirstFrame, Private, PrivateDirty, Resident, Threads, SharedObjects, Plugins };

StartUpResult StartUp(const std::vector<const Installation *> &programs, const Configuration &c)
{
    if (c.Caches) {
        for (const Installation *installation : programs) {
            if (auto p = installation->Start(c))
                Finish(*p, 60000); // fills today's caches
        }
    }
    QTemporaryDir bareRuntime;
    std::vector<std::vector<Marks>> runs(programs.size() + 1);
    for (int run = 0; run < StartUpRuns; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (!c.Caches)
                programs[i]->RemoveCaches();
            const long long started = MonotonicNs();
            // The idle mode keeps the probe up (it prints "rss-kb" once the first refresh is in).
            if (auto marks = Settle(programs[i]->Start(c, QStringLiteral("idle"), 60), started, "rss-kb"))
                runs[i].push_back(*marks);
        }
        const long long started = MonotonicNs();
        if (auto marks = Settle(StartProcess(QStringLiteral(TAVELO_BARE_WINDOW), EnvironmentFor(c, bareRuntime.path())),
                                started, nullptr))
            runs.back().push_back(*marks);
    }
    StartUpResult result{&c, {}, Medians(runs.back(), StartUpMarks)};
    for (std::size_t i = 0; i < programs.size(); ++i)
        result.Programs.push_back(Medians(runs[i], StartUpMarks));
    return result;
}

void PrintStartUp(const std::vector<StartUpResult> &results)
{
    const auto label = [](const StartUpResult &r, std::size_t i) {
        return i == 0 ? QByteArray(r.Config->Name) : QByteArrayLiteral("  the build before (TAVELO_BENCH_BEFORE)");
    };
    std::printf("start-up, program and bare window alternated (median of %d); memory read 1 s after the first frame\n",
                StartUpRuns);
    std::printf("%-44s %30s   %22s   %16s   %16s\n", "", "first frame ms", "private MB", "of which dirty",
                "resident MB");
    std::printf("%-44s %8s %7s %6s %7s   %8s %6s %6s   %8s %7s   %8s %7s\n", "", "program", "bare", "ratio", "goal",
                "program", "bare", "goal", "program", "bare", "program", "bare");
    for (const StartUpResult &r : results) {
        const Goals goals = GoalsFor(*r.Config);
        for (std::size_t i = 0; i < r.Programs.size(); ++i) {
            const auto &m = r.Programs[i];
            if (!m || !r.Bare) {
                std::printf("%-44s %8s\n", label(r, i).constData(), m ? "bare window failed" : "failed");
                continue;
            }
            const auto &b = *r.Bare;
            std::printf("%-44s %8.1f %7.1f %6.2f %7s   %8.1f %6.1f %6s   %8.1f %7.1f   %8.1f %7.1f\n",
                        label(r, i).constData(), (*m)[FirstFrame] / 1e6, b[FirstFrame] / 1e6,
                        (*m)[FirstFrame] / b[FirstFrame], Cell(goals.FirstFrameMs, 0).constData(),
                        (*m)[Private] / 1024.0, b[Private] / 1024.0, Cell(goals.PrivateMb, 1).constData(),
                        (*m)[PrivateDirty] / 1024.0, b[PrivateDirty] / 1024.0, (*m)[Resident] / 1024.0,
                        b[Resident] / 1024.0);
        }
    }
    std::printf("\n%-44s %16s   %16s   %16s\n", "what the process holds then (median)", "threads", "shared objects",
                "Qt plugins");
    std::printf("%-44s %8s %7s   %8s %7s   %8s %7s\n", "", "program", "bare", "program", "bare", "program", "bare");
    for (const StartUpResult &r : results) {
        for (std::size_t i = 0; i < r.Programs.size(); ++i) {
            const auto &m = r.Programs[i];
            if (!m || !r.Bare)
                continue;
            const auto &b = *r.Bare;
            std::printf("%-44s %8.0f %7.0f   %8.0f %7.0f   %8.0f %7.0f\n", label(r, i).constData(), (*m)[Threads],
                        b[Threads], (*m)[SharedObjects], b[SharedObjects], (*m)[Plugins], b[Plugins]);
        }
    }
    std::fflush(stdout);
}

void Counts(const Installation &installation, const Configuration &c)
{
    std::vector<Marks> runs;
    for (int run = 0; run < Runs; ++run) {
        installation.RemoveCaches();
        auto process = installation.Start(c, QStringLiteral("counts"));
        if (auto marks = Finish(*process, 60000))
            runs.push_back(*marks);
    }
    if (const auto m = Medians(runs, {"qml-objects", "qml-bindings", "qml-objects-refreshed", "qml-bindings-refreshed"}))
        std::printf("%-44s %16.0f %16.0f %16.0f %16.0f\n", c.Name, (*m)[0], (*m)[1], (*m)[2], (*m)[3]);
    else
        std::printf("%-44s %16s\n", c.Name, "failed");
    std::fflush(stdout);
}

void Cycles(const Installation &installation, const Configuration &c)
{
    const auto run = [&](bool trim) {
        std::vector<Marks> runs;
        for (int i = 0; i < Runs; ++i) {
            installation.RemoveCaches();
            auto process = installation.Start(c, QStringLiteral("cycles"), 0, trim);
            if (auto marks = Finish(*process, 300000)) {
                (*marks)["growth-kb"] = (*marks)["rss-cycles-kb"] - (*marks)["rss-kb"];
                (*marks)["heap-growth-kb"] = (*marks)["rss-cycles-heap-kb"] - (*marks)["rss-heap-kb"];
                if (trim)
                    (*marks)["trimmed-growth-kb"] = (*marks)["rss-cycles-trimmed-kb"] - (*marks)["rss-trimmed-kb"];
                runs.push_back(*marks);
            }
        }
        return runs;
    };
    const auto raw = Medians(run(false), {"rss-kb", "rss-cycles-kb", "growth-kb", "heap-growth-kb"});
    const auto trimmed = Medians(run(true), {"trimmed-growth-kb"});
    if (raw && trimmed)
        std::printf("%-44s %16.1f %16.1f %+16.0f %+16.0f %+16.0f\n", c.Name, (*raw)[0] / 1024.0, (*raw)[1] / 1024.0,
                    (*raw)[2], (*raw)[3], (*trimmed)[0]);
    else
        std::printf("%-44s %16s\n", c.Name, "failed");
    std::fflush(stdout);
}

void Idle(const std::string &fakeBaseUrl, const Configuration &c, int seconds)
{
    std::vector<std::unique_ptr<Installation>> installations;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int run = 0; run < Runs; ++run) {
        installations.push_back(std::make_unique<Installation>(fakeBaseUrl));
        if (installations.back()->Ready)
            processes.push_back(installations.back()->Start(c, QStringLiteral("idle"), seconds));
    }
    std::vector<Marks> runs;
    for (auto &process : processes) {
        if (auto marks = Finish(*process, (seconds + 60) * 1000))
            runs.push_back(*marks);
    }
    if (const auto m = Medians(runs, {"idle-cpu-us", "idle-frames"}))
        std::printf("%-44s %16.1f %16.2f %16.0f\n", c.Name, (*m)[0] / 1000.0, (*m)[0] / 10.0 / (seconds * 1000.0), (*m)[1]);
    else
        std::printf("%-44s %16s\n", c.Name, "failed");
    std::fflush(stdout);
}

void Drag(const Installation &installation, const Configuration &c)
{
    std::vector<Marks> runs;
    for (int run = 0; run < Runs; ++run) {
        auto process = installation.Start(c, QStringLiteral("drag"));
        if (auto marks = Finish(*process, 120000))
            runs.push_back(*marks);
    }
    const auto m = Medians(runs, {"drag-latency-median-us", "drag-latency-p95-us", "drag-frame-median-us",
                                  "drag-frame-p95-us", "drag-frames", "drag-scrolled-px"});
    if (m)
        std::printf("%-44s %16.1f %16.1f %16.1f %16.1f %10.0f %10.0f\n", c.Name, (*m)[0] / 1000.0, (*m)[1] / 1000.0,
                    (*m)[2] / 1000.0, (*m)[3] / 1000.0, (*m)[4], (*m)[5]);
    else
        std::printf("%-44s %16s\n", c.Name, "failed");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QStringList parts;
    for (int i = 2; i < argc; ++i)
        parts.append(QString::fromLocal8Bit(argv[i]));
    const auto runs = [&parts](const char *part) { return parts.isEmpty() || parts.contains(QLatin1String(part)); };

    Corvanel::Tools::FakeWeatherServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "cannot start the fake services\n");
        return 1;
    }
    const Installation installation(server.BaseUrl());
    if (!installation.Ready) {
        std::fprintf(stderr, "cannot install the program\n");
        return 1;
    }

    // Xvfb picks a free display itself and, once it accepts connections, writes its number to
    // the descriptor named (its standard output here): two runs on one machine never meet, and
    // a display someone else holds is never measured.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    QDeadlineTimer limit(10000);
    while (xvfb.state() != QProcess::NotRunning && !xvfb.canReadLine() && !limit.hasExpired())
        xvfb.waitForReadyRead(100);
    bool numbered = false;
    const int display = xvfb.canReadLine() ? QString::fromLatin1(xvfb.readLine()).trimmed().toInt(&numbered) : -1;
    const bool haveX = numbered && display >= 0;
    if (haveX)
        VirtualDisplay = QStringLiteral(":%1").arg(display);
    else if (xvfb.state() != QProcess::NotRunning) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
    }

    const Configuration offscreen = {"offscreen, software (chosen)", false, false, false};
    const Configuration virtualX = {"Xvfb, software (chosen)", true, false, false};
    const Configuration startups[] = {
        {"offscreen, software (chosen), no caches", false, false, false},
        {"offscreen, software (chosen), caches", false, false, true},
        {"Xvfb, software (chosen), no caches", true, false, false},
        {"Xvfb, software (chosen), caches", true, false, true},
        {"Xvfb, OpenGL forced (llvmpipe), no caches", true, true, false},
        {"Xvfb, OpenGL forced (llvmpipe), caches", true, true, true},
    };
    if (runs("start-up")) {
        std::unique_ptr<Installation> before;
        std::vector<const Installation *> programs{&installation};
        if (const QString path = qEnvironmentVariable("TAVELO_BENCH_BEFORE"); !path.isEmpty()) {
            before = std::make_unique<Installation>(server.BaseUrl(), path);
            if (before->Ready)
                programs.push_back(before.get());
            else
                std::fprintf(stderr, "cannot install %s; measuring this build alone\n", qPrintable(path));
        }
        std::vector<StartUpResult> results;
        for (const Configuration &c : startups) {
            if (!c.VirtualX || haveX)
                results.push_back(StartUp(programs, c));
        }
        PrintStartUp(results);
        if (!haveX)
            std::printf("(no Xvfb: the virtual display's rows are missing)\n");
    }

    if (runs("counts")) {
        std::printf("\nQML objects and bindings (median of %d)%*s %16s %16s %16s %16s\n", Runs, 5, "", "1st frame objects",
                    "bindings", "1st refresh objs", "bindings");
        Counts(installation, offscreen);
    }

    if (runs("cycles")) {
        std::printf("\nrefresh cycles, no delay (median of %d)%*s %16s %16s %16s %16s %16s\n", Runs, 5, "", "1st refresh MB",
                    "1,000 cycles MB", "growth KiB", "in use KiB", "after trim KiB");
        Cycles(installation, offscreen);
        if (haveX)
            Cycles(installation, virtualX);
    }

    if (runs("drag")) {
        std::printf("\ndragging the hourly strip (median of %d)%*s %16s %16s %16s %16s %10s %10s\n", Runs, 4, "",
                    "move-frame ms", "move-frame p95", "frame ms", "frame p95 ms", "frames", "scrolled");
        Drag(installation, offscreen);
        if (haveX)
            Drag(installation, virtualX);
    }

    if (runs("tabs")) {
        Corvanel::Weather::Bench::PrintTabSwitchHeader(Runs);
        for (const Configuration *c : {&offscreen, &virtualX}) {
            if (c->VirtualX && !haveX)
                continue;
            Corvanel::Weather::Bench::ReportTabSwitches(c->Name, Runs, [&](const QString &mode) {
                auto process = installation.Start(*c, mode);
                return Finish(*process, 120000);
            });
        }
    }

    if (runs("idle")) {
        std::printf("\nidle %d s, window shown (median of %d)%*s %16s %16s %16s\n", idleSeconds, Runs, 6, "", "CPU ms",
                    "CPU %", "frames drawn");
        Idle(server.BaseUrl(), offscreen, idleSeconds);
        if (haveX)
            Idle(server.BaseUrl(), virtualX, idleSeconds);
    }

    if (haveX) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    server.Stop();
    return 0;
}
