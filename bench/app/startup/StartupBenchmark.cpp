// SPDX-License-Identifier: MIT
// Time from the process start to the root view's first frame, and resident memory after the
// first refresh, for the program against the local fake services: offscreen and on a virtual X
// display, with the renderer the program chooses and with OpenGL forced (Mesa's software
// rasteriser here), without and with today's caches. Five runs each; medians printed.
#include "tools/fake_services/EndpointsFile.h"
#include "tools/fake_services/FakeWeatherServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int VirtualDisplay = 97;

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample
{
    double FirstFrameMs = 0;
    double ResidentMb = 0;
};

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

std::optional<Sample> RunOnce(const QString &program, const QString &runtime, const Configuration &c)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (c.VirtualX) {
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(VirtualDisplay));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (c.ForceOpenGl)
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long started = MonotonicNs();
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    std::optional<long long> frame;
    std::optional<long long> resident;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first-frame-ns "))
            frame = line.mid(15).toLongLong();
        else if (line.startsWith("rss-kb "))
            resident = line.mid(7).toLongLong();
    }
    if (!frame || !resident)
        return std::nullopt;
    return Sample{(*frame - started) / 1e6, *resident / 1024.0};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    QTemporaryDir runtime;
    const QString program = folder.filePath(QStringLiteral("tavelo"));
    if (!QFile::copy(QStringLiteral(TAVELO_STARTUP_PROBE), program)) {
        std::fprintf(stderr, "cannot copy the program\n");
        return 1;
    }
    QDir().mkpath(folder.filePath(QStringLiteral("settings")));

    Corvanel::Tools::FakeWeatherServer server;
    std::string error;
    if (!server.Start()
        || !Corvanel::Tools::EndpointsFile::Write(folder.filePath(QStringLiteral("settings/endpoints.json")).toStdString(),
                                                  server.BaseUrl(), error)) {
        std::fprintf(stderr, "cannot start the fake services: %s\n", error.c_str());
        return 1;
    }

    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(VirtualDisplay), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(VirtualDisplay);
    QDeadlineTimer limit(10000);
    while (!QFile::exists(socket) && !limit.hasExpired())
        QThread::msleep(20);
    const bool haveX = QFile::exists(socket);

    const Configuration configurations[] = {
        {"offscreen, software (chosen), no caches", false, false, false},
        {"offscreen, software (chosen), caches", false, false, true},
        {"Xvfb, software (chosen), no caches", true, false, false},
        {"Xvfb, software (chosen), caches", true, false, true},
        {"Xvfb, OpenGL forced (llvmpipe), no caches", true, true, false},
        {"Xvfb, OpenGL forced (llvmpipe), caches", true, true, true},
    };
    std::printf("%-44s %16s %16s\n", "configuration (median of 5)", "first frame ms", "resident MB");
    for (const Configuration &c : configurations) {
        if (c.VirtualX && !haveX) {
            std::printf("%-44s %16s %16s\n", c.Name, "no Xvfb", "-");
            continue;
        }
        const QDir cache(folder.filePath(QStringLiteral("cache")));
        if (c.Caches)
            RunOnce(program, runtime.path(), c); // fills today's caches
        std::vector<double> frames;
        std::vector<double> memory;
        for (int run = 0; run < Runs; ++run) {
            if (!c.Caches)
                QDir(cache).removeRecursively();
            if (const auto sample = RunOnce(program, runtime.path(), c)) {
                frames.push_back(sample->FirstFrameMs);
                memory.push_back(sample->ResidentMb);
            }
        }
        if (frames.empty())
            std::printf("%-44s %16s %16s\n", c.Name, "failed", "-");
        else
            std::printf("%-44s %16.1f %16.1f\n", c.Name, Median(frames), Median(memory));
        std::fflush(stdout);
    }

    if (haveX) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    server.Stop();
    return 0;
}
