// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace Corvanel::Weather::Converters {

// Bound values match by their exact type: a double is not an int, a QDate is not a QDateTime.
class ValueCast
{
public:
    ValueCast() = delete;

    template <typename T>
    static bool Is(const QVariant &value)
    {
        return value.metaType() == QMetaType::fromType<T>();
    }

    // A model reaches a binding either as the QObject pointer QML sees or as the shared pointer
    // the C++ side holds; both name the same object.
    template <typename T>
    static T *ObjectAs(const QVariant &value)
    {
        if (Is<std::shared_ptr<T>>(value))
            return value.value<std::shared_ptr<T>>().get();
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return qobject_cast<T *>(value.value<QObject *>());
        return nullptr;
    }
};

} // namespace Corvanel::Weather::Converters
