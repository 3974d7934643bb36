// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Corvanel::Ui {

// A setter value that names a resource looked up against the actual theme variant every
// time it is applied, and again when the variant changes. While no resource has the key the
// property keeps the value it would have without this setter: the resolver puts that value
// (possibly itself such a reference) in Fallback.
struct DynamicResourceRef
{
    QString Key;
    QVariant Fallback;
    friend bool operator==(const DynamicResourceRef &, const DynamicResourceRef &) = default;
};

struct DropShadowEffect
{
    double BlurRadius = 0;
    QColor Color;
    double OffsetX = 0;
    double OffsetY = 0;
    double Opacity = 1;
    friend bool operator==(const DropShadowEffect &, const DropShadowEffect &) = default;
};

// One alternative of a selector: a control type, then classes, pseudo-classes and, after
// " /template/ ", the type of a part inside the matched control's template.
struct StyleSelector
{
    QString Type;
    QStringList Classes;
    QStringList PseudoClasses;
    QString TemplatePart;

    // Styles with a class or pseudo-class outrank styles that name only a type.
    bool IsTriggered() const { return !Classes.isEmpty() || !PseudoClasses.isEmpty(); }
};

struct StyleSetter
{
    QString Property;
    QVariant Value;
};

struct Style
{
    QList<StyleSelector> Selectors; // alternatives
    QList<StyleSetter> Setters;
};

using StyleSheet = QList<Style>;

} // namespace Corvanel::Ui

Q_DECLARE_METATYPE(Corvanel::Ui::DynamicResourceRef)
Q_DECLARE_METATYPE(Corvanel::Ui::DropShadowEffect)
