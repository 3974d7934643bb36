// SPDX-License-Identifier: MIT
#include "app/Converters/EnumDescriptionConverter.h"

#include "app/Models/WindowStyleMode.h"
#include "weather/Models/Implementation/Units.h"

#include <map>
#include <mutex>
#include <utility>

namespace Corvanel::Weather::Converters {

namespace {

// Turns enumeration values into display text through per-type describers kept in one shared
// Registry, whose Mutex covers both maps. The built-in enumerations are registered on the first
// Convert of a non-null value. Convert then finds the describer by meta-type id, tries the cache,
// and otherwise runs the describer and stores its answer.
struct Registry
{
    std::mutex Mutex;
    std::map<int, std::function<QString(const QVariant &)>> Describers;
    std::map<std::pair<int, qlonglong>, QString> DescriptionCache;
};

Registry &TheRegistry();

void RegisterBuiltIns()
{
    using namespace Models::Implementation;
    EnumDescriptionConverter::Register<TemperatureUnits>();
    EnumDescriptionConverter::Register<WindSpeedUnits>();
    EnumDescriptionConverter::Register<BarometerUnits>();
    EnumDescriptionConverter::Register<DistanceUnits>();
    EnumDescriptionConverter::Register<TimeFormatUnits>();
    EnumDescriptionConverter::Register<SoilMoistureUnits>();
    EnumDescriptionConverter::Register<ThemeSelections>();
    EnumDescriptionConverter::Register<Models::WindowStyleMode>();
}

Registry &TheRegistry()
{
    // Being built on first use, the registry is ready even for a Register call made during static
    // initialisation.
    static Registry registry;
    return registry;
}

void EnsureBuiltIns()
{
    static std::once_flag once;
    std::call_once(once, RegisterBuiltIns);
}

qlonglong NumberOf(const QVariant &value)
{
    // convert changes the variant in place, hence the copy.
    QVariant copy = value;
    return copy.convert(QMetaType::fromType<qlonglong>()) ? copy.toLongLong() : 0;
}

} // namespace

void EnumDescriptionConverter::RegisterDescriber(QMetaType type, Describer describer)
{
    Registry &registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    // Registering a type again replaces its describer but keeps the descriptions already cached.
    registry.Describers.insert_or_assign(type.id(), std::move(describer));
}

ConverterResult EnumDescriptionConverter::Convert(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    // This must come before the lock below: registering the built-ins takes the same non-recursive
    // mutex.
    EnsureBuiltIns();
    Registry &registry = TheRegistry();
    const int typeId = value.metaType().id();
    std::function<QString(const QVariant &)> describer;
    // The type id is part of the key because members of different enumerations share numbers such
    // as 0.
    std::pair<int, qlonglong> key{typeId, 0};
    {
        std::lock_guard lock(registry.Mutex);
        const auto found = registry.Describers.find(typeId);
        if (found != registry.Describers.end()) {
            key.second = NumberOf(value);
            const auto cached = registry.DescriptionCache.find(key);
            if (cached != registry.DescriptionCache.end())
                return QVariant(cached->second);
            describer = found->second;
        }
    }
    // A type without a describer gives its plain text, which is not cached.
    if (!describer)
        return QVariant(value.toString());
    // The describer runs without the lock, so a slow one does not hold up other threads.
    const QString description = describer(value);
    std::lock_guard lock(registry.Mutex);
    // The first description stored wins when two threads describe the same value.
    return QVariant(registry.DescriptionCache.try_emplace(key, description).first->second);
}

} // namespace Corvanel::Weather::Converters
