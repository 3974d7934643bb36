// SPDX-License-Identifier: MIT
#include "app/ViewModels/DashboardViewModel.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/ViewModels/Guard.h"
#include "foundation/Commands/RelayCommandAsync.h"

namespace Corvanel::Weather::ViewModels {

using Extensions::MVVM::V2::AsyncCompletion;
using Extensions::MVVM::V2::RelayCommandAsync;
using Logging::LogEvents;
using Logging::LoggerExtensions;

DashboardViewModel::DashboardViewModel(std::shared_ptr<Stores::StatusStore> statusStore,
                                       std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                                       std::shared_ptr<Stores::WeatherDataStore> weatherDataStore,
                                       RefreshFetch weatherBackgroundService,
                                       std::shared_ptr<Platform::ILogger> logger,
                                       std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher)
{
    Guard::NotNull(statusStore, "statusStore");
    Guard::NotNull(logger, "logger");
    Guard::NotNull(weatherDataStore, "weatherDataStore");
    Guard::NotNull(weatherBackgroundService, "weatherBackgroundService");
    Guard::NotNull(preferencesStore, "preferencesStore");
    Guard::NotNull(dispatcher, "dispatcher");

    _logger = std::move(logger);
    _weatherDataStore = std::move(weatherDataStore);
    _weatherBackgroundService = std::move(weatherBackgroundService);
    _preferences = std::move(preferencesStore);
    _storeConnection = connect(_weatherDataStore.get(), &Extensions::MVVM::V2::ModelBase::PropertyChanged,
                               this, &DashboardViewModel::OnWeatherDataChanged);
    SyncFromStore();

    // The status store keeps the command beyond this view model, so the command only reaches
    // the view model while it exists.
    const std::weak_ptr<int> alive = _alive;
    _refreshCommand = std::make_shared<RelayCommandAsync>(std::move(dispatcher), [this, alive](AsyncCompletion done) {
        if (alive.expired()) {
            done.Complete();
            return;
        }
        const auto logger = _logger;
        try {
            LoggerExtensions::ManualRefreshTriggered(*logger, LogEvents::Data::ManualRefreshTriggered);
            Platform::Task<void> fetch = _weatherBackgroundService();
            fetch.OnCompleted([fetch, logger, done] {
                if (auto error = fetch.Exception())
                    LoggerExtensions::UnexpectedError(*logger, LogEvents::Errors::UnexpectedError,
                                                      Platform::LogException::From(error));
                done.Complete();
            });
        } catch (...) {
            LoggerExtensions::UnexpectedError(*logger, LogEvents::Errors::UnexpectedError,
                                              Platform::LogException::From(std::current_exception()));
            done.Complete();
        }
    });
    statusStore->SetRefreshCommand(_refreshCommand);
}

DashboardViewModel::~DashboardViewModel() = default;

void DashboardViewModel::SyncFromStore()
{
    SetCurrentForecast(_weatherDataStore->CurrentForecast());
    SetHourlyForecast(_weatherDataStore->HourlyForecast());
    SetYesterdaysForecast(_weatherDataStore->YesterdayHourlyForecast());
    SetDailyForecast(_weatherDataStore->DailyForecast());
    SetAirQualityPoint(_weatherDataStore->AirQualityPoint());
    SetSunMoonPoint(_weatherDataStore->SunMoonPoint());
    SetIsSunMoonPointValid(_weatherDataStore->IsSunMoonPointValid());
    SetSunMoonStatusMessage(_weatherDataStore->SunMoonStatusMessage());
}

void DashboardViewModel::OnWeatherDataChanged(QObject *, const QString &propertyName)
{
    const auto &store = *_weatherDataStore;
    if (propertyName == QLatin1String("CurrentForecast"))
        SetCurrentForecast(store.CurrentForecast());
    else if (propertyName == QLatin1String("HourlyForecast"))
        SetHourlyForecast(store.HourlyForecast());
    else if (propertyName == QLatin1String("YesterdayHourlyForecast"))
        SetYesterdaysForecast(store.YesterdayHourlyForecast());
    else if (propertyName == QLatin1String("DailyForecast"))
        SetDailyForecast(store.DailyForecast());
    else if (propertyName == QLatin1String("AirQualityPoint"))
        SetAirQualityPoint(store.AirQualityPoint());
    else if (propertyName == QLatin1String("SunMoonPoint"))
        SetSunMoonPoint(store.SunMoonPoint());
    else if (propertyName == QLatin1String("IsSunMoonPointValid"))
        SetIsSunMoonPointValid(store.IsSunMoonPointValid());
    else if (propertyName == QLatin1String("SunMoonStatusMessage"))
        SetSunMoonStatusMessage(store.SunMoonStatusMessage());
}

void DashboardViewModel::OnActivated()
{
    FetchWhenShownWithoutData(*_weatherDataStore, _weatherBackgroundService);
}

void DashboardViewModel::OnDisposing()
{
    disconnect(_storeConnection);
}

} // namespace Corvanel::Weather::ViewModels
