// SPDX-License-Identifier: MIT
// The hourly strip with 48 columns: the time to build and lay out the row when a forecast
// arrives (up to the first frame that shows it, which makes only the columns on screen), the same
// until the columns off screen are made too (after that frame), the time a refresh of the same length takes,
// and the frame time while the row is drag-scrolled. Software renderer, offscreen (as the
// framebuffer device and the tests draw); time per iteration is time per event.
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Testing/QmlSnapshot.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Models::Implementation::TemperatureUnits;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;
using HourlyList = std::vector<std::shared_ptr<HourlyForecastPoint>>;

constexpr int Hours = 48;
constexpr QSize Window(1240, 230); // the strip's tile on a 1280-wide dashboard

const char *StripQml = R"qml(import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Widgets
Rectangle {
    color: Theme.color("ThemeBasePanelBackground", Theme.revision)
    HourlyForecastWidget { objectName: "tile"; x: 10; y: 10; width: parent.width - 20; height: parent.height - 20 }
})qml";

QVariant Forecast(int current)
{
    HourlyList list;
    for (int i = 0; i < Hours; ++i) {
        auto point = std::make_shared<HourlyForecastPoint>();
        point->SetDateObject(QDateTime(QDate(2024, 3, 5).addDays(i / 24), QTime(i % 24, 0)));
        point->SetTemperature(8 + (i % 17) * 0.7);
        point->SetPrecipitationProbability((i * 13) % 100);
        point->SetWeatherCode(i % 3 ? 3 : 61);
        point->SetIsDayTime(i % 24 >= 7 && i % 24 < 19);
        point->SetIsCurrent(i == current);
        list.push_back(point);
    }
    return QVariant::fromValue(list);
}

// Runs the loop until the window has shown a frame (at most a second).
void NextFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

struct Strip {
    QmlSnapshot scene{Window, Corvanel::Weather::Qml::PrepareEngine};
    QQuickItem *tile = nullptr;

    bool Load()
    {
        if (!scene.Load(StripQml))
            return false;
        scene.Root()->setSize(Window);
        tile = scene.Find(QStringLiteral("tile"));
        tile->setProperty("temperatureUnit", QVariant::fromValue(TemperatureUnits::Celsius));
        tile->setProperty("timeFormat", QVariant::fromValue(TimeFormatUnits::TwelveHr));
        scene.Settle();
        return tile != nullptr;
    }
};

// 48 new columns each time; until the first frame (the columns in view), or until every column
// is made (the others are made between frames).
void BuildColumns(benchmark::State &state, bool everyColumn)
{
    Strip strip;
    if (!strip.Load()) {
        state.SkipWithError("strip did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        strip.tile->setProperty("hourlyForecast", QVariant::fromValue(HourlyList()));
        strip.scene.Settle();
        const QVariant hours = Forecast(14);
        state.ResumeTiming();
        strip.tile->setProperty("hourlyForecast", hours);
        if (everyColumn)
            strip.scene.Settle(); // frames until nothing is left to make
        else
            NextFrame(strip.scene.Window()); // laid out, scrolled and drawn
    }
}

void BM_HourlyStrip48BuildAndLayout(benchmark::State &state) { BuildColumns(state, false); }
void BM_HourlyStrip48BuildEveryColumn(benchmark::State &state) { BuildColumns(state, true); }

void BM_HourlyStrip48Refresh(benchmark::State &state)
{
    Strip strip;
    if (!strip.Load()) {
        state.SkipWithError("strip did not load");
        return;
    }
    strip.tile->setProperty("hourlyForecast", Forecast(14));
    strip.scene.Settle();
    int current = 14;
    for (auto _ : state) {
        state.PauseTiming();
        const QVariant hours = Forecast(current = current == 14 ? 15 : 14);
        state.ResumeTiming();
        strip.tile->setProperty("hourlyForecast", hours); // the same 48 columns, new records
        NextFrame(strip.scene.Window());
    }
}

void BM_HourlyStrip48DragFrame(benchmark::State &state)
{
    Strip strip;
    if (!strip.Load()) {
        state.SkipWithError("strip did not load");
        return;
    }
    strip.tile->setProperty("hourlyForecast", Forecast(0));
    strip.scene.Settle();
    QQuickWindow *window = strip.scene.Window();
    QQuickItem *scroller = strip.scene.Find(QStringLiteral("scroller"));
    const double range = scroller->property("contentWidth").toDouble() - scroller->width();
    const QPoint start(Window.width() / 2, Window.height() / 2);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    int x = start.x();
    int step = -4; // the content follows the pointer: moving left scrolls right
    for (auto _ : state) {
        x += step;
        QTest::mouseMove(window, QPoint(x, start.y()));
        NextFrame(window);
        const double offset = scroller->property("contentX").toDouble();
        if ((step < 0 && offset >= range) || (step > 0 && offset <= 0))
            step = -step;
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(x, start.y()));
    state.counters["range_px"] = range;
    const QString folder = qEnvironmentVariable("TAVELO_BENCH_PNG");
    if (!folder.isEmpty())
        window->grabWindow().save(folder + QStringLiteral("/hourly-strip-drag.png"));
}

BENCHMARK(BM_HourlyStrip48BuildAndLayout)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HourlyStrip48BuildEveryColumn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HourlyStrip48Refresh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HourlyStrip48DragFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
