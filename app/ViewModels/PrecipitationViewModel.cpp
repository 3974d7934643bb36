// SPDX-License-Identifier: MIT
#include "app/ViewModels/PrecipitationViewModel.h"

#include "app/ViewModels/Guard.h"
#include "platform/Time/SystemClock.h"
#include "weather/Helpers/ConversionHelper.h"

#include <algorithm>
#include <chrono>

namespace Corvanel::Weather::ViewModels {

using Charts::DateTimePoint;
using Helpers::ConversionHelper;
using Models::Implementation::Precipitation::PrecipitationTile;
using Stores::PreferencesStore;

// Fills the hourly chart, the daily chart and the tiles of the precipitation page from four
// forecast lists copied out of the weather data store. The constructor loads the units, subscribes
// to their changes, copies the lists and then builds everything once. After that, a changed list
// or unit runs UpdateCharts and UpdateTiles again on the copies held here. Both charts take the
// present moment from ForecastNow, which reads the hourly list, so even the daily chart depends on
// hourly data. The units are static and therefore shared by all instances.
std::atomic<PrecipitationViewModel::TimeFormatUnits> PrecipitationViewModel::_timeFormat{
    TimeFormatUnits::TwelveHr};
// These starting values last only until a constructor copies the preferences over them.
std::atomic<PrecipitationViewModel::DistanceUnits> PrecipitationViewModel::_distanceUnits{
    DistanceUnits::Imperial};

PrecipitationViewModel::PrecipitationViewModel(
    std::shared_ptr<Stores::StatusStore> statusStore,
    std::shared_ptr<Stores::PreferencesStore> preferencesStore,
    std::shared_ptr<Stores::WeatherDataStore> weatherDataStore, RefreshFetch weatherBackgroundService,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<const Platform::IClock> clock,
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher))
{
    // The checks run before any argument is moved into a member. Clock and dispatcher are not
    // checked here; a missing clock is replaced below.
    Guard::NotNull(logger, "logger");
    Guard::NotNull(statusStore, "statusStore");
    Guard::NotNull(weatherDataStore, "weatherDataStore");
    Guard::NotNull(weatherBackgroundService, "weatherBackgroundService");
    Guard::NotNull(preferencesStore, "preferencesStore");

    // Must be set before the first UpdateCharts, since ForecastNow reads the clock.
    _clock = clock ? std::move(clock) : Platform::SystemClock::Instance();

    // The axis labellers capture nothing and ask for the unit at each call, so a change of unit
    // needs no new labeller.
    m_RainValueLabelerY = Charts::NumberLabeler(
        [](double value) { return PrecipitationGraph::FormatRainValueLabelerY(value, Distance()); });
    m_HourlyLabelerX = Charts::NumberLabeler(
        [](double ticks) { return PrecipitationGraph::FormatHourlyLabelerX(ticks, TimeFormat()); });
    m_DailyLabelerX = Charts::NumberLabeler(
        [](double ticks) { return PrecipitationGraph::FormatDailyLabelerX(ticks); });
    // The labellers belong to this view model; the chart calls them only while it shows it.
    m_HourlyToolTipLabelFormatter = Charts::PointLabeler([this](const Charts::ChartPoint &point) {
        // The present is worked out when the text is asked for, not when the labeller is made, so
        // the mark moves on with the clock and the hourly list.
        return PrecipitationGraph::FormatHourlyToolTipLabelX(point, TimeFormat(), ForecastNow());
    });
    m_DailyToolTipLabelFormatter = Charts::PointLabeler([this](const Charts::ChartPoint &point) {
        return PrecipitationGraph::FormatDailyToolTipLabelX(point, ForecastNow().date());
    });

    SetStatusStore(std::move(statusStore));
    _weatherDataStore = std::move(weatherDataStore);
    _weatherBackgroundService = std::move(weatherBackgroundService);
    _preferences = std::move(preferencesStore);
    // The units have to be in place before the first build, which converts every value with them.
    _timeFormat = _preferences->SelectedTimeFormatUnit();
    _distanceUnits = _preferences->SelectedDistanceUnit();
    SetSubscriptions();
    // Has to come before the two updates: with empty lists the builders return early and nothing
    // would be drawn.
    MirrorStore();
    UpdateCharts();
    UpdateTiles();
    // Says that the first build has run, not that the store held data; it becomes true with empty
    // lists as well.
    SetIsDataAvailable(true);
}

PrecipitationViewModel::~PrecipitationViewModel() = default;

void PrecipitationViewModel::SetSubscriptions()
{
    // The handlers hold a bare this, and the weak pointer lets them notice that the view model is
    // gone without keeping it alive. The test must stay ahead of any use of a member.
    const std::weak_ptr<int> alive = _alive;
    _preferences->Subscribe(PreferencesStore::SelectedTimeFormatUnitProperty, [this, alive](const QVariant &) {
        if (alive.expired())
            return;
        _timeFormat = _preferences->SelectedTimeFormatUnit();
        UpdateCharts();
        UpdateTiles();
    });
    _preferences->Subscribe(PreferencesStore::SelectedDistanceUnitProperty, [this, alive](const QVariant &) {
        if (alive.expired())
            return;
        // Stored before the rebuild because the builders and the tiles read it. Values are
        // converted again from the records, not from the numbers on show, so switching back and
        // forth adds no rounding error.
        _distanceUnits = _preferences->SelectedDistanceUnit();
        UpdateCharts();
        UpdateTiles();
    });
}

// The four lists the charts and tiles are built from; each later change rebuilds them.
void PrecipitationViewModel::MirrorStore()
{
    using Store = Stores::WeatherDataStore;
    // Makes one handler per list. The captured reference leads to the member itself, not to the
    // parameter of this lambda, so it stays valid after the call returns, for as long as the view
    // model lives.
    auto into = [this](auto &field) {
        return [this, &field](const auto &value) {
            // The copy comes before the flag test, so the first values are stored even though they
            // start no build.
            field = value;
            if (!_mirrored)
                return; // the first copy, at construction: the constructor builds once
            // Any of the four lists rebuilds everything.
            UpdateCharts();
            UpdateTiles();
        };
    };
    _mirror.emplace(_weatherDataStore);
    _mirror->Mirror(Store::HourlyForecastProperty, &Store::HourlyForecast, into(_hourlyForecast));
    _mirror->Mirror(Store::DailyForecastProperty, &Store::DailyForecast, into(_dailyForecast));
    _mirror->Mirror(Store::YesterdayHourlyForecastProperty, &Store::YesterdayHourlyForecast,
                    into(_yesterdayHourlyForecast));
    _mirror->Mirror(Store::YesterdayDailyForecastProperty, &Store::YesterdayDailyForecast,
                    into(_yesterdayDailyForecast));
    // Set only after all four lists are registered; set earlier, the first copies would build
    // charts from a half-filled state.
    _mirrored = true;
}

void PrecipitationViewModel::OnActivated()
{
    FetchWhenShownWithoutData(_weatherDataStore, StatusStore(), _dispatcher, _weatherBackgroundService);
}

void PrecipitationViewModel::OnDisposing()
{
    // The mirror's handlers write into members without looking at _alive, so they have to be cut
    // off here; the preference handlers do their own check.
    _mirror->Detach();
}

QDateTime PrecipitationViewModel::ForecastNow() const
{
    // The forecast's hours are the place's own; the hour the service marked as current says
    // where "now" is there, whatever the machine's time zone.
    const QDateTime machineNow = _clock->LocalNow();
    // Null records and a current record without a time are passed over.
    for (const auto &point : _hourlyForecast) {
        if (point && point->IsCurrent() && point->DateObject()) {
            const QDateTime &hour = *point->DateObject();
            // Date and hour come from the forecast, minutes from the machine: a current hour of
            // 14:00 and a machine time of 09:37 give 14:37.
            return QDateTime(hour.date(), QTime(hour.time().hour(), machineNow.time().minute()));
        }
    }
    // With no marked hour, as before any data has arrived, the machine's own time stands in.
    return QDateTime(machineNow.date(), machineNow.time());
}

void PrecipitationViewModel::UpdateCharts()
{
    // Taken once, so that both charts agree on the present even if the hour turns during the
    // build.
    const QDateTime now = ForecastNow();
    SetYAxisLabel(Distance() == DistanceUnits::Metric ? QStringLiteral("Precipitation (mm)")
                                                      : QStringLiteral("Precipitation (in)"));
    BuildHourlyGraph(now);
    BuildDailyGraph(now);
}

namespace {

// Points without a time cannot be placed on the time axis and are left out.
template <typename List, typename ToPoint>
QList<DateTimePoint> ToPoints(const List &records, qsizetype first, qsizetype count, ToPoint toPoint)
{
    QList<DateTimePoint> points;
    // count limits the records looked at, not the points returned: a skipped record is not made up
    // for by a later one.
    const qsizetype end = std::min<qsizetype>(static_cast<qsizetype>(records.size()), first + count);
    // first may be negative when the list is shorter than wanted. Four past hours with six wanted
    // give first = -2 and end = 4, and the loop takes all four.
    for (qsizetype i = std::max<qsizetype>(0, first); i < end; ++i) {
        if (records[static_cast<size_t>(i)])
            if (auto point = toPoint(*records[static_cast<size_t>(i)]))
                points.append(*point);
    }
    return points;
}

} // namespace

void PrecipitationViewModel::BuildHourlyGraph(const QDateTime &now)
{
    // An empty list leaves the chart as it was instead of clearing it.
    if (_hourlyForecast.empty())
        return;
    const DistanceUnits units = Distance();
    // The unit is captured by value, so forecast and past points of one build share it even if the
    // setting changes meanwhile.
    auto toPoint = [units](const auto &record) -> std::optional<DateTimePoint> {
        if (!record.DateObject())
            return std::nullopt;
        return DateTimePoint(*record.DateObject(),
                             ConversionHelper::FormatLengthValue(record.Precipitation(), units));
    };
    const auto forecast = ToPoints(_hourlyForecast, 0, PrecipitationGraph::HourlyPointCount, toPoint);
    // Only the newest past hours are wanted: of 24 records, those from index 18 to 23.
    const qsizetype pastCount = static_cast<qsizetype>(_yesterdayHourlyForecast.size());
    const auto past = ToPoints(_yesterdayHourlyForecast,
                               pastCount - PrecipitationGraph::YesterdayHourlyPointCount,
                               PrecipitationGraph::YesterdayHourlyPointCount, toPoint);
    // The band is centred on the full hour, where the bar stands, not on the minute: at 14:37 it
    // runs from 13:30 to 14:30.
    const QDateTime hourStart(now.date(), QTime(now.time().hour(), 0));
    const auto data = PrecipitationGraph::BuildChart(
        forecast, past, PrecipitationGraph::HourlyBarWidth,
        [&now](const DateTimePoint &p) {
            // The hour alone would not do, since up to 36 hours are on the chart and the same hour
            // can occur twice.
            return p.DateTime.date() == now.date() && p.DateTime.time().hour() == now.time().hour();
        },
        hourStart, std::chrono::minutes(30));
    // The values are set even when the forecast is all zero and the chart is hidden.
    SetHourlyValues(forecast);
    SetShowHourlyGraph(data.Show);
    // No limits means nothing to show; width, axis and band then keep their last values.
    if (!data.Limits)
        return;
    // Without past points data.Values equals the forecast set above, so there is nothing to
    // replace.
    if (!past.isEmpty())
        SetHourlyValues(data.Values);
    SetHourlyGraphWidth(data.Limits->Width);
    SetHourlyHorizontalSeparatorCount(data.Limits->SeparatorCount);
    SetHourlyMaxLimit(data.Limits->MaxLimit);
    SetHourlyStep(data.Limits->Step);
    SetHourlySections(data.Sections);
}

void PrecipitationViewModel::BuildDailyGraph(const QDateTime &now)
{
    // As with the hourly chart, an empty list changes nothing.
    if (_dailyForecast.empty())
        return;
    const DistanceUnits units = Distance();
    auto toPoint = [units](const auto &record) -> std::optional<DateTimePoint> {
        if (!record.DateObject())
            return std::nullopt;
        // Daily records carry a date only; midnight gives the point its place on the time axis,
        // and the band below is centred on midnight to match.
        return DateTimePoint(QDateTime(*record.DateObject(), QTime(0, 0)),
                             ConversionHelper::FormatLengthValue(record.PrecipitationSum(), units));
    };
    const auto forecast = ToPoints(_dailyForecast, 0, PrecipitationGraph::DailyPointCount, toPoint);
    // Unlike the hourly chart, this takes the whole past list.
    const auto past = ToPoints(_yesterdayDailyForecast, 0,
                               static_cast<qsizetype>(_yesterdayDailyForecast.size()), toPoint);
    // The day at the forecast's place, which can differ from the machine's date near midnight.
    const QDate today = now.date();
    // Half a day and half an hour each side, so the band covers today's whole bar.
    const auto data = PrecipitationGraph::BuildChart(
        forecast, past, PrecipitationGraph::DailyBarWidth,
        [today](const DateTimePoint &p) { return p.DateTime.date() == today; },
        QDateTime(today, QTime(0, 0)), std::chrono::minutes(12 * 60 + 30));
    SetDailyValues(forecast);
    SetShowDailyGraph(data.Show);
    if (!data.Limits)
        return;
    // The joined list takes over only once limits exist, so the values and the width set next
    // describe the same number of bars.
    if (!past.isEmpty())
        SetDailyValues(data.Values);
    SetDailyGraphWidth(data.Limits->Width);
    SetDailyHorizontalSeparatorCount(data.Limits->SeparatorCount);
    SetDailyMaxLimit(data.Limits->MaxLimit);
    SetDailyStep(data.Limits->Step);
    SetDailySections(data.Sections);
}

void PrecipitationViewModel::UpdateTiles()
{
    if (_hourlyForecast.empty())
        return;
    // A current record without a time still counts here, though ForecastNow passes it over.
    const auto current = std::find_if(_hourlyForecast.begin(), _hourlyForecast.end(),
                                      [](const auto &point) { return point && point->IsCurrent(); });
    // With no current hour the tiles keep their last texts.
    if (current == _hourlyForecast.end())
        return;
    const auto &point = **current;
    // Brings a value to millimetres, the unit CreatePrecipitationTile expects: 1.2 cm times 10 is
    // 12, and 0.15 m times 1000 is 150. A missing value stays missing.
    const auto scaled = [](std::optional<double> value, double factor) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        return *value * factor;
    };
    SetTotalPrecipTile(CreatePrecipitationTile(QStringLiteral("Total Precip"), point.Precipitation(),
                                               QStringLiteral("08_wet_color")));
    SetRainTile(CreatePrecipitationTile(QStringLiteral("Rain"), point.Rain(),
                                        QStringLiteral("12_rainstorm_color")));
    SetShowerTile(CreatePrecipitationTile(QStringLiteral("Showers"), point.Showers(),
                                          QStringLiteral("09_light_rain_color")));
    // The record holds snowfall in centimetres and snow depth in metres.
    SetSnowFallTile(CreatePrecipitationTile(QStringLiteral("Snowfall"), scaled(point.Snowfall(), 10),
                                            QStringLiteral("20_snowstorm_color")));
    SetSnowDepthTile(CreatePrecipitationTile(QStringLiteral("Snow Depth"),
                                             scaled(point.SnowDepth(), 1000),
                                             QStringLiteral("22_snow_color")));
    // Set together with the tiles, so the unit named here matches the numbers they show.
    SetMeasurementText(Distance() == DistanceUnits::Metric ? QStringLiteral("(in millimeters)")
                                                           : QStringLiteral("(in inches)"));
}

PrecipitationTilePtr PrecipitationViewModel::CreatePrecipitationTile(const QString &header,
                                                                     std::optional<double> millimeters,
                                                                     const QString &imageName) const
{
    // A missing amount is shown as zero, so a tile does not tell "no data" from "none fell".
    const QString value = ConversionHelper::FormatLength(millimeters.value_or(0), Distance(), false);
    // The base address holds {0} where the image name belongs.
    const QString imagePath = QString::fromLatin1(ImageBaseUri).replace(QStringLiteral("{0}"), imageName);
    return std::make_shared<PrecipitationTile>(header, value, imagePath, true);
}

} // namespace Corvanel::Weather::ViewModels
