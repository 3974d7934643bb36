// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Widgets {

using DetailedForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::DetailedForecastPoint>;
using OptionalWindSpeedUnits = std::optional<Models::Implementation::WindSpeedUnits>;

// The wind tile: speed and gust in the chosen unit, and the compass sector the wind comes from.
// Setting an input only stores it; the tile's item calls Update. Runs on the UI thread.
class WindWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(DetailedForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint*, CurrentForecast)
    TAVELO_PROPERTY_AS(OptionalWindSpeedUnits, QVariant, WindSpeedUnit)

    TAVELO_PROPERTY(bool, ValidDataIsVisible, false)       // the speed block
    TAVELO_PROPERTY(bool, InvalidDataBlockIsVisible, false) // the "No Data" text
    TAVELO_PROPERTY(QString, WindSpeedText)
    TAVELO_PROPERTY(QString, WindSpeedUnitText)
    TAVELO_PROPERTY(QString, WindGustText)
    TAVELO_PROPERTY(QString, WindDirectionText)

public:
    WindWidgetViewModel() = default;

    // Recomputes the texts from the current record; without a record everything stays.
    void Update();

    // The sector name of a direction in degrees (0 to 360); "-" without a value.
    static QString GetDirectionText(std::optional<double> degrees);
    // The unit's display text; empty without a unit.
    static QString GetSpeedText(OptionalWindSpeedUnits unit);
    // A direction brought into 0 to 359 (-10 is 350, 370 is 10).
    static int NormalizeDirection(int degrees);

private:
    void UpdateWindDirectionLabel();
    void UpdateWindSpeedText();
    void UpdateWindGustText();
};

} // namespace Corvanel::Weather::Widgets
