// SPDX-License-Identifier: MIT
#pragma once

#include "app/Converters/ConverterResult.h"
#include "foundation/Extensions/EnumExtensions.h"

#include <QMetaType>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace Corvanel::Weather::Converters {

// An enumeration value gives its description (the member name when the description is missing
// or blank), cached per value; another value gives its text; none gives null. A QVariant does
// not carry the description table, so each enumeration shown this way is registered once; the
// display-unit enumerations are registered already.
class EnumDescriptionConverter
{
public:
    static ConverterResult Convert(const QVariant &value);
    static ConverterResult ConvertBack() { return ConverterResult::NotSupported(); }

    template <typename E>
        requires std::is_enum_v<E>
    static void Register()
    {
        RegisterDescriber(QMetaType::fromType<E>(), [](const QVariant &value) {
            const E member = value.value<E>();
            const QString description = Extensions::V2::EnumExtensions::ToDescription(member);
            if (description.trimmed().isEmpty())
                return Extensions::V2::EnumExtensions::NameOf(member);
            return description;
        });
    }

private:
    using Describer = std::function<QString(const QVariant &)>;
    static void RegisterDescriber(QMetaType type, Describer describer);
};

} // namespace Corvanel::Weather::Converters
