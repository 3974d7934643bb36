// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Corvanel::Weather::Controls {

// One pollutant reading's behaviour; AqiPollutantIndicator.qml draws its title, value text and
// category dot. A changed `pollutantValue` or `valueFormat` recomputes `formattedValue`, which
// stays null (an empty text) until the first of them changes; `levelType` only colours the dot.
class AqiPollutantIndicatorBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The concentration, null while there is none.
    Q_PROPERTY(QVariant pollutantValue READ pollutantValue WRITE setPollutantValue NOTIFY pollutantValueChanged)
    // "Pm25Level", "Pm10Level", "NO2Level", "OzoneLevel", "SO2Level" or "COLevel".
    Q_PROPERTY(QString levelType READ levelType WRITE setLevelType NOTIFY levelTypeChanged)
    // A standard numeric format ("n1", "n0"); null means "n1".
    Q_PROPERTY(QString valueFormat READ valueFormat WRITE setValueFormat NOTIFY valueFormatChanged)
    Q_PROPERTY(QString formattedValue READ formattedValue NOTIFY formattedValueChanged)

public:
    explicit AqiPollutantIndicatorBase(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant pollutantValue() const;
    void setPollutantValue(const QVariant &value);
    QString levelType() const { return m_levelType; }
    void setLevelType(const QString &levelType);
    QString valueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString &format);
    QString formattedValue() const { return m_formattedValue; }

    Q_INVOKABLE void updateFormattedValue();

signals:
    void pollutantValueChanged();
    void levelTypeChanged();
    void valueFormatChanged();
    void formattedValueChanged();

private:
    std::optional<double> m_pollutantValue;
    QString m_levelType;
    QString m_valueFormat;
    QString m_formattedValue;
};

} // namespace Corvanel::Weather::Controls
