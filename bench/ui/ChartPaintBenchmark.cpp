// SPDX-License-Identifier: MIT
// The cost of one frame of the column chart and the ring gauge: the item's own painting into
// an image, and a whole window frame (scene graph, painting, read-back) after the item changed.
// Software renderer by default; TAVELO_BENCH_GRAPHICS=opengl (under a display, e.g. xvfb-run
// with QT_QPA_PLATFORM=xcb) measures OpenGL instead. Time per iteration is time per frame.
#include "ui/Qml/ColumnChart.h"
#include "ui/Qml/RingGauge.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QGuiApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Corvanel::Ui;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

constexpr double Hour = 36'000'000'000; // time ticks
constexpr double T0 = 6.38e17;
constexpr int Columns = 48;
constexpr int ChartWidth = Columns * 34 - 2 + 80; // the columns plus the value axis

const char *ChartQml = R"qml(import QtQuick
import Tavelo.Ui
Rectangle {
    color: "black"
    ColumnChart {
        objectName: "chart"; anchors.fill: parent
        fill: "#64A2FF"; stroke: "#000000"; maxBarWidth: 32; columnPadding: 2
        xInterval: 36000000000; minSeparators: 47; labelSize: 14
        yTitle: "Precipitation (mm)"; yTitleSize: 16; yTitlePadding: [0, 0, 0, 20]
        yMinLimit: -0.000001; yMaxLimit: 1.2; yMinStep: 0.2
    }
})qml";

const char *GaugeQml = R"qml(import QtQuick
import Tavelo.Ui
Rectangle {
    color: "black"
    RingGauge {
        objectName: "gauge"; anchors.fill: parent
        fillColor: "#FFD54F"; trackColor: "#33FFFFFF"; innerRadius: 20; ringWidth: 5; trackWidth: 5
        startAngle: 270; value: 65; label: "65%"; labelSize: 18
    }
})qml";

void Feed(ColumnChart &chart)
{
    std::vector<ChartColumn> points;
    for (int i = 0; i < Columns; ++i)
        points.push_back({T0 + i * Hour, 0.6 + 0.55 * std::sin(i / 4.0)});
    chart.SetPoints(std::move(points));
    chart.SetSections({{T0 + 5.5 * Hour, T0 + 6.5 * Hour, -0.000001, 1.2, QColor::fromRgba(0x40FFBF29)}});
    chart.SetXLabeler([](double ticks) {
        const auto hour = std::llround((ticks - T0) / Hour) % 24;
        return hour % 3 == 0 ? QStringLiteral("%1:00").arg(hour) : QString();
    });
    chart.SetYLabeler([](double value) { return QString::number(value, 'f', 1); });
}

template <typename Item> void PaintOnly(benchmark::State &state, Item &item)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
    }
}

// One rendered frame after the item changed: QQuickPaintedItem::update (not QQuickItem's)
// marks its contents for repainting; the frame is waited for as the window shows it.
void Frames(benchmark::State &state, QmlSnapshot &scene, QQuickPaintedItem *item, const char *name)
{
    QQuickWindow *window = scene.Window();
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit); // a lost frame cannot hang the run
        if (item)
            item->update();
        else
            window->update();
        loop.exec();
    }
    // TAVELO_BENCH_PNG=<folder> keeps the last frame, to see that the renderer drew it.
    const QString folder = qEnvironmentVariable("TAVELO_BENCH_PNG");
    if (!folder.isEmpty())
        window->grabWindow().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void BM_ColumnChart48Paint(benchmark::State &state)
{
    ColumnChart chart;
    chart.setSize(QSizeF(ChartWidth, 240));
    chart.setMaxBarWidth(32);
    chart.setXInterval(Hour);
    chart.setMinSeparators(Columns - 1);
    chart.setYMinLimit(-0.000001);
    chart.setYMaxLimit(1.2);
    chart.setYMinStep(0.2);
    chart.setYTitle(QStringLiteral("Precipitation (mm)"));
    Feed(chart);
    PaintOnly(state, chart);
}

void BM_ColumnChart48Frame(benchmark::State &state)
{
    QmlSnapshot scene({ChartWidth, 240});
    if (!scene.Load(ChartQml)) {
        state.SkipWithError("chart did not load");
        return;
    }
    scene.Root()->setSize(scene.Window()->size());
    auto *chart = qobject_cast<ColumnChart *>(scene.Find(QStringLiteral("chart")));
    Feed(*chart);
    scene.Settle();
    Frames(state, scene, chart, "chart");
}

void BM_RingGaugePaint(benchmark::State &state)
{
    RingGauge gauge;
    gauge.setSize(QSizeF(100, 100));
    gauge.setFillColor(QColor(0xFF, 0xD5, 0x4F));
    gauge.setTrackColor(QColor::fromRgba(0x33FFFFFF));
    gauge.setStartAngle(270);
    gauge.setValue(65);
    gauge.setLabel(QStringLiteral("65%"));
    PaintOnly(state, gauge);
}

void BM_RingGaugeFrame(benchmark::State &state)
{
    QmlSnapshot scene({100, 100});
    if (!scene.Load(GaugeQml)) {
        state.SkipWithError("gauge did not load");
        return;
    }
    scene.Root()->setSize(scene.Window()->size());
    scene.Settle();
    Frames(state, scene, qobject_cast<QQuickPaintedItem *>(scene.Find(QStringLiteral("gauge"))), "gauge");
}

// The same window frame with nothing changed: what a frame costs without the item.
void BM_EmptyFrameOfChartSize(benchmark::State &state)
{
    QmlSnapshot scene({ChartWidth, 240});
    if (!scene.Load("import QtQuick\nRectangle { color: \"black\" }\n")) {
        state.SkipWithError("scene did not load");
        return;
    }
    scene.Root()->setSize(scene.Window()->size());
    scene.Settle();
    Frames(state, scene, nullptr, "empty");
}

BENCHMARK(BM_ColumnChart48Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnChart48Frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_EmptyFrameOfChartSize)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RingGaugePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingGaugeFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool openGl = qgetenv("TAVELO_BENCH_GRAPHICS") == "opengl";
    QQuickWindow::setGraphicsApi(openGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
