// SPDX-License-Identifier: MIT
#include "app/Converters/AddressLocationModelToDisplayTextConverter.h"
#include "app/Converters/BoolToOpacityConverter.h"
#include "app/Converters/CompareWithArrowConverter.h"
#include "app/Converters/DateOnlyConverter.h"
#include "app/Converters/DateTimeFormatConverter.h"
#include "app/Converters/DayOnlyConverter.h"
#include "app/Converters/EnumDescriptionConverter.h"
#include "app/Converters/MultiValueEnumEqualsConverter.h"
#include "app/Converters/NotSupportedException.h"
#include "app/Converters/StringToBitmapConverter.h"
#include "app/Converters/TemperatureConverter.h"
#include "app/Converters/TimeOnlyConverter.h"
#include "app/Converters/WeatherStatusConverter.h"
#include "app/Models/WindowStyleMode.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Corvanel::Weather::Converters;
using namespace Corvanel::Weather::Models::Implementation;
using Geocoding::AddressLocationModel;

// Exercises the small display converters one by one, feeding them QVariant inputs as a binding
// would and reading the ConverterResult they return. A result can be a value, a null value, unset
// or a binding error, and much of what is tested is which of these a wrong input produces. TextOf
// and IsCastError read the results for most tests. Tests whose output depends on the default
// locale use the ConverterCulture fixture, which sets it and puts it back. The last test walks a
// range of weather codes to prove that their images load.
constexpr const char *CastError = "Specified cast is not valid.";

// A null value also reads as empty text here, so tests that care about the difference check isNull
// on the value instead.
QString TextOf(const ConverterResult &result)
{
    EXPECT_FALSE(result.IsError());
    return result.Value().toString();
}

// The order of the conditions matters: Error() is dereferenced only after IsError() has confirmed
// that there is one.
bool IsCastError(const ConverterResult &result)
{
    return result.IsError() && result.Error()->Kind == BindingErrorKind::InvalidCast &&
           result.Error()->Message == QLatin1String(CastError);
}

// The default locale is global to the process. Each test starts from en_US and may switch it
// midway, because TearDown restores the C locale even after a fatal assertion.
class ConverterCulture : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST(AddressLocationModelToDisplayTextConverterTests, JoinsThePresentPartsWithoutCounty)
{
    // The model is passed once as a shared pointer and, further down, once as a plain QObject
    // pointer; the converter must recognise both forms.
    auto full = std::make_shared<AddressLocationModel>();
    full->SetCity("Springfield");
    // Set only to prove that it is left out of the expected text.
    full->SetCounty("Sangamon");
    full->SetState("IL");
    full->SetZip("62701");
    full->SetCountry("USA");
    full->SetLatitude("39.78");
    full->SetLongitude("-89.65");
    EXPECT_EQ(TextOf(AddressLocationModelToDisplayTextConverter::Convert(QVariant::fromValue(full))),
              "Springfield, IL, 62701, USA [39.78, -89.65]");

    // With no address parts there must be no leading separator or space before the bracketed
    // coordinates.
    AddressLocationModel coordinatesOnly;
    coordinatesOnly.SetLatitude("39.78");
    coordinatesOnly.SetLongitude("-89.65");
    EXPECT_EQ(TextOf(AddressLocationModelToDisplayTextConverter::Convert(
                  QVariant::fromValue(static_cast<QObject *>(&coordinatesOnly)))),
              "[39.78, -89.65]");

    EXPECT_TRUE(AddressLocationModelToDisplayTextConverter::Convert(QVariant("x")).Value().isNull());
    EXPECT_TRUE(AddressLocationModelToDisplayTextConverter::Convert({}).Value().isNull());
}

TEST(BoolToOpacityConverterTests, OnlyARealTrueIsOpaque)
{
    // The text "true" and the number 1 would both become true through QVariant's own conversion,
    // so these cases require the converter to check the stored type first.
    struct Case { QVariant In; double Out; } cases[] = {
        {QVariant(true), 1.0}, {QVariant(false), 0.0}, {QVariant(), 0.0},
        {QVariant(QStringLiteral("true")), 0.0}, {QVariant(1), 0.0}};
    for (const auto &c : cases)
        EXPECT_EQ(BoolToOpacityConverter::Convert(c.In).Value().toDouble(), c.Out) << c.In.toString().toStdString();
    EXPECT_THROW(BoolToOpacityConverter::ConvertBack(), NotSupportedException);
}

TEST(CompareWithArrowConverterTests, ArrowFollowsTheComparedValue)
{
    // The arrow tells where the second value lies relative to the first: 5 then 3 points down, 3
    // then 5 points up. NaN is neither greater nor less than 4, so it counts as equal. Fewer than
    // two values give empty text.
    struct Case { QVariantList In; const char *Out; } cases[] = {
        {{5.0, 3.0}, "/Resources/arrow-down.svg"},
        {{3.0, 5.0}, "/Resources/arrow-up.svg"},
        {{4.0, 4.0}, "/Resources/equal.svg"},
        {{qQNaN(), 4.0}, "/Resources/equal.svg"},
        {{4.0}, ""},
        {{}, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(TextOf(CompareWithArrowConverter::Convert(c.In)), c.Out);
    // An int is not accepted as a double, although its value could be converted.
    EXPECT_TRUE(IsCastError(CompareWithArrowConverter::Convert({5, 3.0})));
    EXPECT_TRUE(IsCastError(CompareWithArrowConverter::Convert({QVariant(), 3.0})));
    // This converter reports the unsupported direction as an error result, whereas
    // BoolToOpacityConverter throws NotSupportedException.
    const auto back = CompareWithArrowConverter::ConvertBack();
    ASSERT_TRUE(back.IsError());
    EXPECT_EQ(back.Error()->Message, "Specified method is not supported.");
}

TEST_F(ConverterCulture, DateAndDayConvertersShowTodayOrTheCultureForm)
{
    const QDate date(2024, 5, 1); // a Wednesday
    // A true flag replaces the date with "Today", whatever the date is.
    EXPECT_EQ(TextOf(DateOnlyConverter::Convert({date, true})), "Today");
    EXPECT_EQ(TextOf(DateOnlyConverter::Convert({date, false})), "05/01");
    EXPECT_EQ(TextOf(DayOnlyConverter::Convert({date, true})), "Today");
    EXPECT_EQ(TextOf(DayOnlyConverter::Convert({date, false})), "Wed");
    // A wrong number of values gives a null value, while the right number with a wrong type gives
    // a cast error. That is why a QDateTime in place of a QDate, and the int 0 in place of a bool,
    // fail below.
    EXPECT_TRUE(DateOnlyConverter::Convert({date}).Value().isNull());
    EXPECT_TRUE(DayOnlyConverter::Convert({date, false, 1}).Value().isNull());
    EXPECT_TRUE(IsCastError(DateOnlyConverter::Convert({QDateTime(date, QTime(0, 0)), false})));
    EXPECT_TRUE(IsCastError(DayOnlyConverter::Convert({date, 0})));

    // Switching the locale changes the separator from slash to point and the day name to German,
    // but month still comes before day: 05.01 is the first of May.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(TextOf(DateOnlyConverter::Convert({date, false})), "05.01");
    EXPECT_EQ(TextOf(DayOnlyConverter::Convert({date, false})), "Mi.");
}

TEST_F(ConverterCulture, DateTimeFormatUsesTheInvariantCulture)
{
    // A German default is set on purpose: slashes and "PM" in the results show that it is ignored.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QDateTime at(QDate(2024, 5, 1), QTime(15, 7, 9));
    EXPECT_EQ(TextOf(DateTimeFormatConverter::Convert(at, QStringLiteral("MM/dd/yyyy"))), "05/01/2024");
    EXPECT_EQ(TextOf(DateTimeFormatConverter::Convert(at, QStringLiteral("hh:mm tt"))), "03:07 PM");
    // A parameter that is not text, or is empty, falls back to the full date and time form instead
    // of failing.
    EXPECT_EQ(TextOf(DateTimeFormatConverter::Convert(at, 42)), "05/01/2024 15:07:09");
    EXPECT_EQ(TextOf(DateTimeFormatConverter::Convert(at, QStringLiteral(""))), "05/01/2024 15:07:09");
    // A QDate alone is refused, the reverse of DateOnlyConverter, which refuses a QDateTime.
    EXPECT_TRUE(IsCastError(DateTimeFormatConverter::Convert(QDate(2024, 5, 1))));
}

TEST(TimeOnlyConverterTests, NowOrTheChosenClock)
{
    const QDateTime at(QDate(2024, 5, 1), QTime(15, 0));
    // The values are the time, the clock unit and a flag for the current hour. The 12-hour form
    // drops the minutes, so 15:00 becomes "3 PM", and a true flag overrides both forms.
    EXPECT_EQ(TextOf(TimeOnlyConverter::Convert({at, QVariant::fromValue(TimeFormatUnits::TwentyFourHr), false})), "15:00");
    EXPECT_EQ(TextOf(TimeOnlyConverter::Convert({at, QVariant::fromValue(TimeFormatUnits::TwelveHr), false})), "3 PM");
    EXPECT_EQ(TextOf(TimeOnlyConverter::Convert({at, QVariant::fromValue(TimeFormatUnits::TwelveHr), true})), "Now");
    EXPECT_TRUE(TimeOnlyConverter::Convert({at, true}).Value().isNull());
    // The unit must hold the enum type itself; a plain int is a cast error.
    EXPECT_TRUE(IsCastError(TimeOnlyConverter::Convert({at, 0, false})));
}

TEST_F(ConverterCulture, TemperatureNeedsADoubleAndAUnit)
{
    // The input is in Celsius and the unit chooses the display: 21.6 rounds to 22, and 0 in
    // Fahrenheit becomes 32. The unit letter is not shown.
    EXPECT_EQ(TextOf(TemperatureConverter::Convert({21.6, QVariant::fromValue(TemperatureUnits::Celsius)})), "22\u00B0");
    EXPECT_EQ(TextOf(TemperatureConverter::Convert({0.0, QVariant::fromValue(TemperatureUnits::Fahrenheit)})), "32\u00B0");
    // Wrong types give a null value here, not the cast error that the date and time converters
    // return.
    EXPECT_TRUE(TemperatureConverter::Convert({21, QVariant::fromValue(TemperatureUnits::Celsius)}).Value().isNull());
    EXPECT_TRUE(TemperatureConverter::Convert({21.0, 1}).Value().isNull());
    EXPECT_TRUE(TemperatureConverter::Convert({21.0}).Value().isNull());
}

TEST(EnumDescriptionConverterTests, DescriptionsNamesAndPlainValues)
{
    // Asked twice, so that a repeated conversion of the same value must return the same
    // description.
    EXPECT_EQ(TextOf(EnumDescriptionConverter::Convert(QVariant::fromValue(WindSpeedUnits::KmHr))), "km/h");
    EXPECT_EQ(TextOf(EnumDescriptionConverter::Convert(QVariant::fromValue(WindSpeedUnits::KmHr))), "km/h");
    EXPECT_EQ(TextOf(EnumDescriptionConverter::Convert(QVariant::fromValue(TemperatureUnits::Celsius))), "\u00B0C");
    // The window style list of the preferences page goes through the same converter.
    EXPECT_EQ(TextOf(EnumDescriptionConverter::Convert(QVariant::fromValue(Corvanel::Weather::Models::WindowStyleMode::Acrylic))),
              "Acrylic");
    // A value that is not an enum passes through as its ordinary text.
    EXPECT_EQ(TextOf(EnumDescriptionConverter::Convert(QVariant(12))), "12");
    EXPECT_TRUE(EnumDescriptionConverter::Convert({}).Value().isNull());
}

TEST(MultiValueEnumEqualsConverterTests, SameTypeAndValue)
{
    // Equality needs the same enum type as well as the same number, so neither an int 1 nor
    // another enum's value 1 may match.
    const auto metric = QVariant::fromValue(DistanceUnits::Metric);
    struct Case { QVariantList In; bool Out; } cases[] = {
        {{metric, QVariant::fromValue(DistanceUnits::Metric)}, true},
        {{metric, QVariant::fromValue(DistanceUnits::Imperial)}, false},
        {{metric, QVariant::fromValue(TimeFormatUnits::TwentyFourHr)}, false}, // both 1
        {{metric, 1}, false},
        {{metric, QVariant()}, false},
        {{metric}, false}};
    for (const auto &c : cases)
        EXPECT_EQ(MultiValueEnumEqualsConverter::Convert(c.In).Value().toBool(), c.Out);
}

TEST(StringToBitmapConverterTests, NullForAnythingButALoadableText)
{
    // Empty text, a non-text value and an image that does not exist all give null without an
    // error, as does a target type of int in the last case.
    EXPECT_TRUE(StringToBitmapConverter::Convert(QVariant(QStringLiteral(""))).Value().isNull());
    EXPECT_TRUE(StringToBitmapConverter::Convert(QVariant(5)).Value().isNull());
    EXPECT_TRUE(StringToBitmapConverter::Convert(QVariant(QStringLiteral("Resources/none.png"))).Value().isNull());
    EXPECT_TRUE(StringToBitmapConverter::Convert(QVariant(QStringLiteral("Resources/x.png")),
                                                 QMetaType::fromType<int>()).Value().isNull());
}

TEST(WeatherStatusConverterTests, CodeTable)
{
    // The day flag picks between variants, as for code 0. A code outside the table, such as 4, and
    // a missing code share the same NA image.
    struct Case { std::optional<int> Code; bool Day; const char *Name; } cases[] = {
        {0, true, "01_sunny_color"}, {0, false, "02_moon_stars_color"},
        {2, false, "36_partly_cloudy_night_color"}, {3, true, "04_sun_cloudy_color"},
        {33, false, "39_sandstorm_color"}, {57, true, "44_freezing_rain_color"},
        {80, true, "09_light_rain_color"}, {85, true, "18_moderate_snow_color"},
        {99, false, "16_hail_color"}, {4, true, "28_NA_color"}, {std::nullopt, true, "28_NA_color"}};
    // The -1 only labels a missing code in the failure message.
    for (const auto &c : cases)
        EXPECT_EQ(WeatherStatusConverter::ImageName(c.Code, c.Day), c.Name) << c.Code.value_or(-1);
}

TEST(WeatherStatusConverterTests, UnsetForNothingAndCastErrorForOtherValues)
{
    // No value at all is unset, which differs from both a null value and an error. The int 3 is a
    // cast error even though it is a known code, because the converter expects a forecast point
    // and not a bare code.
    EXPECT_TRUE(WeatherStatusConverter::Convert({}).IsUnset());
    EXPECT_TRUE(IsCastError(WeatherStatusConverter::Convert(QVariant(3))));
    auto other = std::make_shared<AddressLocationModel>();
    EXPECT_TRUE(IsCastError(WeatherStatusConverter::Convert(QVariant::fromValue(other))));
}

} // namespace

namespace {

// The converter does not guard its loading, so every name of its table must be a built-in image.
TEST(WeatherStatusConverterTests, EveryImageOfTheTableIsBuiltIn)
{
    using namespace Corvanel::Weather::Converters;
    // The range reaches past the highest code tested above, 99, and includes gaps, so the NA image
    // is loaded too. The step at -1 leaves the code unset to cover a missing one.
    for (int code = -1; code <= 100; ++code) {
        for (bool day : {true, false}) {
            const auto point = std::make_shared<Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint>();
            if (code >= 0)
                point->SetWeatherCode(code);
            point->SetIsDayTime(day);
            // Declared outside the macro so that it is still in scope for the image check.
            ConverterResult result;
            ASSERT_NO_THROW(result = WeatherStatusConverter::Convert(QVariant::fromValue(point))) << code;
            EXPECT_FALSE(result.Value().value<QImage>().isNull()) << code;
        }
    }
    // The counterpart of the null cases in the StringToBitmapConverter test: a text naming a
    // built-in image must really load.
    const auto tile = StringToBitmapConverter::Convert(QVariant(QStringLiteral("Resources/Weather_images/08_wet_color.png")));
    EXPECT_FALSE(tile.Value().value<QImage>().isNull());
}

} // namespace
