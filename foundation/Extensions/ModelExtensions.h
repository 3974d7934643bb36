// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/PropertyDescriptor.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Corvanel::Extensions::V2 {

class ModelExtensions
{
public:
    ModelExtensions() = delete;

    // The name of the property a typed selector stands for.
    template <typename T>
    static QString GetPropertyName(const MVVM::V2::PropertyDescriptor<T>& property)
    {
        return property.PropertyName();
    }

    // The distinct names of several selectors, in order of first appearance.
    template <typename... Ts>
    static QStringList GetPropertyNames(const MVVM::V2::PropertyDescriptor<Ts>&... properties)
    {
        QStringList names;
        (AppendDistinct(names, properties.PropertyName()), ...);
        return names;
    }

    // Copies the writable meta-object properties of source onto destination. Null values (a
    // null text included) are skipped; observable collections are copied element by element (models get new instances
    // filled by MapProperties); maps are skipped; other values are assigned as they are, so
    // shared objects stay shared. Either argument null: nothing happens.
    static void MapProperties(const QObject* source, QObject* destination);

private:
    static void AppendDistinct(QStringList& names, const QString& name)
    {
        if (!names.contains(name))
            names.append(name);
    }
};

} // namespace Corvanel::Extensions::V2
