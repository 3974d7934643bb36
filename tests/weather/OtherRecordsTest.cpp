// SPDX-License-Identifier: MIT
#include "OpenMeteoTestSupport.h"

#include "weather/Models/Helpers/AqiValueHelper.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"
#include "weather/Models/Implementation/DoubleRange.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"
#include "weather/Models/Implementation/Pollen/PollenInformation.h"
#include "weather/Models/Implementation/Precipitation/PrecipitationTile.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"

#include <QMetaProperty>
#include <QSignalSpy>

using namespace Corvanel::Weather::Models::Implementation;
using Corvanel::Weather::Models::Helpers::AqiValueHelper;
using Corvanel::Weather::Models::Services::OpenMeteo::CurrentAirQuality::AirQualityResponse;
using namespace OpenMeteoTestSupport;

// Checks the weather records that hold air quality, precipitation, address, sun and moon, pollen
// and range data. The tests go through mapping, default values, setters and access by property
// name through Qt's meta-objects, each with objects of its own. Much depends on the difference
// between a null and an empty QString, which compare as equal in Qt, so the tests ask isNull()
// wherever it matters.
TEST(AirQualityPoint, MapsTheCurrentBlock)
{
    const auto answer = ReadAccepted<AirQualityResponse>(R"({"current": {"time": "2026-12-21T14:00",
        "interval": 3600, "us_aqi": 120, "pm10": 11.3, "carbon_monoxide": 212.0, "pm2_5": 7.9,
        "nitrogen_dioxide": 18.4, "sulphur_dioxide": 1.6, "ozone": 41.0, "dust": 3.0}})");
    const AirQuality::AirQualityPoint point(answer.Current.get());
    EXPECT_EQ(point.Time(), u"2026-12-21T14:00");
    EXPECT_EQ(point.Interval(), 3600);
    EXPECT_EQ(point.UsAqi(), 120);
    EXPECT_EQ(point.UsAqiValue(), u"Unhealthy: Sensitive");
    EXPECT_EQ(point.UsAqiDetails(), AqiValueHelper::GetAqiValueDetails(120));
    EXPECT_EQ(point.Pm10(), 11.3);
    EXPECT_EQ(point.CarbonMonoxide(), 212.0);
    EXPECT_EQ(point.Pm25(), 7.9);
    EXPECT_EQ(point.NitrogenDioxide(), 18.4);
    EXPECT_EQ(point.SulphurDioxide(), 1.6);
    EXPECT_EQ(point.Ozone(), 41.0);

    // A present block without values still gives the texts of an unknown index.
    const auto empty = ReadAccepted<AirQualityResponse>(R"({"current": {}})");
    // An index that is absent from the block goes through the same text selection as a number, so
    // the texts are filled and not null.
    const AirQuality::AirQualityPoint blank(empty.Current.get());
    EXPECT_FALSE(blank.UsAqi());
    EXPECT_EQ(blank.UsAqiValue(), u"Unknown");
    EXPECT_EQ(blank.UsAqiDetails(), u"Air quality is unknown.");
}

TEST(AirQualityPoint, IndexSetsBothTexts)
{
    AirQuality::AirQualityPoint point;
    EXPECT_TRUE(point.UsAqiValue().isNull()); // before any answer: null, not "Unknown"
    EXPECT_TRUE(point.UsAqiDetails().isNull());
    EXPECT_TRUE(point.Time().isNull());
    EXPECT_EQ(point.Interval(), 0);

    // Setting an absent index is not the same as never setting one: it changes both texts from
    // null to those of an unknown index. A setter that skipped its work for an absent value would
    // break this.
    point.SetUsAqi(std::nullopt);
    EXPECT_EQ(point.UsAqiValue(), u"Unknown");
    EXPECT_EQ(point.UsAqiDetails(), u"Air quality is unknown.");
    point.SetUsAqi(42);
    EXPECT_EQ(point.UsAqiValue(), u"Good");
    EXPECT_EQ(point.UsAqiDetails(), AqiValueHelper::GetAqiValueDetails(42));
    point.SetPm10(5.0); // no other property touches the texts
    EXPECT_EQ(point.UsAqiValue(), u"Good");

    // By name, as the cache and the tile see it.
    const QMetaObject &meta = AirQuality::AirQualityPoint::staticMetaObject;
    // Writing by name must run the same setter as the direct call, so the index 301 also replaces
    // the text of the earlier 42.
    meta.property(meta.indexOfProperty("UsAqi")).writeOnGadget(&point, 301);
    EXPECT_EQ(point.UsAqiValue(), u"Hazardous");
    // The text is derived from the index and has no writer, so the two cannot be set to contradict
    // each other by name.
    EXPECT_FALSE(meta.property(meta.indexOfProperty("UsAqiValue")).isWritable());
    EXPECT_EQ(meta.property(meta.indexOfProperty("UsAqiDetails")).readOnGadget(&point).toString(),
              AqiValueHelper::GetAqiValueDetails(301));
}

TEST(PrecipitationTile, ReadOnlyAfterConstruction)
{
    const Precipitation::PrecipitationTile blank;
    // Comparing with an empty text also succeeds for a null string, so the next line is what
    // proves that the default header is empty and not null.
    EXPECT_EQ(blank.Header(), u"");
    EXPECT_FALSE(blank.Header().isNull());
    EXPECT_TRUE(blank.Value().isNull());
    EXPECT_TRUE(blank.ImagePath().isNull());
    EXPECT_FALSE(blank.IsVisible());

    const Precipitation::PrecipitationTile noHeader(QString(), QStringLiteral("1.00 in"),
                                                    QStringLiteral("qrc:/rain.svg"), true);
    // A null header passed to the constructor stays null. The empty default applies only to a tile
    // made without arguments.
    EXPECT_TRUE(noHeader.Header().isNull());
    EXPECT_EQ(noHeader.Value(), u"1.00 in");
    EXPECT_EQ(noHeader.ImagePath(), u"qrc:/rain.svg");
    EXPECT_TRUE(noHeader.IsVisible());

    const QMetaObject &meta = Precipitation::PrecipitationTile::staticMetaObject;
    for (const char *name : {"Header", "Value", "ImagePath", "IsVisible"}) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        // An unknown name gives an invalid property, which is not writable either. Without this
        // check a renamed property would still pass the next one.
        EXPECT_TRUE(property.isValid()) << name;
        EXPECT_FALSE(property.isWritable()) << name;
    }
}

TEST(AddressLocationModel, KeyIsBase64OfTheCoordinateTexts)
{
    // The encoded text is the latitude, a comma and the longitude: "39.4301,-77.80416".
    EXPECT_EQ(Geocoding::AddressLocationModel::ComputeKey(QStringLiteral("39.4301"),
                                                          QStringLiteral("-77.80416")),
              u"MzkuNDMwMSwtNzcuODA0MTY=");
    // One more zero gives another key, although the number is the same. The key depends on the
    // spelling, so callers must pass the coordinates in a consistent form.
    EXPECT_NE(Geocoding::AddressLocationModel::ComputeKey(QStringLiteral("39.43010"),
                                                          QStringLiteral("-77.80416")),
              u"MzkuNDMwMSwtNzcuODA0MTY=");
    EXPECT_EQ(Geocoding::AddressLocationModel::ComputeKey(QString(), QString()), u"LA=="); // ","

    Geocoding::AddressLocationModel place;
    EXPECT_EQ(place.Key(), u"");
    EXPECT_FALSE(place.Key().isNull());
    EXPECT_TRUE(place.City().isNull());
    EXPECT_FALSE(place.IsSelected());
    place.SetKey(Geocoding::AddressLocationModel::ComputeKey(QStringLiteral("1"), QStringLiteral("2")));
    place.SetLatitude(QStringLiteral("5")); // the key stays what the mapping made
    EXPECT_EQ(place.Key(), Geocoding::AddressLocationModel::ComputeKey(QStringLiteral("1"), QStringLiteral("2")));

    // The spy has to be connected before the setters run, or their signals would go uncounted.
    QSignalSpy changed(&place, &Corvanel::Extensions::MVVM::V2::ModelBase::PropertyChanged);
    place.SetCity(QStringLiteral("Berlin")); // plain setter
    place.SetIsSelected(true);
    place.SetIsSelected(true); // unchanged: no second announcement
    // Three setter calls cause one signal: the city announces nothing, and the second selection
    // changes nothing.
    ASSERT_EQ(changed.count(), 1);
    // The name of the changed property is the second argument of the signal.
    EXPECT_EQ(changed.at(0).at(1).toString(), u"IsSelected");
}

TEST(PlainRecords, DefaultsAndNamedProperties)
{
    const SunMoon::SunMoonPoint sunMoon;
    const QMetaObject &meta = SunMoon::SunMoonPoint::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset leaves out inherited properties, so only the record's own ones
    // are listed.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        names << QString::fromLatin1(meta.property(i).name());
        EXPECT_TRUE(meta.property(i).readOnGadget(&sunMoon).toString().isNull());
    }
    // The meta-object lists properties in the order of their declaration, so moving one fails this
    // check just as renaming one does.
    EXPECT_EQ(names, QString::fromLatin1("Sunrise,Sunset,DayLength,Moonrise,Moonset,MoonPhase,"
                                         "MoonIlluminationPercentage,GoldenHour")
                         .split(u','));

    const Pollen::PollenInformation pollen;
    EXPECT_TRUE(pollen.Days().isEmpty());
    // The latitude is absent by default and not 0, which would be a real place on the equator.
    EXPECT_FALSE(pollen.Latitude());
    EXPECT_TRUE(pollen.Units().isNull());
    const Pollen::PollenDailyEntry day;
    EXPECT_TRUE(day.Species().isEmpty());
    const Pollen::PollenItem item;
    EXPECT_TRUE(item.Species().isNull());
    EXPECT_FALSE(item.Value());

    DoubleRange range(10.0, 20.0);
    // Moves the upper end only; the lower end must keep its 10.
    range.SetTo(30.0);
    EXPECT_EQ(range.From(), 10.0);
    EXPECT_EQ(range.To(), 30.0);
}
