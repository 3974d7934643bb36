// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/DTO/LocationDto.h"
#include "app/Models/PreferenceEnumerations.h"
#include "app/Models/WindowStyleMode.h"
#include "platform/Json/JsonContract.h"
#include "weather/Models/Implementation/Units.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::DTO {

// The preferences file's top-level object; members in the order they are written. Nothing has
// a default of its own: an absent key reads as false, 0 or none, not as the store's default.
struct PreferencesDto
{
    bool IsDesktopMode = false;
    bool IsRaspberryPi = false;
    bool UseBackendApi = false;
    std::optional<int> SelectedRefreshInterval; // minutes
    Implementation::TemperatureUnits SelectedTemperatureUnit{};
    Implementation::SoilMoistureUnits SelectedSoilMoistureUnit{};
    Implementation::TimeFormatUnits SelectedTimeFormatUnit{};
    Implementation::DistanceUnits SelectedDistanceUnit{};
    Implementation::BarometerUnits SelectedBarometerUnit{};
    Implementation::WindSpeedUnits SelectedWindSpeedUnit{};
    WindowStyleMode SelectedWindowStyle{};
    QString AtmosporeApiKey; // the form in the file: protected, or plain as a user wrote it
    std::optional<LocationDto> CurrentLocation;
    std::optional<std::vector<LocationDto>> Locations;

    // What the reader stores for the numbers it meets: an interval of 0 or less counts as
    // unset, a number that names no member reads as member 0.
    void ReadSelectedRefreshInterval(std::optional<int> minutes)
    {
        SelectedRefreshInterval = minutes && *minutes > 0 ? minutes : std::nullopt;
    }
    void ReadSelectedTemperatureUnit(std::int32_t n) { Member(SelectedTemperatureUnit, n); }
    void ReadSelectedSoilMoistureUnit(std::int32_t n) { Member(SelectedSoilMoistureUnit, n); }
    void ReadSelectedTimeFormatUnit(std::int32_t n) { Member(SelectedTimeFormatUnit, n); }
    void ReadSelectedDistanceUnit(std::int32_t n) { Member(SelectedDistanceUnit, n); }
    void ReadSelectedBarometerUnit(std::int32_t n) { Member(SelectedBarometerUnit, n); }
    void ReadSelectedWindSpeedUnit(std::int32_t n) { Member(SelectedWindSpeedUnit, n); }
    void ReadSelectedWindowStyle(std::int32_t n) { Member(SelectedWindowStyle, n); }

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using Platform::JsonSetter;
        using D = PreferencesDto;
        return std::tuple{JsonField<&D::IsDesktopMode>("is_desktop_mode"),
                          JsonField<&D::IsRaspberryPi>("is_raspberry_pi"),
                          JsonField<&D::UseBackendApi>("use_backend_api"),
                          JsonSetter<&D::ReadSelectedRefreshInterval>("selected_refresh_interval"),
                          JsonSetter<&D::ReadSelectedTemperatureUnit>("selected_temperature_unit"),
                          JsonSetter<&D::ReadSelectedSoilMoistureUnit>("selected_soil_moisture_unit"),
                          JsonSetter<&D::ReadSelectedTimeFormatUnit>("selected_time_format_unit"),
                          JsonSetter<&D::ReadSelectedDistanceUnit>("selected_distance_unit"),
                          JsonSetter<&D::ReadSelectedBarometerUnit>("selected_barometer_unit"),
                          JsonSetter<&D::ReadSelectedWindSpeedUnit>("selected_wind_speed_unit"),
                          JsonSetter<&D::ReadSelectedWindowStyle>("selected_window_style"),
                          JsonField<&D::AtmosporeApiKey>("atmospore_api_key"),
                          JsonField<&D::CurrentLocation>("current_location"),
                          JsonField<&D::Locations>("locations")};
    }

private:
    template <typename E>
    static void Member(E& field, std::int32_t number)
    {
        field = PreferenceMemberOrDefault<E>(number);
    }
};

} // namespace Corvanel::Weather::Models::DTO
