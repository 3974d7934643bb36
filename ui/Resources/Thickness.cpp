// SPDX-License-Identifier: MIT
#include "ui/Resources/Thickness.h"

#include <QJSValue>

namespace Corvanel::Ui {

// Turns a loosely typed value, such as one handed over from script, into four sides by trying the
// richest shape first: a ready Thickness, then a list, then a plain number.
Thickness Thickness::FromVariant(const QVariant &input)
{
    QVariant value = input;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType() == QMetaType::fromType<Thickness>())
        return value.value<Thickness>();
    if (value.canConvert<QVariantList>() && value.metaType() != QMetaType::fromType<QString>()) {
        const QVariantList list = value.toList();
        if (list.size() == 1)
            return FromVariant(list.front());
        if (list.size() == 2) {
            const double h = list[0].toDouble(), v = list[1].toDouble();
            return {h, v, h, v};
        }
        if (list.size() == 4)
            return {list[0].toDouble(), list[1].toDouble(), list[2].toDouble(), list[3].toDouble()};
        return {};
    }
    bool ok = false;
    const double uniform = value.toDouble(&ok);
    return ok ? Thickness{uniform, uniform, uniform, uniform} : Thickness{};
}

} // namespace Corvanel::Ui
