// SPDX-License-Identifier: MIT
#include "CacheFixture.h"

#include "app/Services/Caching/CacheJsonWriter.h"
#include "app/Services/Caching/PollenCacheService.h"
#include "app/Services/Caching/SunMoonCacheService.h"
#include "app/Services/Caching/YesterdayDailyCacheService.h"
#include "app/Services/Caching/YesterdayHourlyCacheService.h"

#include <QMetaProperty>

#include <cstdlib>

namespace CacheTests {
namespace {

using Weather::Services::Caching::CacheJsonWriter;
using Weather::Services::Caching::DailyForecastList;
using Weather::Services::Caching::HourlyForecastList;
using Weather::Services::Caching::PollenCacheService;
using Weather::Services::Caching::SunMoonCacheService;
using Weather::Services::Caching::YesterdayDailyCacheService;
using Weather::Services::Caching::YesterdayHourlyCacheService;
using Weather::Models::Implementation::Pollen::PollenDailyEntry;
using Weather::Models::Implementation::Pollen::PollenInformation;
using Weather::Models::Implementation::Pollen::PollenItem;
using Weather::Models::Implementation::SunMoon::SunMoonPoint;
using Weather::Models::Implementation::WeatherForecast::DailyForecastPoint;
using Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Pins the exact text the cache services write and checks that loading it gives the values back.
// The service tests save records into the fixture's folder and compare the file with a literal, or
// load it and compare member by member; the hourly and daily round trips also save the loaded
// records again and compare both texts. The date in the envelope comes from the fixture's clock,
// hence 2024-03-05 in the literals. The number and date tests call CacheJsonWriter directly,
// without a file. A load must ask for the same location the save was given.
const QString Key = QStringLiteral("39.4301,-77.80416");

// The form identifiers have in the file, without braces. They differ from record to record, so
// expected texts are put together from the record at hand.
std::string Id(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toStdString(); }

// Gives every optional number of the record's own members a distinct value with a fraction.
void FillNumbers(QObject &record)
{
    // propertyCount() includes inherited properties, so the superclass's count is the index of the
    // first property the record declares itself. Members of the base class are left for the test
    // to set.
    const QMetaObject *meta = record.metaObject();
    double value = 0.125;
    for (int i = meta->superClass()->propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // DateObject needs a real date, which the caller sets. Of the rest, only properties typed
        // QVariant are filled; texts, flags and whole numbers keep their values.
        if (QByteArray(property.name()) == "DateObject" || property.metaType() != QMetaType::fromType<QVariant>())
            continue;
        // A failed assertion leaves only this helper; the test is marked as failed but runs on.
        ASSERT_TRUE(property.write(&record, QVariant(value))) << property.name();
        // Gives 0.125, -0.4365, 1.52875 and so on: the sign alternates and the size grows, so two
        // members swapped on the way to or from the file would show up as different text.
        value = value * -3.5 + 1e-3;
    }
}

using CacheFormat = CacheFixture;

TEST_F(CacheFormat, HourlyRecordIsOneCompactLineInMemberOrder)
{
    // The service gets its file name, folder and clock from the test, so the save lands in the
    // temporary folder and is dated by the fake clock.
    YesterdayHourlyCacheService cache(QString::fromUtf8(YesterdayHourlyCacheService::DefaultFileName), logger, CacheDir(), clock);
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetDateObject(QDateTime(QDate(2024, 3, 4), QTime(14, 0), Qt::UTC)); // a wall-clock value
    point->SetTemperature(12.5);
    point->SetDateValue(QStringLiteral("2024-03-04T14:00"));
    point->SetWeatherCode(3);
    point->SetWeatherCodeValue(QStringLiteral("Overcast"));
    cache.Save(HourlyForecastList{point}, Key);

    // Numbers never set are written as null rather than left out, and the flags show the
    // constructor's values. The time has no zone suffix although the value is in UTC. The
    // comparison covers the whole file, so a new, renamed or moved member, or a single added
    // blank, fails here.
    const std::string expected =
        R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":[{"DateObject":"2024-03-04T14:00:00",)"
        R"("Temperature":12.5,"RelativeHumidity":null,"DewPoint":null,"ApparentTemperature":null,)"
        R"("PrecipitationProbability":null,"Precipitation":null,"Rain":null,"Showers":null,"Snowfall":null,)"
        R"("SnowDepth":null,"PressureMsl":null,"SurfacePressure":null,"CloudCover":null,"Visibility":null,)"
        R"("WindSpeed":null,"WindDirection":null,"WindGust":null,"UVIndex":null,"DateValue":"2024-03-04T14:00",)"
        R"("WeatherCode":3,"WeatherCodeValue":"Overcast","IsDayTime":true,"IsCurrent":false,"Identifier":")"
        + Id(point->Identifier()) + R"(","IsActive":false}]})";
    EXPECT_EQ(ReadFile(YesterdayHourlyCacheService::DefaultFileName).toStdString(), expected);
}

// The seven are DateValue, WeatherCode, WeatherCodeValue, IsDayTime, IsCurrent, Identifier and
// IsActive, which close the hourly record in the same order.
TEST_F(CacheFormat, DailyRecordMembersEndWithTheSharedSeven)
{
    YesterdayDailyCacheService cache(QString::fromUtf8(YesterdayDailyCacheService::DefaultFileName), logger, CacheDir(), clock);
    auto day = std::make_shared<DailyForecastPoint>();
    // A daily record holds a plain date, so the text is 2024-03-04 with no time part, unlike the
    // hourly one.
    day->SetDateObject(QDate(2024, 3, 4));
    day->SetSunrise(QStringLiteral("2024-03-04T06:41"));
    day->SetIsCurrent(true);
    cache.Save(DailyForecastList{day}, Key);

    // Two unset texts differ here: DateValue is null, while WeatherCodeValue is the empty text it
    // was constructed with.
    const std::string expected =
        R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":[{"DateObject":"2024-03-04",)"
        R"("HighTemp":null,"LowTemp":null,"PrecipitationProbability":null,"Sunrise":"2024-03-04T06:41","Sunset":null,)"
        R"("DaylightDuration":null,"SunshineDuration":null,"RainSum":null,"ShowersSum":null,"SnowfallSum":null,)"
        R"("PrecipitationSum":null,"PrecipitationHours":null,"WindSpeedMax":null,"WindGustMax":null,"UVIndexMax":null,)"
        R"("DateValue":null,"WeatherCode":null,"WeatherCodeValue":"","IsDayTime":true,"IsCurrent":true,"Identifier":")"
        + Id(day->Identifier()) + R"(","IsActive":false}]})";
    EXPECT_EQ(ReadFile(YesterdayDailyCacheService::DefaultFileName).toStdString(), expected);
}

TEST_F(CacheFormat, TextsEscapeNonAsciiHtmlAndControlCharacters)
{
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    SunMoonPoint point;
    point.SetSunrise(QStringLiteral("6:52 AM"));
    // An empty but non-null text. It must be written as "" while the unset Sunset is written as
    // null, and the checks after the load tell the two apart again.
    point.SetDayLength(QStringLiteral(""));
    point.SetMoonPhase(QString::fromUtf8("<b>&'\"+`</b>"));
    point.SetMoonrise(QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80\n\t\\/\x01\x7F"));
    // The location is escaped like any other text. The load below asks with the plain name, so the
    // comparison has to work on the decoded text and not on the bytes in the file.
    cache.Save(point, QString::fromUtf8("K\xC3\xB6ln"));

    EXPECT_EQ(ReadFile("sun.json").toStdString(),
              R"({"cache_date":"2024-03-05","location":"K\u00F6ln","data":{"Sunrise":"6:52 AM","Sunset":null,)"
              R"("DayLength":"","Moonrise":"\u00E9\uD83D\uDE00\n\t\\/\u0001\u007F","Moonset":null,)"
              R"("MoonPhase":"\u003Cb\u003E\u0026\u0027\u0022\u002B\u0060\u003C/b\u003E","MoonIlluminationPercentage":null,)"
              R"("GoldenHour":null}})");
    const auto loaded = cache.TryLoad(QString::fromUtf8("K\xC3\xB6ln"));
    ASSERT_TRUE(loaded);
    // Escaping changes only the file: the loaded texts equal the ones that were set.
    EXPECT_EQ(loaded->MoonPhase(), point.MoonPhase());
    EXPECT_EQ(loaded->Moonrise(), point.Moonrise());
    EXPECT_TRUE(loaded->Sunset().isNull());
    EXPECT_FALSE(loaded->DayLength().isNull());
    EXPECT_TRUE(loaded->DayLength().isEmpty());
}

TEST_F(CacheFormat, ALoneSurrogateIsSavedAsTheReplacementCharacterSoTheFileStillLoads)
{
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    SunMoonPoint point;
    // 0xD83D is the first half of a surrogate pair, and the F after it is no second half, so it
    // stands for no character.
    point.SetMoonPhase(QString(QChar(0xD83D)) + QStringLiteral("Full"));
    cache.Save(point, QStringLiteral("here"));
    EXPECT_TRUE(ReadFile("sun.json").contains(R"("MoonPhase":"\uFFFDFull")"));
    const auto loaded = cache.TryLoad(QStringLiteral("here"));
    ASSERT_TRUE(loaded);
    // The loaded text therefore differs from the saved one in that single character; the rest is
    // kept.
    EXPECT_EQ(loaded->MoonPhase(), QString(QChar(0xFFFD)) + QStringLiteral("Full"));
}

TEST(CacheNumberForm, ShortestRoundTripTextInDotNetLayout)
{
    // The cases sit on both sides of each change of layout. 123456789012345 is plain but 1e15
    // turns into 1E+15, while 12345678901234568 stays plain although it is larger, because it
    // needs all 17 digits. At the small end 0.0001 is plain and 0.00001 becomes 1E-05. An exponent
    // has a sign and at least two digits, and negative zero keeps its minus.
    const struct {
        double Value;
        const char *Text;
    } cases[] = {
        {0.1, "0.1"},
        {-273.15, "-273.15"},
        {12, "12"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {12345678901234568.0, "12345678901234568"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {-0.0, "-0"},
        {0.0, "0"},
    };
    for (const auto &c : cases) {
        const std::string text = CacheJsonWriter::FormatNumber(c.Value);
        EXPECT_EQ(text, c.Text) << c.Value;
        // Reading the text back must give the identical double, with no tolerance. As -0.0 equals
        // 0.0 in this comparison, the sign of zero is checked by the text alone.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.Value) << text;
    }
    // JSON has no number form for NaN or infinity, so the writer throws instead of producing text
    // that no reader would accept.
    EXPECT_THROW(CacheJsonWriter::FormatNumber(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(CacheJsonWriter::FormatNumber(-std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(CacheDateTimeForm, FractionOnlyWhenNotZeroWithoutTrailingZeros)
{
    // Trailing zeros go but leading ones must stay: 500 ms gives .5, 120 ms gives .12 and 7 ms
    // gives .007. With no milliseconds the point is dropped as well.
    const struct {
        QTime Time;
        const char *Text;
    } cases[] = {
        {QTime(14, 0), R"("2024-03-04T14:00:00")"},
        {QTime(14, 5, 9, 500), R"("2024-03-04T14:05:09.5")"},
        {QTime(23, 59, 59, 120), R"("2024-03-04T23:59:59.12")"},
        {QTime(0, 0, 0, 7), R"("2024-03-04T00:00:00.007")"},
    };
    for (const auto &c : cases) {
        CacheJsonWriter writer;
        writer.DateTime(QDateTime(QDate(2024, 3, 4), c.Time, Qt::UTC));
        // The expected text includes the quotes, since the writer puts out a complete JSON string.
        EXPECT_EQ(writer.Output(), c.Text);
    }
}

TEST_F(CacheFormat, HourlyRoundTripKeepsEveryMemberButTheIdentifier)
{
    YesterdayHourlyCacheService cache(QStringLiteral("hourly.json"), logger, CacheDir(), clock);
    auto point = std::make_shared<HourlyForecastPoint>();
    // Comes before the setters, which then fill in what it skips: the date, the texts, the whole
    // number and the flags.
    FillNumbers(*point);
    // The 250 ms make the date take the form with a fraction, here .25, which must be read back
    // without loss.
    point->SetDateObject(QDateTime(QDate(2024, 3, 4), QTime(23, 15, 30, 250), Qt::UTC));
    point->SetDateValue(QStringLiteral("2024-03-04T23:15"));
    // The smallest int. It is spelled as a subtraction because 2147483648 does not fit an int, so
    // the minus would apply to a wider type.
    point->SetWeatherCode(-2147483647 - 1);
    // A null text replaces the empty one from the constructor. The load has to set it to null
    // explicitly, or the default would come back.
    point->SetWeatherCodeValue(QString());
    point->SetIsDayTime(false);
    point->SetIsCurrent(true);
    point->SetIsActive(true);
    // The second record is left as constructed, so the round trip also covers a record whose
    // optional members are all null.
    const HourlyForecastList original{point, std::make_shared<HourlyForecastPoint>()};
    cache.Save(original, Key);
    const std::string written = ReadFile("hourly.json").toStdString();

    const auto loaded = cache.TryLoad(Key);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    const auto &back = *(*loaded)[0];
    // The identifier in the file is not taken over; a loaded record gets one of its own.
    EXPECT_NE(back.Identifier(), point->Identifier());
    EXPECT_EQ(back.DateObject(), point->DateObject());
    // Equality of two QDateTime values compares moments, so the time specification needs a check
    // of its own.
    EXPECT_EQ(back.DateObject()->timeSpec(), Qt::UTC) << "wall-clock fields, as the providers make them";
    EXPECT_EQ(back.Temperature(), point->Temperature());
    EXPECT_EQ(back.UVIndex(), point->UVIndex());
    EXPECT_EQ(back.WeatherCode(), point->WeatherCode());
    EXPECT_TRUE(back.WeatherCodeValue().isNull());
    EXPECT_FALSE(back.IsDayTime());
    EXPECT_TRUE(back.IsCurrent());
    EXPECT_TRUE(back.IsActive());

    // Every member: writing the loaded records again gives the same text, identifiers aside.
    cache.Save(*loaded, Key);
    std::string rewritten = ReadFile("hourly.json").toStdString();
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string from = Id((*loaded)[i]->Identifier()), to = Id(original[i]->Identifier());
        // Puts the original identifiers back so that any other difference shows. Both texts have
        // the same length. If an identifier were not found, replace would throw and the test would
        // fail.
        rewritten.replace(rewritten.find(from), from.size(), to);
    }
    // Covers the members not compared one by one above, and their order too.
    EXPECT_EQ(rewritten, written);
    // Two saves and a load have run by now, and none of them may log anything.
    EXPECT_EQ(logger->Records().size(), 0u);
}

TEST_F(CacheFormat, DailyRoundTripKeepsEveryMember)
{
    YesterdayDailyCacheService cache(QStringLiteral("daily.json"), logger, CacheDir(), clock);
    auto day = std::make_shared<DailyForecastPoint>();
    FillNumbers(*day);
    // Three days before the cache date. Only the envelope's date decides whether a file counts, so
    // an older record date does not matter.
    day->SetDateObject(QDate(2024, 3, 2));
    day->SetSunrise(QStringLiteral("2024-03-02T06:44"));
    // Empty, not null; the load must keep that difference, which is checked below.
    day->SetSunset(QStringLiteral(""));
    day->SetWeatherCode(95);
    cache.Save(DailyForecastList{day}, Key);
    const std::string written = ReadFile("daily.json").toStdString();

    const auto loaded = cache.TryLoad(Key);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ((*loaded)[0]->DateObject(), QDate(2024, 3, 2));
    EXPECT_EQ((*loaded)[0]->HighTemp(), day->HighTemp());
    EXPECT_EQ((*loaded)[0]->UVIndexMax(), day->UVIndexMax());
    EXPECT_FALSE((*loaded)[0]->Sunset().isNull());
    cache.Save(*loaded, Key);
    std::string rewritten = ReadFile("daily.json").toStdString();
    const std::string from = Id((*loaded)[0]->Identifier());
    // As in the hourly test, the one member that may differ is set back before the texts are
    // compared.
    rewritten.replace(rewritten.find(from), from.size(), Id(day->Identifier()));
    EXPECT_EQ(rewritten, written);
}

TEST_F(CacheFormat, PollenRoundTripKeepsDaysAndSpeciesInOrder)
{
    PollenCacheService cache(QString::fromUtf8(PollenCacheService::DefaultFileName), logger, CacheDir(), clock);
    PollenItem grass;
    grass.SetSpecies(QStringLiteral("GRAMINALES"));
    grass.SetDisplayName(QStringLiteral("Grass"));
    grass.SetCategory(QStringLiteral("grass"));
    grass.SetValue(2.75);
    grass.SetRiskLevel(QStringLiteral("Moderate"));
    // Only the species is set, so the remaining members of this item must appear as null, its
    // value included.
    PollenItem birch;
    birch.SetSpecies(QStringLiteral("BETULA"));
    PollenDailyEntry day1;
    day1.SetDate(QStringLiteral("2024-03-05"));
    day1.SetOverallRisk(QStringLiteral("High"));
    day1.SetSpecies({grass, birch});
    // A day with nothing set: its texts are written as null but its species as an empty array, not
    // as null.
    PollenDailyEntry day2;
    PollenInformation information;
    information.SetGeneratedAt(QStringLiteral("2024-03-05T06:00:00Z"));
    information.SetLatitude(39.4301);
    information.SetLongitude(-77.80416);
    information.SetUnits(QStringLiteral("grains/m3"));
    information.SetDays({day1, day2});
    cache.Save(information, Key);

    // Here data is a single object, with the days and species nested as arrays. The coordinates
    // appear twice, as text in the envelope's location and as numbers in the data.
    EXPECT_EQ(ReadFile("pollen_cache.json").toStdString(),
              R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":{"GeneratedAt":"2024-03-05T06:00:00Z",)"
              R"("Latitude":39.4301,"Longitude":-77.80416,"Units":"grains/m3","Days":[{"Date":"2024-03-05","OverallRisk":"High",)"
              R"("Species":[{"Species":"GRAMINALES","DisplayName":"Grass","Category":"grass","Value":2.75,"RiskLevel":"Moderate"},)"
              R"({"Species":"BETULA","DisplayName":null,"Category":null,"Value":null,"RiskLevel":null}]},)"
              R"({"Date":null,"OverallRisk":null,"Species":[]}]}})");

    const auto loaded = cache.TryLoad(Key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Latitude(), 39.4301);
    // The sizes are asserted first because the lines below index into the lists.
    ASSERT_EQ(loaded->Days().size(), 2);
    ASSERT_EQ(loaded->Days()[0].Species().size(), 2);
    EXPECT_EQ(loaded->Days()[0].Species()[0].Value(), 2.75);
    // Birch was added second and must come back second.
    EXPECT_EQ(loaded->Days()[0].Species()[1].Species(), QStringLiteral("BETULA"));
    EXPECT_TRUE(loaded->Days()[1].Species().isEmpty());
}

TEST_F(CacheFormat, NonFiniteNumberFailsTheSaveAndKeepsThePreviousFile)
{
    YesterdayHourlyCacheService cache(QStringLiteral("hourly.json"), logger, CacheDir(), clock);
    // Puts a good file in place, so that there is something the failing save could damage.
    cache.Save(HourlyForecastList{}, Key);
    const QByteArray before = ReadFile("hourly.json");
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetRain(std::numeric_limits<double>::infinity());
    // Save does not throw to its caller. The other location makes even a partly written envelope
    // differ from the earlier file, so the comparison below would notice it.
    cache.Save(HourlyForecastList{point}, QStringLiteral("1,2"));

    EXPECT_EQ(ReadFile("hourly.json"), before);
    // Id 36 marks a failed save. A failed load has id 35, so the two can be counted apart.
    EXPECT_EQ(ErrorsWithId(36), 1u);
    const auto records = logger->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Message, QStringLiteral("Failed to save cache"));
    EXPECT_EQ(records[0].Id->Name, QStringLiteral("CacheSaveFail"));
    // The reason for the failure travels with the log record as an exception, as the message
    // itself is fixed.
    EXPECT_TRUE(records[0].Exception.has_value());
}

} // namespace
} // namespace CacheTests
