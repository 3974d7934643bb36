// SPDX-License-Identifier: MIT
#include "app/Converters/StringToBitmapConverter.h"

#include "app/Converters/ValueCast.h"
#include "app/Helpers/ImageHelper.h"

#include <QImage>

namespace Corvanel::Weather::Converters {

namespace {

// Turns a relative path into an image by putting the application's asset address before it and
// asking ImageHelper for the result. An unsuitable target type is refused before anything is
// loaded.
bool CanHoldImage(QMetaType target)
{
    return !target.isValid() || target == QMetaType::fromType<QImage>() ||
           target == QMetaType::fromType<QVariant>();
}

} // namespace

ConverterResult StringToBitmapConverter::Convert(const QVariant &value, QMetaType targetType)
{
    if (!ValueCast::Is<QString>(value) || value.toString().isEmpty() || !CanHoldImage(targetType))
        return QVariant();
    try {
        const auto image = Helpers::ImageHelper::LoadFromResource(
            QStringLiteral("avares://Corvanel.Weather/") + value.toString());
        // QImage shares its pixels implicitly, so this copy of the cached image is cheap.
        return image ? QVariant::fromValue(*image) : QVariant();
    } catch (...) {
        // LoadFromResource throws for a resource it cannot open or decode; the binding gets null
        // instead.
        return QVariant();
    }
}

} // namespace Corvanel::Weather::Converters
