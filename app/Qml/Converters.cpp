// SPDX-License-Identifier: MIT
#include "app/Qml/Converters.h"

#include "app/Converters/AddressLocationModelToDisplayTextConverter.h"
#include "app/Converters/AqiValueToBrushConverter.h"
#include "app/Converters/BoolToOpacityConverter.h"
#include "app/Converters/CompareWithArrowConverter.h"
#include "app/Converters/ConverterResult.h"
#include "app/Converters/DateOnlyConverter.h"
#include "app/Converters/DateTimeFormatConverter.h"
#include "app/Converters/DayOnlyConverter.h"
#include "app/Converters/EnumDescriptionConverter.h"
#include "app/Converters/MultiValueEnumEqualsConverter.h"
#include "app/Converters/PollenRiskToBrushConverter.h"
#include "app/Converters/TemperatureConverter.h"
#include "app/Converters/TimeOnlyConverter.h"
#include "app/Converters/UpiValueToBrushConverter.h"
#include "app/Converters/ValueCast.h"
#include "app/Converters/WeatherStatusConverter.h"
#include "app/Models/WindowStyleMode.h"
#include "weather/Models/Implementation/Base/BaseForecastPoint.h"
#include "weather/Models/Implementation/Units.h"

#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <functional>
#include <map>

namespace Corvanel::Weather::Qml {

namespace {

namespace Conv = Corvanel::Weather::Converters;
namespace Units = Corvanel::Weather::Models::Implementation;

// Goes by the stored type, not by whether the value could be converted: a bool, the text "12" or
// an undefined value is no number here, so AsDouble and the AsEnum functions hand it on as it
// came.
bool IsNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// QML gives whole numbers as int; the converters take doubles.
QVariant AsDouble(const QVariant &value)
{
    // Converting everything would turn an undefined value into 0.0, a reading like any other. Only
    // true numbers change, such as int 21 to 21.0, and the converter still sees that a value is
    // missing.
    return IsNumber(value) ? QVariant(value.toDouble()) : value;
}

// QML gives an enumeration member as its number.
template <typename E>
QVariant AsEnum(const QVariant &value)
{
    // The cast does not check that the number names a member of E. A value that already holds an E
    // is not a number to IsNumber and passes through unchanged.
    if (IsNumber(value))
        return QVariant::fromValue(static_cast<E>(value.toInt()));
    return value;
}

// The records keep the service's wall-clock time in Qt::UTC fields, and a date as a QDate. QML
// hands both over as JavaScript dates (a QDate as midnight UTC), which come back as the same
// instant in local time; in UTC they have their fields again, whatever the machine's zone.
QVariant AsRecordDateTime(const QVariant &value)
{
    // For a record's 14:00 on a machine at UTC+2, QML hands back 16:00 local time, and toUTC()
    // makes it 14:00 again.
    if (Conv::ValueCast::Is<QDateTime>(value))
        return QVariant(value.toDateTime().toUTC());
    return value;
}

QVariant AsRecordDate(const QVariant &value)
{
    // The shift to UTC must come before date(). At UTC-5 a record's 5 March arrives as 4 March
    // 19:00, and its local date would be a day early.
    if (Conv::ValueCast::Is<QDateTime>(value))
        return QVariant(value.toDateTime().toUTC().date());
    return value;
}

// Folds an error and an unset result into one invalid QVariant, which QML sees as undefined.
QVariant ValueOf(const Conv::ConverterResult &result)
{
    if (result.IsError() || result.IsUnset())
        return {};
    return result.Value();
}

// Turns a path into a qrc:/ address, or into undefined when no such resource exists, so a binding
// can fall back instead of loading a missing picture.
QVariant ResourceUrl(const QString &path)
{
    // Cleaning comes first so that inner steps are resolved before the test below: "a/../b.png"
    // becomes "b.png", while "a/../../b.png" becomes "../b.png" and is refused.
    QString clean = QDir::cleanPath(path);
    while (clean.startsWith(u'/'))
        clean.remove(0, 1);
    // Only built-in resources are addressed; no path climbs out of them.
    if (clean.isEmpty() || clean.startsWith(QLatin1String("..")) || clean.contains(u':'))
        return {};
    // The same resource has two spellings: QFile wants ":/", a QML url wants "qrc:/".
    if (!QFile::exists(QStringLiteral(":/") + clean))
        return {};
    return QUrl(QStringLiteral("qrc:/") + clean);
}

// Accepts a brush in two forms, a QBrush value or a pointer to an object with a "color" property.
// A null pointer or any other value gives undefined.
QVariant ColorOf(const Conv::ConverterResult &result)
{
    const QVariant value = ValueOf(result);
    if (value.metaType() == QMetaType::fromType<QBrush>())
        return value.value<QBrush>().color();
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (const QObject *brush = value.value<QObject *>())
            return brush->property("color");
    }
    return {};
}

using EnumMaker = std::function<QVariant(const QVariant &)>;

// Built on the first call and shared afterwards. The keys are what enumDescription receives as
// enumName and must match it exactly, including case.
const std::map<QString, EnumMaker> &EnumMakers()
{
    static const std::map<QString, EnumMaker> makers{
        {QStringLiteral("BarometerUnits"), AsEnum<Units::BarometerUnits>},
        {QStringLiteral("DistanceUnits"), AsEnum<Units::DistanceUnits>},
        {QStringLiteral("SoilMoistureUnits"), AsEnum<Units::SoilMoistureUnits>},
        {QStringLiteral("TemperatureUnits"), AsEnum<Units::TemperatureUnits>},
        {QStringLiteral("ThemeSelections"), AsEnum<Units::ThemeSelections>},
        {QStringLiteral("TimeFormatUnits"), AsEnum<Units::TimeFormatUnits>},
        {QStringLiteral("WindSpeedUnits"), AsEnum<Units::WindSpeedUnits>},
        {QStringLiteral("WindowStyleMode"), AsEnum<Models::WindowStyleMode>},
    };
    return makers;
}

} // namespace

QVariant Converters::temperature(const QVariant &celsius, const QVariant &unit) const
{
    return ValueOf(Conv::TemperatureConverter::Convert(
        {AsDouble(celsius), AsEnum<Units::TemperatureUnits>(unit)}));
}

QVariant Converters::timeOnly(const QVariant &dateTime, const QVariant &timeFormatUnit,
                              const QVariant &isCurrent) const
{
    return ValueOf(Conv::TimeOnlyConverter::Convert(
        {AsRecordDateTime(dateTime), AsEnum<Units::TimeFormatUnits>(timeFormatUnit), isCurrent}));
}

QVariant Converters::dateOnly(const QVariant &date, const QVariant &isCurrent) const
{
    return ValueOf(Conv::DateOnlyConverter::Convert({AsRecordDate(date), isCurrent}));
}

QVariant Converters::dayOnly(const QVariant &date, const QVariant &isCurrent) const
{
    return ValueOf(Conv::DayOnlyConverter::Convert({AsRecordDate(date), isCurrent}));
}

QVariant Converters::dateTimeFormat(const QVariant &dateTime, const QVariant &pattern) const
{
    // Unlike timeOnly, the time is passed on without a shift to UTC, which would alter the local
    // time expected here.
    return ValueOf(Conv::DateTimeFormatConverter::Convert(dateTime, pattern));
}

QVariant Converters::addressLocationToDisplayText(const QVariant &location) const
{
    return ValueOf(Conv::AddressLocationModelToDisplayTextConverter::Convert(location));
}

QVariant Converters::enumDescription(const QVariant &value, const QString &enumName) const
{
    // With "WindowStyleMode", the number 2 becomes WindowStyleMode::Mica before the converter sees
    // it. A name not in the map leaves the value as it came.
    const auto found = EnumMakers().find(enumName);
    return ValueOf(Conv::EnumDescriptionConverter::Convert(
        found != EnumMakers().end() ? found->second(value) : value));
}

QVariant Converters::boolToOpacity(const QVariant &value) const
{
    return ValueOf(Conv::BoolToOpacityConverter::Convert(value));
}

bool Converters::multiValueEnumEquals(const QVariant &first, const QVariant &second) const
{
    // Both sides become doubles, so an int 1 and a double 1.0 reach the comparison as the same
    // type. A comparison without a result counts as false.
    return ValueOf(Conv::MultiValueEnumEqualsConverter::Convert({AsDouble(first), AsDouble(second)})).toBool();
}

QVariant Converters::compareWithArrow(const QVariant &current, const QVariant &compared) const
{
    // A failed comparison becomes an empty string here, which ResourceUrl answers with undefined.
    return ResourceUrl(
        ValueOf(Conv::CompareWithArrowConverter::Convert({AsDouble(current), AsDouble(compared)})).toString());
}

QVariant Converters::stringToBitmap(const QVariant &resourcePath) const
{
    if (!Conv::ValueCast::Is<QString>(resourcePath))
        return {};
    QString path = resourcePath.toString();
    const QLatin1String assetScheme("avares://Corvanel.Weather/");
    if (path.startsWith(assetScheme))
        path = path.mid(assetScheme.size());
    return ResourceUrl(path);
}

QVariant Converters::weatherStatus(const QVariant &forecastRecord) const
{
    // Needs the record object itself, because the picture's name depends on both its weather code
    // and whether it is daytime. A value that yields no such record gives undefined.
    const auto *record = Conv::ValueCast::ObjectAs<Models::Implementation::Base::BaseForecastPoint>(forecastRecord);
    if (record == nullptr)
        return {};
    return ResourceUrl(QStringLiteral("Resources/Weather_images/%1.png")
                           .arg(Conv::WeatherStatusConverter::ImageName(record->WeatherCode(), record->IsDayTime())));
}

// The unnamed int takes no part in the result. Reading Theme.revision for it makes the binding
// depend on that property, so QML calls again when it changes.
QVariant Converters::upiValueToBrush(const QVariant &upi, int) const
{
    return ColorOf(Conv::UpiValueToBrushConverter::Convert(upi));
}

QVariant Converters::pollenRiskToBrush(const QVariant &risk, int) const
{
    return ColorOf(Conv::PollenRiskToBrushConverter::Convert(risk));
}

QVariant Converters::aqiValueToBrush(const QVariant &reading, const QVariant &levelType, int) const
{
    // Only the reading is made a double; the level type stays the text that QML passed.
    return ColorOf(Conv::AqiValueToBrushConverter::Convert({AsDouble(reading), levelType}));
}

} // namespace Corvanel::Weather::Qml
