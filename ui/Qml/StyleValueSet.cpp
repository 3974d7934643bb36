// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleValueSet.h"

#include "ui/Resources/Brush.h"
#include "ui/Resources/Thickness.h"

namespace Corvanel::Ui {

// Holds a map of style values by property name and converts an entry to the type a QML property
// wants each time it is read. SetValues swaps the whole map and announces it with one Changed
// signal for all properties. The effect is the exception: it is kept as an object of its own,
// which is updated along with the map.
StyleValueSet::StyleValueSet(QObject *parent) : QObject(parent)
{
}

void StyleValueSet::SetValues(QVariantMap values)
{
    // Setting equal values causes no signal, so bindings are not re-evaluated for nothing.
    if (values == m_values)
        return;
    m_values = std::move(values);
    // The effect object keeps its identity while the style gives one, as a brush does.
    const QVariant effect = m_values.value(QStringLiteral("Effect"));
    if (effect.metaType() == QMetaType::fromType<DropShadowEffect>()) {
        if (!m_effect)
            m_effect = new ShadowEffect(this);
        m_effect->SetValue(effect.value<DropShadowEffect>());
    } else if (m_effect) {
        // Deleted later because QML may still hold the pointer until Changed makes its bindings
        // read again.
        m_effect->deleteLater();
        m_effect = nullptr;
    }
    // Comes last, so that bindings find the map and the effect already in step.
    emit Changed();
}

QColor StyleValueSet::ColorValue(const QString &name) const
{
    const QVariant value = m_values.value(name);
    // A colour may be stored as a shared brush or as a plain QColor; other types, and a missing
    // entry, give transparent.
    if (auto *brush = qobject_cast<Brush *>(value.value<QObject *>()))
        return brush->color();
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    return QColor(Qt::transparent);
}

double StyleValueSet::NumberValue(const QString &name) const
{
    return m_values.value(name).toDouble();
}

int StyleValueSet::IntegerValue(const QString &name) const
{
    return m_values.value(name).toInt();
}

QList<double> StyleValueSet::ThicknessValue(const QString &name) const
{
    const Thickness t = Thickness::FromVariant(m_values.value(name));
    return {t.Left, t.Top, t.Right, t.Bottom};
}

QList<double> StyleValueSet::NumbersValue(const QString &name) const
{
    QList<double> numbers;
    // An entry that is not a number becomes 0 and keeps its place in the list.
    for (const QVariant &number : m_values.value(name).toList())
        numbers.append(number.toDouble());
    return numbers;
}

QString StyleValueSet::TextValue(const QString &name) const
{
    return m_values.value(name).toString();
}

bool StyleValueSet::FlagValue(const QString &name) const
{
    return m_values.value(name).toBool();
}

// The name is there only to fit the macro's reader call.
ShadowEffect *StyleValueSet::EffectValue(const QString &) const
{
    return m_effect;
}

} // namespace Corvanel::Ui
