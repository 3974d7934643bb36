// SPDX-License-Identifier: MIT
#include "ui/Qml/Element.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

namespace Corvanel::Ui {

namespace {

// Merges an element's layout from two sources: attached properties set on it and the values of its
// style. Each property setter marks its field in m_local, and ApplyStyle fills only unmarked
// fields, so a set property wins whichever source comes first. Both paths write m_layout and emit
// changed only if it differs, and LayoutOf returns a copy of the result. The first six Field
// values index both FieldOf's table and StyleKeys, so all three must keep the same order.
double *FieldOf(ElementLayout &layout, int field)
{
    double *fields[] = {&layout.Width,    &layout.Height,    &layout.MinWidth,
                        &layout.MinHeight, &layout.MaxWidth, &layout.MaxHeight};
    return field < 6 ? fields[field] : nullptr;
}

double FieldValue(ElementLayout layout, int field)
{
    // Works on a copy because FieldOf needs a mutable layout. The field must be 0 to 5: beyond
    // that FieldOf returns null, which is dereferenced here.
    return *FieldOf(layout, field);
}

const char *const StyleKeys[] = {"Width",    "Height",    "MinWidth",           "MinHeight",
                                 "MaxWidth", "MaxHeight", "Margin", "HorizontalAlignment",
                                 "VerticalAlignment"};

Alignment AlignmentOf(int v)
{
    // Out-of-range numbers go to the nearest end: 7 becomes 3 and -1 becomes 0.
    return Alignment(std::clamp(v, 0, 3));
}

bool SameNumber(double a, double b)
{
    // NaN is unequal to itself, so with == alone, setting NaN over NaN would count as a change
    // every time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

void ElementAttached::SetLocal(Field field, double value)
{
    // Marked before the comparison: even a value equal to the current one becomes local, and a
    // later style can't replace it.
    MarkLocal(field);
    double *target = FieldOf(m_layout, int(field));
    if (SameNumber(*target, value))
        return;
    *target = value;
    emit changed();
}

void ElementAttached::setMargin(const QVariant &v)
{
    MarkLocal(Field::Margin);
    const Thickness margin = Thickness::FromVariant(v);
    if (margin == m_layout.Margin)
        return;
    m_layout.Margin = margin;
    emit changed();
}

void ElementAttached::setHorizontalAlignment(int v)
{
    MarkLocal(Field::Horizontal);
    if (AlignmentOf(v) == m_layout.Horizontal)
        return;
    m_layout.Horizontal = AlignmentOf(v);
    emit changed();
}

void ElementAttached::setVerticalAlignment(int v)
{
    MarkLocal(Field::Vertical);
    if (AlignmentOf(v) == m_layout.Vertical)
        return;
    m_layout.Vertical = AlignmentOf(v);
    emit changed();
}

void ElementAttached::SetStyleValues(const QVariantMap &values)
{
    m_style = values;
    ApplyStyle();
}

void ElementAttached::ApplyStyle()
{
    const ElementLayout defaults;
    // Starting from the current layout carries the local fields over untouched.
    ElementLayout next = m_layout;
    for (int field = 0; field < 6; ++field) {
        if (IsLocal(Field(field)))
            continue;
        // A key the style lacks gives an invalid QVariant and so the default, not the previous
        // value; what an earlier style had set doesn't linger.
        const QVariant value = m_style.value(QLatin1String(StyleKeys[field]));
        *FieldOf(next, field) = value.isValid() ? value.toDouble() : FieldValue(defaults, field);
    }
    if (!IsLocal(Field::Margin)) {
        const QVariant value = m_style.value(QLatin1String(StyleKeys[int(Field::Margin)]));
        next.Margin = value.isValid() ? Thickness::FromVariant(value) : defaults.Margin;
    }
    if (!IsLocal(Field::Horizontal)) {
        const QVariant value = m_style.value(QLatin1String(StyleKeys[int(Field::Horizontal)]));
        next.Horizontal = value.isValid() ? AlignmentOf(value.toInt()) : defaults.Horizontal;
    }
    if (!IsLocal(Field::Vertical)) {
        const QVariant value = m_style.value(QLatin1String(StyleKeys[int(Field::Vertical)]));
        next.Vertical = value.isValid() ? AlignmentOf(value.toInt()) : defaults.Vertical;
    }
    bool same = next.Margin == m_layout.Margin && next.Horizontal == m_layout.Horizontal &&
                next.Vertical == m_layout.Vertical;
    for (int field = 0; field < 6 && same; ++field)
        same = SameNumber(FieldValue(next, field), FieldValue(m_layout, field));
    if (same)
        return;
    m_layout = next;
    // One signal covers the whole batch, however many fields changed.
    emit changed();
}

ElementAttached *Element::Of(const QQuickItem *item)
{
    // Passing false only looks the object up, so asking about a plain item doesn't create one.
    return qobject_cast<ElementAttached *>(qmlAttachedPropertiesObject<Element>(item, false));
}

ElementLayout Element::LayoutOf(const QQuickItem *item)
{
    const ElementAttached *attached = Of(item);
    return attached ? attached->Layout() : ElementLayout{};
}

} // namespace Corvanel::Ui
