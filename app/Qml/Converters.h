// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Qml {

// The application's value converters for bindings: texts, numbers, colours and picture
// addresses. QML hands over plain numbers, so each function takes enumerations as their
// numbers and numbers of either kind. A conversion that cannot be made gives undefined, so a
// binding writes its fallback with `??`:
//     text: Converters.temperature(hour.Temperature, prefs.SelectedTemperatureUnit) ?? "--"
// timeOnly, dateOnly and dayOnly take the records' times and dates (wall-clock fields kept in
// UTC, dates as dates) and show their fields in any zone; dateTimeFormat takes a local time.
// The brush converters give the colour of the theme brush; pass Theme.revision as the last
// argument where the colour should follow a change of the theme variant.
class Converters : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Converters(QObject *parent = nullptr) : QObject(parent) {}

    // Texts.
    Q_INVOKABLE QVariant temperature(const QVariant &celsius, const QVariant &unit) const;
    Q_INVOKABLE QVariant timeOnly(const QVariant &dateTime, const QVariant &timeFormatUnit,
                                  const QVariant &isCurrent) const;
    Q_INVOKABLE QVariant dateOnly(const QVariant &date, const QVariant &isCurrent) const;
    Q_INVOKABLE QVariant dayOnly(const QVariant &date, const QVariant &isCurrent) const;
    Q_INVOKABLE QVariant dateTimeFormat(const QVariant &dateTime, const QVariant &pattern = {}) const;
    Q_INVOKABLE QVariant addressLocationToDisplayText(const QVariant &location) const;
    // enumName: the enumeration's own name ("BarometerUnits", "WindowStyleMode"), needed
    // because QML carries its members as numbers.
    Q_INVOKABLE QVariant enumDescription(const QVariant &value, const QString &enumName) const;

    // Numbers and flags.
    Q_INVOKABLE QVariant boolToOpacity(const QVariant &value) const;
    Q_INVOKABLE bool multiValueEnumEquals(const QVariant &first, const QVariant &second) const;

    // Picture addresses (qrc:/...).
    Q_INVOKABLE QVariant compareWithArrow(const QVariant &current, const QVariant &compared) const;
    Q_INVOKABLE QVariant stringToBitmap(const QVariant &resourcePath) const;
    Q_INVOKABLE QVariant weatherStatus(const QVariant &forecastRecord) const;

    // Colours.
    Q_INVOKABLE QVariant upiValueToBrush(const QVariant &upi, int themeRevision = 0) const;
    Q_INVOKABLE QVariant pollenRiskToBrush(const QVariant &risk, int themeRevision = 0) const;
    // A pollutant reading and its level type ("Pm25Level", ...): undefined for a missing reading.
    Q_INVOKABLE QVariant aqiValueToBrush(const QVariant &reading, const QVariant &levelType,
                                         int themeRevision = 0) const;
};

} // namespace Corvanel::Weather::Qml
