// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "app/ViewModels/RefreshFetch.h"
#include "app/ViewModels/StoreMirror.h"
#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"

#include <memory>
#include <optional>

namespace Corvanel::Weather::ViewModels {

// The dashboard page: the weather store mirrored property by property for the tiles, the
// preferences for their units, a fetch when shown before any data exists, and the status bar's
// refresh command.
class DashboardViewModel : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(Corvanel::Weather::Stores::PreferencesStore* Preferences READ qmlPreferences CONSTANT FINAL)
    TAVELO_PROPERTY_AS(Stores::DetailedForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint*, CurrentForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdaysForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint, DailyForecast)
    TAVELO_PROPERTY_AS(Stores::AirQualityRecord, Corvanel::Weather::Models::Implementation::AirQuality::AirQualityPoint, AirQualityPoint)
    TAVELO_PROPERTY_AS(Stores::OptionalSunMoonPoint, QVariant, SunMoonPoint)
    TAVELO_PROPERTY(bool, IsSunMoonPointValid, false)
    TAVELO_PROPERTY(QString, SunMoonStatusMessage)

public:
    // The dispatcher carries the ends of the refresh command's runs and the activation's check.
    DashboardViewModel(std::shared_ptr<Stores::StatusStore> statusStore,
                       std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                       std::shared_ptr<Stores::WeatherDataStore> weatherDataStore,
                       RefreshFetch weatherBackgroundService,
                       std::shared_ptr<Platform::ILogger> logger,
                       std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher);
    // Does not call Dispose: OnDisposing runs only when the owner disposes the view model.
    ~DashboardViewModel() override;

    // Not null, since the constructor throws on a null store.
    const std::shared_ptr<Stores::PreferencesStore> &Preferences() const { return _preferences; }
    // The same object the status store is given.
    const std::shared_ptr<Extensions::MVVM::V2::CommandBase> &RefreshCommand() const { return _refreshCommand; }

protected:
    void OnActivated() override;
    void OnDisposing() override;

private:
    // A plain pointer for QML; ownership stays with _preferences.
    Stores::PreferencesStore *qmlPreferences() const { return _preferences.get(); }

    // The source of the mirrored properties, also handed to the activation's check.
    std::shared_ptr<Stores::WeatherDataStore> _weatherDataStore;
    // Kept for the activation's check; the constructor also registers the refresh command with it.
    std::shared_ptr<Stores::StatusStore> _statusStore;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    // Starts a fetch and returns its task. The refresh command and the activation both go through
    // it.
    RefreshFetch _weatherBackgroundService;
    std::shared_ptr<Stores::PreferencesStore> _preferences;
    // Copied into each refresh run, so a late failure can still be logged.
    std::shared_ptr<Platform::ILogger> _logger;
    // Shared with the status store, so it can outlive this view model.
    std::shared_ptr<Extensions::MVVM::V2::CommandBase> _refreshCommand;
    // Optional because it needs the store, which is known only after the argument checks; the
    // constructor then fills it. Its callbacks capture this, which is why OnDisposing detaches it.
    std::optional<StoreMirror<Stores::WeatherDataStore>> _mirror;
    // A lifetime token whose number is not read. Only weak copies are handed out, so they expire
    // with the view model; declared last, it is destroyed before the other members.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::ViewModels
