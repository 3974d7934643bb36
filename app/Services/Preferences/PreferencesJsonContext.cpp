// SPDX-License-Identifier: MIT
#include "app/Services/Preferences/PreferencesJsonContext.h"

#include "platform/Json/JsonWriter.h"

namespace Corvanel::Weather::Services {

using Models::DTO::LocationDto;
using Models::DTO::PreferencesDto;
using Platform::JsonWriter;

namespace {

// Turns a preferences record into indented JSON text and reads it back. Write passes one
// JsonWriter through the helpers, which append to it in a fixed order, so each helper must leave
// it balanced: one value after each name, and an end for each start. Optional parts that are
// absent are written as null, so their keys still appear. Reading is left to the shared contract
// reader.
template <typename E>
void WriteMember(JsonWriter& writer, std::string_view name, E value)
{
    writer.Name(name);
    writer.Number(static_cast<std::int64_t>(value));
}

// Writes one whole object as a value, so the caller must have written a name or opened an array
// just before.
void WriteLocation(JsonWriter& writer, const LocationDto& location)
{
    writer.StartObject();
    writer.Name("city");
    writer.String(location.City);
    writer.Name("zip");
    writer.String(location.Zip);
    writer.Name("state");
    writer.String(location.State);
    writer.Name("county");
    writer.String(location.County);
    writer.Name("country");
    writer.String(location.Country);
    writer.Name("latitude");
    writer.String(location.Latitude);
    writer.Name("longitude");
    writer.String(location.Longitude);
    writer.Name("key");
    writer.String(location.Key);
    writer.Name("is_selected");
    writer.Bool(location.IsSelected);
    writer.EndObject();
}

} // namespace

std::optional<PreferencesDto> PreferencesJsonContext::Read(const QByteArray& utf8)
{
    return Platform::ReadJsonContract<PreferencesDto>(utf8);
}

QByteArray PreferencesJsonContext::DefaultLineEnd()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QByteArray PreferencesJsonContext::Write(const PreferencesDto& record, const QByteArray& lineEnd)
{
    JsonWriter writer = JsonWriter::Indented(lineEnd);
    writer.StartObject();
    writer.Name("is_desktop_mode");
    writer.Bool(record.IsDesktopMode);
    writer.Name("is_raspberry_pi");
    writer.Bool(record.IsRaspberryPi);
    writer.Name("use_backend_api");
    writer.Bool(record.UseBackendApi);
    writer.Name("selected_refresh_interval");
    // Null keeps an interval that was not set apart from a real number.
    if (record.SelectedRefreshInterval)
        writer.Number(*record.SelectedRefreshInterval);
    else
        writer.Null();
    // These settings are stored as numbers, not names, so renumbering their values would change
    // the meaning of files already saved.
    WriteMember(writer, "selected_temperature_unit", record.SelectedTemperatureUnit);
    WriteMember(writer, "selected_soil_moisture_unit", record.SelectedSoilMoistureUnit);
    WriteMember(writer, "selected_time_format_unit", record.SelectedTimeFormatUnit);
    WriteMember(writer, "selected_distance_unit", record.SelectedDistanceUnit);
    WriteMember(writer, "selected_barometer_unit", record.SelectedBarometerUnit);
    WriteMember(writer, "selected_wind_speed_unit", record.SelectedWindSpeedUnit);
    WriteMember(writer, "selected_window_style", record.SelectedWindowStyle);
    writer.Name("atmospore_api_key");
    // Written just as the record holds it. SavePreferences puts the protected text there first; a
    // caller that skips that step would write the key in clear.
    writer.String(record.AtmosporeApiKey);
    writer.Name("current_location");
    if (record.CurrentLocation)
        WriteLocation(writer, *record.CurrentLocation);
    else
        writer.Null();
    writer.Name("locations");
    // An absent list becomes null, while a list without entries becomes an empty array.
    if (record.Locations) {
        writer.StartArray();
        for (const LocationDto& location : *record.Locations)
            WriteLocation(writer, location);
        writer.EndArray();
    } else {
        writer.Null();
    }
    writer.EndObject();
    return writer.Take();
}

} // namespace Corvanel::Weather::Services
