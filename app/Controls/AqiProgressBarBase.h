// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Corvanel::Weather::Controls {

// The AQI scale bar's behaviour; AqiProgressBar.qml draws it. Setting `value` (the index, null
// while there is none) recomputes `scaledValue` and the pointer's place, and only a changed value
// does. The strip's shapes come from AqiScale.
class AqiProgressBarBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // The index as a percentage of the scale, not clamped: 600 gives 120.
    Q_PROPERTY(double scaledValue READ scaledValue NOTIFY scaledValueChanged)
    // The pointer's tip across the 308-wide bar, held within the strip.
    Q_PROPERTY(double pointerTip READ pointerTip NOTIFY scaledValueChanged)
    Q_PROPERTY(QStringList cellPaths READ cellPaths CONSTANT)
    Q_PROPERTY(QString outlinePath READ outlinePath CONSTANT)

public:
    explicit AqiProgressBarBase(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant value() const;
    void setValue(const QVariant &value);
    double scaledValue() const { return m_scaledValue; }
    double pointerTip() const;
    QStringList cellPaths() const;
    QString outlinePath() const;

signals:
    void valueChanged();
    void scaledValueChanged();

private:
    std::optional<double> m_value;
    double m_scaledValue = 0.0;
};

} // namespace Corvanel::Weather::Controls
