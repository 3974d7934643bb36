// SPDX-License-Identifier: MIT
#include "TileScene.h"
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Testing/QmlSnapshot.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"

#include <QColor>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <optional>

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Models::Implementation::AirQuality::AirQualityPoint;

namespace {

// Renders the air quality tile and its pollutant indicator and compares texts, dot colours,
// pointer position and pixels with expected values. Record builds the value a test assigns to the
// tile; after the scene settles, the helpers look up named parts in the visual tree and read their
// properties. ExpectReadings does this for several indicators at once, while PointerTip and
// ColourAt measure the scale bar. The fixture fixes the default locale, on which the number texts
// depend. The last test loads a single indicator without a tile.
QVariant Record(std::optional<int> index, std::optional<double> pm25, std::optional<double> pm10,
                std::optional<double> so2, std::optional<double> no2, std::optional<double> ozone,
                std::optional<double> co)
{
    // The optionals are passed on as they are, so a missing reading stays different from zero: the
    // tile shows "-" for the one and a number for the other.
    AirQualityPoint point;
    point.SetUsAqi(index);
    point.SetPm25(pm25);
    point.SetPm10(pm10);
    point.SetSulphurDioxide(so2);
    point.SetNitrogenDioxide(no2);
    point.SetOzone(ozone);
    point.SetCarbonMonoxide(co);
    return QVariant::fromValue(point);
}

// An item below parent in the visual tree (a title is shown by an item it was handed to).
QQuickItem *FindItem(QQuickItem *parent, const QString &name)
{
    // Depth first: a child and everything below it are searched before its next sibling, and the
    // first match wins. The parent itself is not compared.
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

// Part names repeat in every indicator, so the search has to start at the right one. A null parent
// or a missing part throws, which gtest reports as a failure, so nested calls never pass a null on
// to a property read.
QQuickItem *Child(QQuickItem *parent, const char *name)
{
    QQuickItem *child = parent ? FindItem(parent, QString::fromLatin1(name)) : nullptr;
    if (!child)
        throw std::runtime_error(std::string("no item ") + name);
    return child;
}

struct Reading
{
    const char *Indicator;
    QString Value;
    QRgb Dot; // 0: no colour
};

void ExpectReadings(QmlSnapshot &scene, std::initializer_list<Reading> readings)
{
    for (const Reading &r : readings) {
        QQuickItem *indicator = scene.Find(QString::fromLatin1(r.Indicator));
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_TRUE(indicator) << r.Indicator;
        EXPECT_EQ(Child(indicator, "PART_Value")->property("text").toString(), r.Value) << r.Indicator;
        const QColor dot = Child(indicator, "PART_Dot")->property("fill").value<QColor>();
        // A fully transparent colour counts as 0 whatever its other channels hold, so 0x00FFFFFF
        // also matches "no colour".
        EXPECT_EQ(dot.alpha() == 0 ? 0u : dot.rgba(), r.Dot) << r.Indicator;
    }
}

// The pointer's tip across the 308-wide bar.
double PointerTip(QmlSnapshot &scene)
{
    // The pointer's x is its left edge and the tip lies 6 further in. The tip therefore travels
    // from 6 to 302, a span of 296.
    return Child(scene.Find("scaleBar"), "PART_Pointer")->x() + 6;
}

// The colour of the image at the middle of an item.
QRgb ColourAt(const QImage &image, QQuickItem *item, double fractionX)
{
    // The scene position is used directly as a pixel position, which needs a grab with one pixel
    // per scene unit.
    const QPointF p = item->mapToScene(QPointF(item->width() * fractionX, item->height() / 2));
    // Alpha is forced to opaque so that the value compares with the category constants.
    return image.pixel(p.toPoint()) | 0xFF000000u;
}

// The sum of the channel differences, from 0 to 765, without alpha. Good and Moderate are 254 + 27
// + 0 = 281 apart.
int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class AqiTileLayout : public ::testing::Test
{
protected:
    // Gives the expected texts their separators, as in "1,234.5". It runs before the test body
    // creates its scene.
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // The default locale is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

constexpr QRgb Good = 0xFF01E400, Moderate = 0xFFFFFF00, Sensitive = 0xFFFF7E00, Unhealthy = 0xFFFE0000,
               VeryUnhealthy = 0xFF8F3F98, Hazardous = 0xFF7E0123;

} // namespace

TEST_F(AqiTileLayout, ShowsTheRecordsTextsAndCategoryColours)
{
    TileScene frame("AIR QUALITY", "/Resources/Panel_icons/meter.svg", "AqiWidget { objectName: \"tile\" }", {360, 260});
    ASSERT_TRUE(frame.loaded && frame.tileItem) << frame.Warnings().toStdString();
    QmlSnapshot &scene = frame.scene;
    QQuickItem *tile = frame.tileItem;

    // No record: the fallbacks, every reading "-" without a colour, the pointer at the left end.
    EXPECT_EQ(frame.Text("usAqi"), "0");
    // Without a record the number falls back to "0" but the category does not become "Good". A
    // record that lacks only the index shows an empty number instead.
    EXPECT_EQ(frame.Text("usAqiValue"), "Unknown");
    ExpectReadings(scene, {{"pm25", "-", 0}, {"o3", "-", 0}, {"co", "-", 0}});
    EXPECT_DOUBLE_EQ(PointerTip(scene), 6);

    tile->setProperty("value", Record(151, 12.34, 160, 5, 700, 123.6, std::nullopt));
    scene.Settle();
    EXPECT_EQ(frame.Text("usAqi"), "151");
    EXPECT_EQ(frame.Text("usAqiValue"), "Unhealthy");
    // Each dot takes the category of its own pollutant, not that of the index: PM10 is Sensitive
    // while the index of 151 is Unhealthy. Ozone is rounded to a whole number, 123.6 to "124"; the
    // other values shown here keep one decimal.
    ExpectReadings(scene, {{"pm25", "12.3", Moderate}, {"pm10", "160.0", Sensitive}, {"so2", "5.0", Good},
                           {"no2", "700.0", Unhealthy}, {"o3", "124", Moderate}, {"co", "-", 0}});
    // The scale ends at 500: 151 / 500 = 0.302 of the 296 span, so the tip stands at 95.392.
    EXPECT_NEAR(PointerTip(scene), 6 + 296 * 0.302, 1e-9);
    // The titles, two of them with a subscript.
    EXPECT_EQ(Child(Child(scene.Find("so2"), "PART_Title"), "PART_Text")->property("text").toString(), "SO");
    QQuickItem *so2Script = Child(Child(scene.Find("so2"), "PART_Title"), "PART_Script");
    EXPECT_EQ(so2Script->property("text").toString(), "2");
    EXPECT_TRUE(so2Script->isVisible());
    // The script item exists in every title checked here, so its visibility is tested and not its
    // absence.
    EXPECT_FALSE(Child(Child(scene.Find("pm25"), "PART_Title"), "PART_Script")->isVisible());

    // The strip's cells in the theme's category colours, left to right.
    const QImage image = scene.Grab();
    QQuickItem *strip = Child(scene.Find("scaleBar"), "PART_Strip");
    // One sample for each category. On the pointer's scale of 0 to 500 the fractions stand for 25,
    // 75, 125, 175, 250 and 400.
    const struct { double X; QRgb Colour; } cells[] = {
        {0.05, Good}, {0.15, Moderate}, {0.25, Sensitive}, {0.35, Unhealthy}, {0.5, VeryUnhealthy}, {0.8, Hazardous}};
    for (const auto &cell : cells) {
        // Drawn at 0.9 opacity over the dark panel.
        EXPECT_LT(Distance(ColourAt(image, strip, cell.X), cell.Colour), 120)
            << cell.X << " " << std::hex << ColourAt(image, strip, cell.X);
    }
    scene.SavePng("aqi-tile.png");

    // The info button's flyout: the category, its health text and the unit.
    QQuickItem *button = scene.Find("infoButton");
    // It has the button theme's padding, 6 on either side: asking for 40 across, it is cut to its
    // 32-wide column, and the 28 by 28 picture stays whole, centred in it.
    EXPECT_EQ(button->property("leftPadding").toDouble(), 6);
    EXPECT_EQ(button->property("rightPadding").toDouble(), 6);
    EXPECT_EQ(button->width(), 32);
    QQuickItem *picture = button->property("contentItem").value<QQuickItem *>()->childItems().value(0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSizeF(28, 28));
    // The padding leaves 32 - 12 = 20 for the content. A picture 28 wide centred there sticks out
    // by 4 on either side and starts at 6 - 4 = 2.
    EXPECT_EQ(picture->mapToItem(button, QPointF(0, 0)), QPointF(2, 0));
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
    scene.Settle();
    // Searched through the QObject tree, because the visual tree search finds only items.
    QObject *flyout = scene.Root()->findChild<QObject *>("infoFlyout");
    ASSERT_TRUE(flyout);
    EXPECT_TRUE(flyout->property("visible").toBool());
    EXPECT_EQ(frame.Text("flyoutCategory"), "Unhealthy");
    EXPECT_EQ(frame.Text("flyoutDetails"),
              "Everyone may begin to experience health effects; members of sensitive groups may "
              "experience more serious health effects.");
    QQuickItem *unit = scene.Find("flyoutUnit");
    EXPECT_EQ(Child(unit, "PART_Text")->property("text").toString(), "Measured in ug/m");
    QQuickItem *cube = Child(unit, "PART_Script");
    EXPECT_EQ(cube->property("text").toString(), "3");
    EXPECT_LT(cube->y(), Child(unit, "PART_Text")->y()); // raised: a superscript
    scene.SavePng("aqi-tile-flyout.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(AqiTileLayout, PointerAndTextsAtTheEndsOfTheScale)
{
    TileScene frame("AIR QUALITY", "/Resources/Panel_icons/meter.svg", "AqiWidget { objectName: \"tile\" }", {360, 260});
    ASSERT_TRUE(frame.loaded && frame.tileItem) << frame.Warnings().toStdString();
    QmlSnapshot &scene = frame.scene;
    QQuickItem *tile = frame.tileItem;
    // The tip is 6 + 296 * index / 500, held between 6 and 302: 42 gives 30.864 and 250 gives 154.
    // Outside the scale only the pointer is held back; the text still shows 600 or -20. The case
    // without an index must stay last, as the checks after the loop build on it.
    const struct { std::optional<int> Index; double Tip; const char *Text; const char *Category; } cases[] = {
        {0, 6, "0", "Good"},           {42, 6 + 296 * 0.084, "42", "Good"},
        {250, 154, "250", "Very Unhealthy"}, {500, 302, "500", "Hazardous"},
        {600, 302, "600", "Hazardous"}, {-20, 6, "-20", "Good"},
        // A record without an index: an empty index, the unknown category, the pointer at 0.
        {std::nullopt, 6, "", "Unknown"}};
    for (const auto &c : cases) {
        tile->setProperty("value", Record(c.Index, 1234.5, std::nullopt, 0, 0, 0.4, 40000));
        scene.Settle();
        EXPECT_NEAR(PointerTip(scene), c.Tip, 1e-9) << c.Text;
        EXPECT_EQ(frame.Text("usAqi"), c.Text);
        EXPECT_EQ(frame.Text("usAqiValue"), c.Category);
    }
    // Reads the state left by the last case, with the flyout never opened.
    EXPECT_EQ(frame.Text("flyoutDetails"), "Air quality is unknown.");
    // The same readings again, in a new record: nothing is recomputed.
    QSignalSpy scaled(scene.Find("scaleBar"), SIGNAL(scaledValueChanged()));
    // The spies are created after the loop, so they count only what the next assignment causes.
    QSignalSpy barValue(scene.Find("scaleBar"), SIGNAL(valueChanged()));
    QSignalSpy formatted(scene.Find("pm25"), SIGNAL(formattedValueChanged()));
    QSignalSpy reading(scene.Find("pm25"), SIGNAL(pollutantValueChanged()));
    // A separate record with equal contents: the value is assigned anew, but no derived value may
    // signal a change.
    tile->setProperty("value", Record(std::nullopt, 1234.5, std::nullopt, 0, 0, 0.4, 40000));
    scene.Settle();
    // Counts cannot be negative, so a sum of 0 means that none of the four signals fired.
    EXPECT_EQ(scaled.count() + barValue.count() + formatted.count() + reading.count(), 0);
    // Ozone of 0.4 rounds to "0" and still has a category, unlike the missing PM10.
    ExpectReadings(scene, {{"pm25", "1,234.5", Hazardous}, {"pm10", "-", 0}, {"o3", "0", Good}, {"co", "40,000", Hazardous}});
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST_F(AqiTileLayout, IndicatorFormatsOnlyOnceAReadingOrFormatArrives)
{
    QmlSnapshot scene({200, 100}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(QByteArray("import QtQuick\nimport Tavelo.Controls\n"
                                      "AqiPollutantIndicator { objectName: \"indicator\" }")))
        << scene.Warnings().join('\n').toStdString();
    QQuickItem *indicator = scene.Root();
    QQuickItem *value = Child(indicator, "PART_Value");
    QQuickItem *dot = Child(indicator, "PART_Dot");
    EXPECT_EQ(value->property("text").toString(), ""); // never set: no text, not "-"
    EXPECT_EQ(dot->property("fill").value<QColor>().alpha(), 0);

    // From here on the properties are read straight after each change, without settling: the
    // bindings update at once.
    indicator->setProperty("pollutantValue", 12.34);
    EXPECT_EQ(value->property("text").toString(), "12.3"); // the default "n1"
    EXPECT_EQ(dot->property("fill").value<QColor>().rgba(), 0xFF808080u); // no level type: grey

    // The level type colours the dot and leaves the text.
    indicator->setProperty("levelType", QStringLiteral("Pm25Level"));
    EXPECT_EQ(dot->property("fill").value<QColor>().rgba(), Moderate);
    // The same 12.34 is Moderate as PM2.5 but Good as CO, so the colour depends on the level type
    // as well as the number.
    indicator->setProperty("levelType", QStringLiteral("COLevel"));
    EXPECT_EQ(dot->property("fill").value<QColor>().rgba(), Good);
    EXPECT_EQ(value->property("text").toString(), "12.3");

    // The text is formatted again from the stored 12.34.
    indicator->setProperty("valueFormat", QStringLiteral("n0"));
    EXPECT_EQ(value->property("text").toString(), "12");
    // An explicit null differs from a reading that was never set: it gives "-" where the untouched
    // indicator had an empty text.
    indicator->setProperty("pollutantValue", QVariant::fromValue(nullptr));
    EXPECT_EQ(value->property("text").toString(), "-");
    EXPECT_EQ(dot->property("fill").value<QColor>().alpha(), 0); // a binding error, not grey
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
