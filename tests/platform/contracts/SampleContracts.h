// SPDX-License-Identifier: MIT
#pragma once

// Small contracts in the shape of the forecast answers, used by the reader's tests.
#include "platform/Json/JsonContract.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ContractSamples {

using namespace Corvanel::Platform;

// Contract types that describe themselves to the JSON reader through a static function.
// JsonMembers ties JSON names to fields or setters, for objects that are filled after they are
// created; JsonParameters lists typed names for a constructor, for objects that cannot change
// afterwards. Response takes in Envelope's members and nests Units and Series, while Hit and
// Regions add lists, shared pointers and dictionaries.
struct Envelope
{
    double Latitude = 0;
    int UtcOffsetSeconds = 0;
    QString Timezone;

    static constexpr auto JsonMembers()
    {
        return std::tuple{JsonField<&Envelope::Latitude>("latitude"),
                          JsonField<&Envelope::UtcOffsetSeconds>("utc_offset_seconds"),
                          JsonField<&Envelope::Timezone>("timezone")};
    }
};

struct Series
{
    std::vector<QString> Time;
    // The outer optional tells an absent list from an empty one; the inner one lets a single entry
    // be null without shifting the others.
    std::optional<std::vector<std::optional<int>>> WeatherCodes;
    std::optional<std::vector<QString>> WeatherCodeValues;
    std::optional<std::vector<std::optional<double>>> Temperature;

    // The descriptions follow the codes whenever the codes are assigned.
    void SetWeatherCodes(std::optional<std::vector<std::optional<int>>> codes)
    {
        WeatherCodes = std::move(codes);
        if (!WeatherCodes)
            return;
        // Starts a new list, so assigning codes again replaces the old descriptions. Entries stay
        // in step with the codes: 3 and null give "code 3" and "Unknown".
        WeatherCodeValues.emplace();
        for (const auto& code : *WeatherCodes)
            WeatherCodeValues->push_back(code ? QStringLiteral("code %1").arg(*code) : QStringLiteral("Unknown"));
    }

    static constexpr auto JsonMembers()
    {
        // weather_code goes through the setter, since writing the field directly would leave the
        // descriptions unmade.
        return std::tuple{JsonField<&Series::Time>("time"),
                          JsonSetter<&Series::SetWeatherCodes>("weather_code"),
                          JsonField<&Series::WeatherCodeValues>("WeatherCodeValues"),
                          JsonField<&Series::Temperature>("temperature_2m")};
    }
};

// Immutable: its members can be given only when it is created.
class Units
{
public:
    Units(QString time, QString temperature)
        : _time(std::move(time))
        , _temperature(std::move(temperature))
    {
    }
    const QString& Time() const { return _time; }
    const QString& Temperature() const { return _temperature; }

    static constexpr auto JsonParameters()
    {
        // Must keep the constructor's order. Both are QString, so swapping them would still
        // compile and exchange the two values.
        return std::tuple{JsonParameter<QString>("time"), JsonParameter<QString>("temperature_2m")};
    }

private:
    QString _time;
    QString _temperature;
};

struct Response : Envelope
{
    std::optional<Units> HourlyUnits;
    std::optional<Series> Hourly;
    std::optional<bool> IsDay;
    std::optional<std::int64_t> Id;
    JsonNumberText Longitude;
    std::optional<JsonNumberText> Elevation;

    static constexpr auto JsonMembers()
    {
        // Envelope's tuple is nested as the first element, so a member added there reaches
        // Response without a change here.
        return std::tuple{Envelope::JsonMembers(),
                          JsonField<&Response::HourlyUnits>("hourly_units"),
                          JsonField<&Response::Hourly>("hourly"),
                          JsonField<&Response::IsDay>("is_day"),
                          JsonField<&Response::Id>("id"),
                          JsonField<&Response::Longitude>("longitude"),
                          JsonField<&Response::Elevation>("elevation")};
    }
};

struct Place
{
    std::optional<std::string> Name;
    bool Capital = false;
    static constexpr auto JsonMembers()
    {
        return std::tuple{JsonField<&Place::Name>("name"), JsonField<&Place::Capital>("capital")};
    }
};

// Members set once at creation, some of them nested one-step objects and lists of them.
struct Hit
{
    Hit(std::int64_t placeId, QString label, std::optional<std::vector<Units>> units, std::shared_ptr<Units> main)
        : PlaceId(placeId)
        , Label(std::move(label))
        , UnitList(std::move(units))
        , Main(std::move(main))
    {
    }
    // Const members can be set only in the constructor's initializer list, and they also rule out
    // assigning one Hit to another.
    const std::int64_t PlaceId;
    const QString Label;
    const std::optional<std::vector<Units>> UnitList;
    const std::shared_ptr<Units> Main;

    static constexpr auto JsonParameters()
    {
        // Names, types and order follow the constructor: place_id, label, units, main.
        return std::tuple{JsonParameter<std::int64_t>("place_id"), JsonParameter<QString>("label"),
                          JsonParameter<std::optional<std::vector<Units>>>("units"),
                          JsonParameter<std::shared_ptr<Units>>("main")};
    }
};

// An answer keyed by region, regions keyed by their own codes.
struct Regions
{
    std::optional<JsonDictionary<std::vector<Place>>> Warnings;
    // The inner optional lets a code be present with no name, which differs from the code not
    // being there.
    JsonDictionary<JsonDictionary<std::optional<std::string>>> Names;
    std::optional<JsonAnyValue> Context;

    static constexpr auto JsonMembers()
    {
        // The JSON name is free text, so "@context" works although it could not be a C++
        // identifier.
        return std::tuple{JsonField<&Regions::Warnings>("warnings"), JsonField<&Regions::Names>("names"),
                          JsonField<&Regions::Context>("@context")};
    }
};

} // namespace ContractSamples
