// SPDX-License-Identifier: MIT
#include "app/Services/Caching/PollenCacheService.h"

#include "app/Services/Caching/CacheEnvelopeJson.h"
#include "app/Services/Caching/CacheRecordFields.h"

namespace Corvanel::Weather::Services::Caching {

namespace {

using Models::Implementation::Pollen::PollenDailyEntry;
using Models::Implementation::Pollen::PollenInformation;
using Models::Implementation::Pollen::PollenItem;

// A list of value records: null reads as an empty list (the records always hold a list), a
// null entry is refused.
template <typename Owner, typename Item, typename Get, typename Set>
CacheField<Owner> ListField(const char *name, Get get, Set set, const CacheFields<Item> &(*itemFields)())
{
    // The accessors and the itemFields pointer are captured by value, as both lambdas outlive this
    // call inside the owner's static table. itemFields is called only when a list is written or
    // read, so building the owner's table does not build the item's.
    return {name,
            [get, itemFields](CacheJsonWriter &writer, const Owner &owner) {
                // The brackets are written outside the loop, so an empty list becomes an empty
                // array and not null.
                writer.BeginArray();
                for (const Item &item : std::invoke(get, owner))
                    WriteRecord(writer, itemFields(), item);
                writer.EndArray();
            },
            [set, itemFields](Owner &owner, const CacheJsonReader::Json &value, const std::string &path) {
                // Entries are gathered here and handed over at the end, so a fault in a later
                // entry leaves the owner's list untouched. The setter runs for null too, which
                // replaces whatever list the owner held with an empty one.
                QList<Item> items;
                if (const auto *array = CacheJsonReader::Array(value, path)) {
                    for (std::size_t i = 0; i < array->size(); ++i) {
                        // The path carries the entry's zero-based index, so a fault in the third
                        // entry is reported at index 2.
                        const std::string entryPath = CacheJsonReader::Element(path, i);
                        // Checked before ReadRecord so that a null entry fails here under its own
                        // path and does not depend on how the record reader treats null.
                        if ((*array)[i].is_null())
                            CacheJsonReader::Fail(entryPath, "a record");
                        Item item;
                        ReadRecord(item, itemFields(), (*array)[i], entryPath);
                        items.append(std::move(item));
                    }
                }
                std::invoke(set, owner, std::move(items));
            }};
}

// The innermost of three nested tables: information holds days, and each day holds these items.
const CacheFields<PollenItem> &PollenItemFields()
{
    using I = PollenItem;
    static const CacheFields<I> fields{
        Fields::Text<I>("Species", &I::Species, &I::SetSpecies),
        Fields::Text<I>("DisplayName", &I::DisplayName, &I::SetDisplayName),
        Fields::Text<I>("Category", &I::Category, &I::SetCategory),
        Fields::Number<I>("Value", &I::Value, &I::SetValue),
        Fields::Text<I>("RiskLevel", &I::RiskLevel, &I::SetRiskLevel),
    };
    return fields;
}

const CacheFields<PollenDailyEntry> &PollenDailyEntryFields()
{
    using E = PollenDailyEntry;
    // "Species" is a list of items here but a text inside each item; the two names belong to
    // different levels and do not clash.
    static const CacheFields<E> fields{
        Fields::Text<E>("Date", &E::Date, &E::SetDate),
        Fields::Text<E>("OverallRisk", &E::OverallRisk, &E::SetOverallRisk),
        ListField<E, PollenItem>("Species", &E::Species, &E::SetSpecies, &PollenItemFields),
    };
    return fields;
}

// The root table. Writing or reading it reaches the days and their items through ListField, so the
// other two tables need no direct call from the service.
const CacheFields<PollenInformation> &PollenInformationFields()
{
    using P = PollenInformation;
    static const CacheFields<P> fields{
        Fields::Text<P>("GeneratedAt", &P::GeneratedAt, &P::SetGeneratedAt),
        Fields::Number<P>("Latitude", &P::Latitude, &P::SetLatitude),
        Fields::Number<P>("Longitude", &P::Longitude, &P::SetLongitude),
        Fields::Text<P>("Units", &P::Units, &P::SetUnits),
        ListField<P, PollenDailyEntry>("Days", &P::Days, &P::SetDays, &PollenDailyEntryFields),
    };
    return fields;
}

} // namespace

// Only forwards: the base trims the file name and puts in a null logger or the system clock where
// none is given.
PollenCacheService::PollenCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger,
                                       QString cacheDirectory, std::shared_ptr<const Platform::IClock> clock)
    : CacheService(fileName, std::move(logger), std::move(cacheDirectory), std::move(clock))
{
}

std::string PollenCacheService::Serialize(const Envelope &envelope) const
{
    // The envelope writer handles the date and location and calls back for the data, so only the
    // pollen record's form is decided here.
    return CacheEnvelopeJson::Write(envelope, [](CacheJsonWriter &writer, const PollenInformation &information) {
        WriteRecord(writer, PollenInformationFields(), information);
    });
}

std::optional<PollenCacheService::Envelope> PollenCacheService::Deserialize(const QByteArray &text) const
{
    // Uses the same table as Serialize, which keeps both directions in step. A fault thrown while
    // reading passes through here to TryLoad, which logs it and gives nothing.
    return CacheEnvelopeJson::Read<PollenInformation>(text, [](const CacheJsonReader::Json &value, const std::string &path) {
        PollenInformation information;
        ReadRecord(information, PollenInformationFields(), value, path);
        return information;
    });
}

} // namespace Corvanel::Weather::Services::Caching
