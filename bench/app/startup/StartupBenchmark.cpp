// SPDX-License-Identifier: MIT
// The whole program against the local fake services, five runs each, medians printed side by side:
// - time from the process start to the root view's first frame and resident memory after the
//   first refresh, offscreen and on a virtual X display, with the renderer the program chooses
//   and with OpenGL forced (Mesa's software rasteriser here), without and with today's caches;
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
// - the tabs clicked in turn, each click to the frame showing the selection and to the frame
//   showing the page, beside a bare window's click (TabSwitchReport.h).
// After the idle seconds, naming parts ("start-up", "cycles", "drag", "tabs", "idle") runs only those;
// TAVELO_BENCH_PROBE names another build of the probe to measure (an older one, to compare).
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

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int Runs = 5;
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

// A copy of the probe in a folder of its own, pointed at the fake, with a runtime folder of its own
// (the single-instance lock), so that copies can run at once.
class Installation
{
public:
    Installation(const std::string &fakeBaseUrl)
    {
        Program = _folder.filePath(QStringLiteral("tavelo"));
        std::string error;
        const QString probe = qEnvironmentVariable("TAVELO_BENCH_PROBE", QStringLiteral(TAVELO_STARTUP_PROBE));
        Ready = _folder.isValid() && _runtime.isValid() && QFile::copy(probe, Program)
                && QDir().mkpath(_folder.filePath(QStringLiteral("settings")))
                && Corvanel::Tools::EndpointsFile::Write(_folder.filePath(QStringLiteral("settings/endpoints.json")).toStdString(),
                                                         fakeBaseUrl, error);
    }

    void RemoveCaches() const { QDir(_folder.filePath(QStringLiteral("cache"))).removeRecursively(); }

    // Starts the probe; mode as TAVELO_PROBE_MODE, trim as TAVELO_PROBE_TRIM.
    std::unique_ptr<QProcess> Start(const Configuration &c, const QString &mode = {}, int idleSeconds = 0,
                                    bool trim = false) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), _runtime.path());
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
        if (!mode.isEmpty())
            environment.insert(QStringLiteral("TAVELO_PROBE_MODE"), mode);
        if (idleSeconds > 0)
            environment.insert(QStringLiteral("TAVELO_PROBE_IDLE_S"), QString::number(idleSeconds));
        environment.remove(QStringLiteral("TAVELO_PROBE_TRIM"));
        if (trim)
            environment.insert(QStringLiteral("TAVELO_PROBE_TRIM"), QStringLiteral("1"));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(Program, {});
        return process;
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

void StartUp(const Installation &installation, const Configuration &c)
{
    if (c.Caches)
        if (auto p = installation.Start(c))
            Finish(*p, 60000); // fills today's caches
    std::vector<double> frames;
    std::vector<Marks> runs;
    for (int run = 0; run < Runs; ++run) {
        if (!c.Caches)
            installation.RemoveCaches();
        const long long started = MonotonicNs();
        auto process = installation.Start(c);
        if (auto marks = Finish(*process, 60000); marks && marks->count("first-frame-ns")) {
            (*marks)["first-frame-ns"] -= started;
            runs.push_back(*marks);
        }
    }
    if (const auto m = Medians(runs, {"first-frame-ns", "rss-kb"}))
        std::printf("%-44s %16.1f %16.1f\n", c.Name, (*m)[0] / 1e6, (*m)[1] / 1024.0);
    else
        std::printf("%-44s %16s %16s\n", c.Name, "failed", "-");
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
        std::printf("start-up (median of %d)%*s %16s %16s\n", Runs, 21, "", "first frame ms", "resident MB");
        for (const Configuration &c : startups) {
            if (c.VirtualX && !haveX)
                std::printf("%-44s %16s %16s\n", c.Name, "no Xvfb", "-");
            else
                StartUp(installation, c);
        }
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
