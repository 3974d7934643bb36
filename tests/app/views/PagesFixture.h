// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"

#include <QDateTime>

#include <memory>

// A dashboard view model over stores filled from a small fixture: 48 hours from 26 December
// 2026 0:00 (the current one at 14:00), yesterday's hours, 14 days, today's sun and moon and
// an air-quality record.
class DashboardFixture
{
public:
    // The stores are filled before the view model is built, so it starts on complete data and not
    // on empty stores. The refresh callback it gets is an already completed task, so asking for a
    // refresh fetches nothing and the fixture's records stay in place.
    DashboardFixture()
    {
        Fill(0);
        viewModel = std::make_shared<Corvanel::Weather::ViewModels::DashboardViewModel>(
            status, preferences, store, [] { return Corvanel::Platform::Task<void>::CompletedTask(); },
            std::make_shared<Corvanel::Platform::CapturingLogger>(), dispatcher);
    }
    // Disposing happens while the stores and the dispatcher, members of the same fixture, still
    // exist.
    ~DashboardFixture() { viewModel->Dispose(); }

    // A new set of records, each one shifted by `shift` (degrees, hPa, UV steps).
    void Fill(double shift)
    {
        using namespace Corvanel::Weather::Models::Implementation;
        const QDate today(2026, 12, 26);
        // Builds 48 consecutive hours from midnight of `day`. Called for yesterday, the second
        // half of the list therefore covers today's date.
        auto hours = [&](QDate day, double base) {
            Corvanel::Weather::Stores::HourlyForecastList list;
            for (int hour = 0; hour < 48; ++hour) {
                auto point = std::make_shared<WeatherForecast::HourlyForecastPoint>();
                point->SetDateObject(QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(3600 * hour));
                // The temperature climbs half a degree an hour to 14:00 and falls again after it:
                // with base 4 and no shift, 0:00 gives 4, 14:00 gives 11 and 23:00 gives 6.5. Both
                // branches agree at 14, so the curve has no jump there.
                point->SetTemperature(base + shift + (hour % 24 < 14 ? hour % 24 : 28 - hour % 24) * 0.5);
                point->SetPressureMsl(1012 + shift + (hour % 7));
                // Only 8:00 to 16:00 have a UV value; at 14:00 it is 1 + 7 % 4 = 4 without a
                // shift. The other hours stay at 0 whatever the shift is.
                point->SetUVIndex(hour % 24 > 7 && hour % 24 < 17 ? 1 + shift + (hour % 24 - 7) % 4 : 0);
                point->SetRelativeHumidity(60 + hour % 10);
                point->SetPrecipitationProbability(hour % 5 * 10);
                point->SetWeatherCode(hour % 3);
                // Comparing the day as well keeps yesterday's list free of a current point, so one
                // hour in the two lists is marked.
                point->SetIsCurrent(day == today && hour == 14);
                list.push_back(point);
            }
            return list;
        };
        store->SetYesterdayHourlyForecast(hours(today.addDays(-1), 3));
        store->SetHourlyForecast(hours(today, 4));
        auto current = std::make_shared<WeatherForecast::DetailedForecastPoint>();
        current->SetTemperature(9.4 + shift);
        current->SetApparentTemperature(7.9 + shift);
        current->SetRelativeHumidity(64 + shift);
        current->SetWindSpeed(14 + shift);
        current->SetWindDirection(225);
        current->SetWindGust(27 + shift);
        current->SetWeatherCode(2);
        store->SetCurrentForecast(current);
        Corvanel::Weather::Stores::DailyForecastList days;
        for (int day = 0; day < 14; ++day) {
            auto point = std::make_shared<WeatherForecast::DailyForecastPoint>();
            point->SetDateObject(today.addDays(day));
            // Highs run from 10 to 13 and lows from 2 to 4 before the shift, which moves both
            // equally, so a high stays above its low.
            point->SetHighTemp(10 + shift + day % 4);
            point->SetLowTemp(2 + shift + day % 3);
            point->SetPrecipitationProbability(day % 4 * 20);
            point->SetWeatherCode(day % 4);
            point->SetIsCurrent(day == 0);
            days.push_back(point);
        }
        store->SetDailyForecast(days);
        SunMoon::SunMoonPoint sun;
        sun.SetSunrise(shift == 0 ? QStringLiteral("07:58 AM") : QStringLiteral("07:59 AM"));
        sun.SetSunset(QStringLiteral("04:21 PM"));
        sun.SetDayLength(QStringLiteral("08:23"));
        sun.SetMoonrise(QStringLiteral("01:12 PM"));
        sun.SetMoonset(QStringLiteral("03:40 AM"));
        sun.SetMoonPhase(QStringLiteral("Waxing Gibbous"));
        sun.SetMoonIlluminationPercentage(QStringLiteral("87"));
        store->SetSunMoonPoint(sun);
        // The shift also selects the sun and moon state: Fill(0) gives a valid record, while any
        // other shift marks it invalid and sets the "No Data" message.
        store->SetIsSunMoonPointValid(shift == 0);
        store->SetSunMoonStatusMessage(shift == 0 ? QStringLiteral("") : QStringLiteral("No Data"));
        AirQuality::AirQualityPoint air;
        air.SetTime(shift == 0 ? QStringLiteral("2026-12-26T14:00") : QStringLiteral("2026-12-26T15:00"));
        store->SetAirQualityPoint(air);
        // Work waiting on the dispatcher runs here, so a test that calls Fill again need not pump
        // it before looking at the view model.
        dispatcher->RunPending();
    }

    // Declared ahead of `status` because members are initialised in declaration order and the
    // status store's initialiser uses this pointer. The view model gets the same dispatcher.
    std::shared_ptr<Corvanel::Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<Corvanel::Weather::Stores::StatusStore> status =
        std::make_shared<Corvanel::Weather::Stores::StatusStore>(dispatcher);
    std::shared_ptr<Corvanel::Weather::Stores::PreferencesStore> preferences =
        std::make_shared<Corvanel::Weather::Stores::PreferencesStore>();
    std::shared_ptr<Corvanel::Weather::Stores::WeatherDataStore> store =
        std::make_shared<Corvanel::Weather::Stores::WeatherDataStore>();
    // Has no initialiser, unlike the stores: the constructor creates it once they are filled.
    std::shared_ptr<Corvanel::Weather::ViewModels::DashboardViewModel> viewModel;
};
