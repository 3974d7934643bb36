// SPDX-License-Identifier: MIT
#include "app/Converters/AddressLocationModelToDisplayTextConverter.h"

#include "app/Converters/ValueCast.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

namespace Corvanel::Weather::Converters {

using Models::Implementation::Geocoding::AddressLocationModel;

// Builds one line of text from a location object, or null when the value holds none: "Austin, TX,
// 78701, US [30.2, -97.7]". The coordinates are appended whatever else is empty.
ConverterResult AddressLocationModelToDisplayTextConverter::Convert(const QVariant &value)
{
    const AddressLocationModel *model = ValueCast::ObjectAs<AddressLocationModel>(value);
    if (model == nullptr)
        return QVariant();
    QString text = QStringLiteral("");
    // Taking addresses works because these accessors return references; a by-value return would
    // not compile. Each part brings its own trailing comma.
    for (const QString *part : {&model->City(), &model->State(), &model->Zip()}) {
        if (!part->isEmpty())
            text += *part + QStringLiteral(", ");
    }
    if (!model->Country().isEmpty())
        text += model->Country() + QStringLiteral(" ");
    text += QStringLiteral("[") + model->Latitude() + QStringLiteral(", ") + model->Longitude() +
            QStringLiteral("]");
    return QVariant(text);
}

} // namespace Corvanel::Weather::Converters
