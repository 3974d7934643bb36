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

// Feeds the dashboard from the weather store and supplies the refresh command. The constructor
// rejects null arguments, mirrors eight store properties into the view model's own setters and
// hands the command to the status store. Activation and the command use the same fetch callable.
// Disposal detaches the mirror but leaves the command in place, so it goes on fetching until the
// view model is destroyed.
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
    // Copied rather than moved, because the parameter is used again at the end to register the
    // command; the dispatcher is copied for the same reason, since the command takes it.
    _statusStore = statusStore;
    _dispatcher = dispatcher;
    _weatherBackgroundService = std::move(weatherBackgroundService);
    _preferences = std::move(preferencesStore);
    using Store = Stores::WeatherDataStore;
    // Built from the member, not the parameter, which has been moved from by now.
    _mirror.emplace(_weatherDataStore);
    _mirror->Mirror(Store::CurrentForecastProperty, &Store::CurrentForecast,
                    [this](const auto &value) { SetCurrentForecast(value); });
    _mirror->Mirror(Store::HourlyForecastProperty, &Store::HourlyForecast,
                    [this](const auto &value) { SetHourlyForecast(value); });
    _mirror->Mirror(Store::YesterdayHourlyForecastProperty, &Store::YesterdayHourlyForecast,
                    [this](const auto &value) { SetYesterdaysForecast(value); });
    _mirror->Mirror(Store::DailyForecastProperty, &Store::DailyForecast,
                    [this](const auto &value) { SetDailyForecast(value); });
    _mirror->Mirror(Store::AirQualityPointProperty, &Store::AirQualityPoint,
                    [this](const auto &value) { SetAirQualityPoint(value); });
    _mirror->Mirror(Store::SunMoonPointProperty, &Store::SunMoonPoint,
                    [this](const auto &value) { SetSunMoonPoint(value); });
    _mirror->Mirror(Store::IsSunMoonPointValidProperty, &Store::IsSunMoonPointValid,
                    [this](const auto &value) { SetIsSunMoonPointValid(value); });
    _mirror->Mirror(Store::SunMoonStatusMessageProperty, &Store::SunMoonStatusMessage,
                    [this](const auto &value) { SetSunMoonStatusMessage(value); });

    // The status store keeps the command beyond this view model, so the command only reaches
    // the view model while it exists.
    const std::weak_ptr<int> alive = _alive;
    _refreshCommand = std::make_shared<RelayCommandAsync>(std::move(dispatcher), [this, alive](AsyncCompletion done) {
        if (alive.expired()) {
            // A run ends through done, so each path completes it, even this one that fetches
            // nothing.
            done.Complete();
            return;
        }
        // A copy of its own lets the completion below log after the view model is gone; that
        // callback captures nothing of this.
        const auto logger = _logger;
        try {
            LoggerExtensions::ManualRefreshTriggered(*logger, LogEvents::Data::ManualRefreshTriggered);
            Platform::Task<void> fetch = _weatherBackgroundService();
            // A fetch that fails later shows up as the task's exception, which the surrounding
            // catch cannot see, so it is read and logged here before the run ends.
            fetch.OnCompleted([fetch, logger, done] {
                if (auto error = fetch.Exception())
                    LoggerExtensions::UnexpectedError(*logger, LogEvents::Errors::UnexpectedError,
                                                      Platform::LogException::From(error));
                done.Complete();
            });
        } catch (...) {
            // Reached when starting the fetch throws, before a completion callback is in place to
            // end the run.
            LoggerExtensions::UnexpectedError(*logger, LogEvents::Errors::UnexpectedError,
                                              Platform::LogException::From(std::current_exception()));
            done.Complete();
        }
    });
    statusStore->SetRefreshCommand(_refreshCommand);
}

DashboardViewModel::~DashboardViewModel() = default;

void DashboardViewModel::OnActivated()
{
    // Runs for every setting of the flag to true, repeated ones included, so the check is made
    // anew each time.
    FetchWhenShownWithoutData(_weatherDataStore, _statusStore, _dispatcher, _weatherBackgroundService);
}

void DashboardViewModel::OnDisposing()
{
    // The mirror is engaged by now, since the constructor fills it before it returns.
    _mirror->Detach();
}

} // namespace Corvanel::Weather::ViewModels
