// SPDX-License-Identifier: MIT
#pragma once

#include "app/Markup/BindableProperty.h"

#include <QMetaObject>
#include <QMetaType>

#include <cstddef>
#include <span>

namespace Corvanel::Weather::Markup {

// One row of the registry: the declaring class, the property's name and, for an optional
// property, its underlying and optional types (the meta-object sees it as QVariant); for a list
// of records, its list type and how a list becomes a list model (the meta-object sees the model);
// for a value the meta-object holds untyped (QVariant), its declared type.
struct BindablePropertyRow
{
    const QMetaObject *Type;
    const char *Name;
    QMetaType OptionalOf;
    QMetaType OptionalType;
    QMetaType DeclaredType = {};
    BindableProperty::ListMaker MakeList = nullptr;
};

// Every plain property that a layout binds, one fixed slot per row. A slot's entry is built on
// its first request, from the declaring class's meta-object, and then kept for the whole run;
// threads that ask at once all get the one entry that was stored first.
class BindablePropertyRegistry
{
public:
    static std::span<const BindablePropertyRow> Rows();

    // The entry of a slot (an index into Rows()). Throws std::out_of_range for an index past
    // the table and std::logic_error when the class does not declare the row's property.
    static const BindableProperty &Describe(std::size_t slot);

    // The slot of the property that `type` itself declares under `name`; -1 when none.
    static std::ptrdiff_t SlotOf(const QMetaObject &type, const char *name);
};

} // namespace Corvanel::Weather::Markup
