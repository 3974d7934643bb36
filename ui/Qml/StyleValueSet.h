// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/ShadowEffect.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One style property, typed for QML: `Name` (a neutral value when nothing sets it: transparent,
// 0, "", false, an empty list, a zero thickness, null) and `HasName`, so that a fallback of the
// layout or of a lower source wins only where the style sets nothing:
//     color: state.values.HasBackground ? state.values.Background : root.background
#define TAVELO_STYLE_VALUE(Type, Name, Read)                                                         \
    Q_PROPERTY(Type Name READ Name NOTIFY Changed FINAL)                                            \
    Q_PROPERTY(bool Has##Name READ Has##Name NOTIFY Changed FINAL)                                  \
public:                                                                                             \
    Type Name() const { return Read(QStringLiteral(#Name)); }                                       \
    bool Has##Name() const { return m_values.contains(QStringLiteral(#Name)); }                     \
                                                                                                    \
private:

namespace Corvanel::Ui {

// The values that styles (or a control theme) give one kind of element, each under the
// toolkit's property name, dynamic resources resolved against the actual theme variant. One
// object serves every element with the same type, classes and state, and its values change in
// place when the variant does, as a shared brush is recoloured.
class StyleValueSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Style values come from StyledElement, StyleValues and ControlThemeValues.")

    TAVELO_STYLE_VALUE(QColor, Background, ColorValue)
    TAVELO_STYLE_VALUE(QColor, Foreground, ColorValue)
    TAVELO_STYLE_VALUE(QColor, BorderBrush, ColorValue)
    TAVELO_STYLE_VALUE(QColor, Fill, ColorValue)
    TAVELO_STYLE_VALUE(QColor, Stroke, ColorValue)
    TAVELO_STYLE_VALUE(QColor, CaretBrush, ColorValue)
    TAVELO_STYLE_VALUE(QColor, SelectionBrush, ColorValue)
    TAVELO_STYLE_VALUE(QColor, RingFill, ColorValue)
    TAVELO_STYLE_VALUE(QColor, GlyphStroke, ColorValue)

    TAVELO_STYLE_VALUE(double, FontSize, NumberValue)
    TAVELO_STYLE_VALUE(double, CornerRadius, NumberValue)
    TAVELO_STYLE_VALUE(double, StrokeThickness, NumberValue)
    TAVELO_STYLE_VALUE(double, RadiusX, NumberValue)
    TAVELO_STYLE_VALUE(double, RadiusY, NumberValue)
    TAVELO_STYLE_VALUE(double, Spacing, NumberValue)
    TAVELO_STYLE_VALUE(double, Opacity, NumberValue)
    TAVELO_STYLE_VALUE(double, Width, NumberValue)
    TAVELO_STYLE_VALUE(double, Height, NumberValue)
    TAVELO_STYLE_VALUE(double, MinWidth, NumberValue)
    TAVELO_STYLE_VALUE(double, MinHeight, NumberValue)
    TAVELO_STYLE_VALUE(double, MaxWidth, NumberValue)
    TAVELO_STYLE_VALUE(double, MaxHeight, NumberValue)
    TAVELO_STYLE_VALUE(double, RingThickness, NumberValue)

    TAVELO_STYLE_VALUE(int, FontWeight, IntegerValue)
    TAVELO_STYLE_VALUE(int, Orientation, IntegerValue)
    TAVELO_STYLE_VALUE(int, HorizontalAlignment, IntegerValue)
    TAVELO_STYLE_VALUE(int, VerticalAlignment, IntegerValue)
    TAVELO_STYLE_VALUE(int, HorizontalContentAlignment, IntegerValue)
    TAVELO_STYLE_VALUE(int, VerticalContentAlignment, IntegerValue)

    // [left, top, right, bottom]; a uniform number is spread over the four.
    TAVELO_STYLE_VALUE(QList<double>, Padding, ThicknessValue)
    TAVELO_STYLE_VALUE(QList<double>, BorderThickness, ThicknessValue)
    TAVELO_STYLE_VALUE(QList<double>, Margin, ThicknessValue)
    TAVELO_STYLE_VALUE(QList<double>, StrokeDashArray, NumbersValue)

    TAVELO_STYLE_VALUE(QString, FontFamily, TextValue)
    TAVELO_STYLE_VALUE(QString, BoxShadow, TextValue)
    TAVELO_STYLE_VALUE(QString, RenderTransform, TextValue)
    TAVELO_STYLE_VALUE(QString, Transitions, TextValue)
    TAVELO_STYLE_VALUE(QString, Cursor, TextValue)
    TAVELO_STYLE_VALUE(QString, Template, TextValue)

    TAVELO_STYLE_VALUE(bool, IsVisible, FlagValue)
    TAVELO_STYLE_VALUE(bool, UseLayoutRounding, FlagValue)

    TAVELO_STYLE_VALUE(Corvanel::Ui::ShadowEffect *, Effect, EffectValue)

public:
    explicit StyleValueSet(QObject *parent = nullptr);

    // By property name, each value in the form ThemeContext::ForQml gives it.
    const QVariantMap &Values() const { return m_values; }
    void SetValues(QVariantMap values);

signals:
    void Changed();

private:
    QColor ColorValue(const QString &name) const;
    double NumberValue(const QString &name) const;
    int IntegerValue(const QString &name) const;
    QList<double> ThicknessValue(const QString &name) const;
    QList<double> NumbersValue(const QString &name) const;
    QString TextValue(const QString &name) const;
    bool FlagValue(const QString &name) const;
    ShadowEffect *EffectValue(const QString &name) const;

    QVariantMap m_values;
    ShadowEffect *m_effect = nullptr;
};

} // namespace Corvanel::Ui
