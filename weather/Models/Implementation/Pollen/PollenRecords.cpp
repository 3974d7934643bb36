// SPDX-License-Identifier: MIT
// The mappings of the pollen answer into its three records.
#include "weather/Models/Implementation/Pollen/PollenDailyEntry.h"
#include "weather/Models/Implementation/Pollen/PollenInformation.h"
#include "weather/Models/Implementation/Pollen/PollenItem.h"

#include "weather/Models/Services/Atmospore/Response/PollenResponse.h"

namespace Corvanel::Weather::Models::Implementation::Pollen {

// Copies a nested pollen answer into plain values, from the forecast through its days to each
// day's species. Each level builds the one below and appends it to a local list, which is moved
// into the record once complete. Parts missing from the answer leave defaults or empty lists
// instead of raising an error.
PollenItem::PollenItem(const QString &speciesCode,
                       const Services::Atmospore::Response::PollenSpeciesEntryResponse *data)
{
    SetSpecies(speciesCode);
    if (data == nullptr)
        return;
    SetDisplayName(data->DisplayName);
    SetCategory(data->Category);
    SetValue(data->Value);
    SetRiskLevel(data->RiskLevel);
}

PollenDailyEntry::PollenDailyEntry(const Services::Atmospore::Response::PollenEntryResponse &data)
{
    SetDate(data.Date);
    SetOverallRisk(data.OverallRisk);
    // Stays empty when the answer has no species.
    PollenItemList species;
    if (data.Species)
        for (const auto &[code, entry] : *data.Species)
            species.append(PollenItem(code, entry.get()));
    SetSpecies(std::move(species));
}

PollenInformation::PollenInformation(const Services::Atmospore::Response::PollenResponse &data)
{
    // Independent of the days below: without it the texts stay null and the coordinates unset.
    if (data.Meta) {
        SetGeneratedAt(data.Meta->GeneratedAt);
        SetUnits(data.Meta->Units);
        if (data.Meta->Location) {
            SetLatitude(data.Meta->Location->Lat);
            SetLongitude(data.Meta->Location->Lon);
        }
    }
    PollenDailyEntryList days;
    // A null day still adds a default entry, so three entries with the second null give three
    // days.
    if (data.Data)
        for (const auto &entry : *data.Data)
            days.append(entry ? PollenDailyEntry(*entry) : PollenDailyEntry());
    SetDays(std::move(days));
}

} // namespace Corvanel::Weather::Models::Implementation::Pollen
