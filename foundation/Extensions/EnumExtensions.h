// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaEnum>
#include <QString>

#include <span>
#include <type_traits>

namespace Corvanel::Extensions::V2 {

template <typename E>
struct EnumDescription
{
    E Value;
    const char* Description; // UTF-8
};

// Attaches display descriptions to the members of an enumeration. Write it once, in the
// enumeration's own namespace, after the enumeration:
//   TAVELO_ENUM_DESCRIPTIONS(TemperatureUnits,
//       {TemperatureUnits::Celsius, "°C"}, {TemperatureUnits::Fahrenheit, "°F"})
// Member names come from Q_ENUM / Q_ENUM_NS when the enumeration has one.
#define TAVELO_ENUM_DESCRIPTIONS(Enum, ...)                                                        \
    [[maybe_unused]] inline ::std::span<const ::Corvanel::Extensions::V2::EnumDescription<Enum>>  \
    TaveloEnumDescriptions(Enum)                                                                   \
    {                                                                                              \
        static constexpr ::Corvanel::Extensions::V2::EnumDescription<Enum> items[] = {__VA_ARGS__}; \
        return items;                                                                              \
    }

class EnumExtensions
{
public:
    EnumExtensions() = delete;

    // The member's description; without one its name, or the number for a value that is no
    // member.
    template <typename E>
        requires std::is_enum_v<E>
    static QString ToDescription(E value)
    {
        if constexpr (requires { TaveloEnumDescriptions(value); }) {
            for (const auto& entry : TaveloEnumDescriptions(value))
                if (entry.Value == value)
                    return QString::fromUtf8(entry.Description);
        }
        return NameOf(value);
    }

    // The member name (with Q_ENUM / Q_ENUM_NS), else the number.
    template <typename E>
        requires std::is_enum_v<E>
    static QString NameOf(E value)
    {
        const auto number = static_cast<std::underlying_type_t<E>>(value);
        if constexpr (QtPrivate::IsQEnumHelper<E>::Value) {
            const QMetaEnum meta = QMetaEnum::fromType<E>();
            if (const char* key = meta.valueToKey(static_cast<int>(number)))
                return QString::fromLatin1(key);
        }
        return QString::number(number);
    }
};

} // namespace Corvanel::Extensions::V2
