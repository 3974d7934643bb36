// SPDX-License-Identifier: MIT
// The start-up benchmark's baseline: a bare Qt Quick window of the program's size with 48 texts,
// on the renderer the program would choose here (software unless the environment names one). It
// prints the monotonic time of its first frame as the probe does ("first-frame-ns") and stays up
// until the benchmark has read its memory and ends it (at most 30 s).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

constexpr char Scene[] = R"(import QtQuick
Window {
    width: 1280
    height: 800
    visible: true
    color: "#0b1a3a"
    Repeater {
        model: 48
        Text {
            required property int index
            x: 20 + (index % 6) * 210
            y: 20 + Math.floor(index / 6) * 95
            color: "white"
            font.pixelSize: 14 + (index % 4) * 6
            text: "Text " + index
        }
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    // The program's choice where OpenGL would only be emulated (no GPU here).
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(Scene);
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (window == nullptr)
        return 2;
    std::atomic<bool> marked = false;
    // The render thread may emit it.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&marked] {
            if (!marked.exchange(true)) {
                std::printf("first-frame-ns %lld\n", MonotonicNs());
                std::fflush(stdout);
            }
        },
        Qt::DirectConnection);
    QTimer::singleShot(30000, &application, &QCoreApplication::quit);
    return application.exec();
}
