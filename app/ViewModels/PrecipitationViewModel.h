// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "app/ViewModels/Charts/ChartLabelers.h"
#include "app/ViewModels/Charts/DateTimePoint.h"
#include "app/ViewModels/Charts/RectangularSection.h"
#include "app/ViewModels/PrecipitationGraph.h"
#include "app/ViewModels/RefreshFetch.h"
#include "app/ViewModels/StoreMirror.h"
#include "platform/Logging/ILogger.h"
#include "platform/Time/IClock.h"
#include "weather/Models/Implementation/Precipitation/PrecipitationTile.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace Corvanel::Weather::ViewModels {

using PrecipitationTilePtr = std::shared_ptr<Models::Implementation::Precipitation::PrecipitationTile>;
using DateTimePointList = QList<Charts::DateTimePoint>;
using RectangularSectionList = QList<Charts::RectangularSection>;

// The precipitation page: two column charts (30 hours and 10 days, yesterday's values in front,
// the current hour or day shaded) and five tiles of the current hour, in the chosen units.
// Rebuilt from the weather store and on a change of the time format or distance unit.
class PrecipitationViewModel : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(std::shared_ptr<Stores::StatusStore>, Corvanel::Weather::Stores::StatusStore*, StatusStore)
    TAVELO_PROPERTY(bool, IsDataAvailable, false)
    TAVELO_PROPERTY_AS(PrecipitationTilePtr, Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile*, TotalPrecipTile)
    TAVELO_PROPERTY_AS(PrecipitationTilePtr, Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile*, RainTile)
    TAVELO_PROPERTY_AS(PrecipitationTilePtr, Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile*, ShowerTile)
    TAVELO_PROPERTY_AS(PrecipitationTilePtr, Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile*, SnowFallTile)
    TAVELO_PROPERTY_AS(PrecipitationTilePtr, Corvanel::Weather::Models::Implementation::Precipitation::PrecipitationTile*, SnowDepthTile)
    TAVELO_PROPERTY(QString, MeasurementText)
    TAVELO_PROPERTY(QString, YAxisLabel, QStringLiteral("Precipitation"))
    TAVELO_PROPERTY_CUSTOM(Charts::NumberLabeler, RainValueLabelerY)

    TAVELO_PROPERTY(bool, ShowHourlyGraph, true)
    TAVELO_PROPERTY(DateTimePointList, HourlyValues)
    TAVELO_PROPERTY(Charts::NumberLabeler, HourlyLabelerX)
    TAVELO_PROPERTY(Charts::PointLabeler, HourlyToolTipLabelFormatter)
    TAVELO_PROPERTY(RectangularSectionList, HourlySections)
    TAVELO_PROPERTY(double, HourlyGraphWidth, 800)
    TAVELO_PROPERTY(int, HourlyHorizontalSeparatorCount, 1)
    TAVELO_PROPERTY(double, HourlyStep, 1)
    TAVELO_PROPERTY(double, HourlyMaxLimit, 1)

    TAVELO_PROPERTY(bool, ShowDailyGraph, true)
    TAVELO_PROPERTY(DateTimePointList, DailyValues)
    TAVELO_PROPERTY(Charts::NumberLabeler, DailyLabelerX)
    TAVELO_PROPERTY(Charts::PointLabeler, DailyToolTipLabelFormatter)
    TAVELO_PROPERTY(RectangularSectionList, DailySections)
    TAVELO_PROPERTY(double, DailyGraphWidth, 800)
    TAVELO_PROPERTY(int, DailyHorizontalSeparatorCount, 1)
    TAVELO_PROPERTY(double, DailyStep, 1)
    TAVELO_PROPERTY(double, DailyMaxLimit, 1)

public:
    using TimeFormatUnits = Models::Implementation::TimeFormatUnits;
    using DistanceUnits = Models::Implementation::DistanceUnits;

    // The {0} marks where an image name goes, so a name "rain" would give
    // Resources/Weather_images/rain.png. QString::arg looks for %1 and would leave this
    // placeholder as it is.
    static constexpr const char *ImageBaseUri = "Resources/Weather_images/{0}.png";

    // The logger is checked and not kept. The clock gives "now" (the system clock when none).
    // The dispatcher, the UI thread's queue, carries the activation's check (none: at once).
    PrecipitationViewModel(std::shared_ptr<Stores::StatusStore> statusStore,
                           std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                           std::shared_ptr<Stores::WeatherDataStore> weatherDataStore,
                           RefreshFetch weatherBackgroundService,
                           std::shared_ptr<Platform::ILogger> logger,
                           std::shared_ptr<const Platform::IClock> clock = nullptr,
                           std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher = nullptr);
    ~PrecipitationViewModel() override;

    const Charts::NumberLabeler &RainValueLabelerY() const { return m_RainValueLabelerY; }
    // Assigns the member and raises no change signal here, so a reader that still holds the
    // earlier labeler does not learn of the new one from this call.
    void SetRainValueLabelerY(Charts::NumberLabeler value) { m_RainValueLabelerY = std::move(value); }

    void UpdateCharts();
    void UpdateTiles();

    // The present hour at the forecast's place: the hour the forecast marks as current, else the
    // machine's local time.
    QDateTime ForecastNow() const;

    // The class-wide unit choices the label formatters read.
    static TimeFormatUnits TimeFormat() { return _timeFormat.load(); }
    // Loads the unit afresh at each call, so a formatter made before a unit change still gives the
    // new unit afterwards. Text that needs one unit throughout should load it once and keep it, as
    // two calls can fall on either side of a change.
    static DistanceUnits Distance() { return _distanceUnits.load(); }

protected:
    void OnActivated() override;
    void OnDisposing() override;

private:
    void SetSubscriptions();
    void MirrorStore();
    // Takes the moment as an argument, as BuildDailyGraph does, so one reading can serve both
    // charts. With two readings at 23:59:59 and 00:00:00, the hourly chart would shade the old
    // day's last hour and the daily chart the new day.
    void BuildHourlyGraph(const QDateTime &now);
    void BuildDailyGraph(const QDateTime &now);
    // The amount comes in millimetres whatever unit is chosen. An empty optional is not the same
    // as 0.0: the first says that there is no value, the second that nothing fell, so the two must
    // not be merged on the way here.
    PrecipitationTilePtr CreatePrecipitationTile(const QString &header,
                                                 std::optional<double> millimeters,
                                                 const QString &imageName) const;

    std::shared_ptr<Stores::WeatherDataStore> _weatherDataStore;
    // A function, not a service object: calling it starts one fetch and returns its task. An empty
    // one throws std::bad_function_call when called.
    RefreshFetch _weatherBackgroundService;
    std::shared_ptr<Stores::PreferencesStore> _preferences;
    std::shared_ptr<const Platform::IClock> _clock;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    // These four lists are the view model's own members, with yesterday's values apart from the
    // current forecast, so a chart that starts with yesterday has to join two of them.
    Stores::HourlyForecastList _hourlyForecast;
    Stores::DailyForecastList _dailyForecast;
    Stores::HourlyForecastList _yesterdayHourlyForecast;
    Stores::DailyForecastList _yesterdayDailyForecast;
    // StoreMirror has no default constructor and cannot be copied or moved, so it has to be built
    // in place with emplace. Resetting or destroying it runs Detach, which removes its
    // subscriptions; callbacks that capture this view model therefore must not be registered where
    // they would outlast it.
    std::optional<StoreMirror<Stores::WeatherDataStore>> _mirror;
    // Separate from _mirror.has_value(), which is already true while properties are still being
    // added one by one. Mirror applies each value at once, so the first callbacks run before the
    // later properties are copied.
    bool _mirrored = false;
    // A lifetime token whose number means nothing. A weak_ptr taken from it expires with this
    // object, while a shared_ptr copy in a callback would keep it from expiring. As the last
    // non-static member it is destroyed first, before the lists and stores above.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);

    // Static, so a change made through one instance applies to the labels of every other. Being
    // atomic, it can be read on one thread while another writes it, but it and _distanceUnits are
    // loaded separately and do not form one snapshot.
    static std::atomic<TimeFormatUnits> _timeFormat;
    static std::atomic<DistanceUnits> _distanceUnits;
};

} // namespace Corvanel::Weather::ViewModels
