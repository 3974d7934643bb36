// SPDX-License-Identifier: MIT
#include "app/Converters/AqiValueToBrushConverter.h"
#include "app/Converters/BrushResources.h"
#include "app/Converters/NotSupportedException.h"

#include <QBrush>
#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

using namespace Corvanel::Weather::Converters;

// Each category's key resolves to a brush whose colour encodes the category (1 = Good ...
// 6 = Hazardous); the Good entry can be swapped for a plain colour or a number.
class AqiBrushConverter : public ::testing::Test
{
protected:
    // The default Good entry encodes 1, so a test that needs another kind of resource calls
    // Install again and replaces the whole lookup.
    void SetUp() override { Install(QVariant::fromValue(QBrush(QColor::fromRgba(0xFF000001)))); }
    // The lookup is static state that outlives the fixture, so it is cleared here to keep these
    // colours out of later tests.
    void TearDown() override { BrushResources::SetLookup({}); }

    // Taking the entry as a QVariant lets a test choose its kind. An invalid QVariant is still a
    // found entry, which is a different case from the nullopt returned for an unknown key. The
    // lambda captures the value by copy because it is called after Install has returned.
    static void Install(QVariant good)
    {
        BrushResources::SetLookup([good](const QString &key) -> std::optional<QVariant> {
            static const std::map<QString, QRgb> colours{
                {"ThemeAqiModerateBrush", 0xFF000002}, {"ThemeAqiUnhealthySensitiveBrush", 0xFF000003},
                {"ThemeAqiUnhealthyBrush", 0xFF000004}, {"ThemeAqiVeryUnhealthyBrush", 0xFF000005},
                {"ThemeAqiHazardousBrush", 0xFF000006}};
            if (key == "ThemeAqiGoodBrush")
                return good;
            const auto found = colours.find(key);
            if (found == colours.end())
                return std::nullopt;
            return QVariant::fromValue(QBrush(QColor::fromRgba(found->second)));
        });
    }

    static ConverterResult Convert(double reading, const char *levelType)
    {
        return AqiValueToBrushConverter::Convert({reading, QString::fromLatin1(levelType)});
    }

    // The category number the colour encodes; 0x808080 for the grey fallback.
    static QRgb CategoryOf(const ConverterResult &result)
    {
        // This expectation does not stop the helper. A value that holds no brush would read as a
        // default black one, giving 0, which matches no category and no fallback.
        EXPECT_FALSE(result.IsError());
        // The mask drops the alpha byte, so 0xFF000003 becomes 3 and the fallback 0xFF808080
        // becomes 0x808080.
        return result.Value().value<QBrush>().color().rgba() & 0xFFFFFFu;
    }
};

// The limits of the US AQI categories per pollutant, Good to Hazardous.
struct Row
{
    const char *LevelType;
    // Inclusive upper limits in ascending order: index i closes category i + 1. For Pm25Level, 35
    // is still category 2 and 35.01 is category 3.
    int Limits[6];
};
// The names must match the converter's own exactly, including case; a misspelt one would give the
// grey fallback.
const Row Rows[] = {
    {"Pm25Level", {9, 35, 55, 125, 225, 325}},
    {"Pm10Level", {54, 154, 254, 354, 424, 604}},
    {"NO2Level", {101, 191, 687, 1240, 2386, 3915}},
    {"OzoneLevel", {108, 140, 327, 406, 805, 1204}},
    {"SO2Level", {93, 199, 494, 808, 1607, 2671}},
    {"COLevel", {5119, 10937, 14427, 17918, 35370, 58641}},
};

TEST_F(AqiBrushConverter, AReadingAtALimitBelongsToTheLowerCategory)
{
    for (const Row &row : Rows) {
        for (int i = 0; i < 6; ++i) {
            const double limit = row.Limits[i];
            // Past the fifth limit everything is Hazardous, the sixth sorting nothing.
            const QRgb at = static_cast<QRgb>(std::min(i + 1, 6));
            // At i = 4 a Pm25Level reading of 225 gives 5 and 225.01 gives 6. At i = 5 both 325
            // and 325.01 give 6, which is why both expectations are capped.
            EXPECT_EQ(CategoryOf(Convert(limit, row.LevelType)), at) << row.LevelType << " at " << limit;
            EXPECT_EQ(CategoryOf(Convert(limit + 0.01, row.LevelType)), static_cast<QRgb>(std::min(i + 2, 6)))
                << row.LevelType << " above " << limit;
        }
        AqiValueToBrushConverter::Thresholds limits;
        EXPECT_TRUE(AqiValueToBrushConverter::TryGetAqiThresholds(QString::fromLatin1(row.LevelType), limits));
        // The brushes cannot show the sixth limit, since both sides of it are Hazardous, so it is
        // compared directly here.
        EXPECT_EQ(limits[5], row.Limits[5]);
    }
}

TEST_F(AqiBrushConverter, OutOfScaleAndUnknownReadings)
{
    // The scale has no lower bound, so -5 and 0 are Good. NaN is not less than or equal to any
    // limit and must land in category 6 with infinity, not in the grey fallback. Grey is kept for
    // level names that do not match exactly, such as "pm25level" or "Pm25".
    struct Case { double Reading; const char *LevelType; QRgb Category; } cases[] = {
        {400, "Pm25Level", 6},    {40000, "COLevel", 6},  {-5, "Pm25Level", 1},
        {0, "OzoneLevel", 1},     {std::numeric_limits<double>::quiet_NaN(), "Pm25Level", 6},
        {std::numeric_limits<double>::infinity(), "SO2Level", 6},
        {5, "pm25level", 0x808080}, {5, "", 0x808080}, {5, "Pm25", 0x808080}};
    for (const auto &c : cases)
        EXPECT_EQ(CategoryOf(Convert(c.Reading, c.LevelType)), c.Category) << c.Reading << " " << c.LevelType;
    // Filled with ones beforehand, so the check below shows that a failed lookup resets the output
    // instead of leaving it untouched.
    AqiValueToBrushConverter::Thresholds limits{1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(AqiValueToBrushConverter::TryGetAqiThresholds(QStringLiteral("PM25LEVEL"), limits));
    EXPECT_EQ(limits, (AqiValueToBrushConverter::Thresholds{}));
}

TEST_F(AqiBrushConverter, WrongKindsAreABindingErrorAndAWrongCountIsNothing)
{
    // The first five lists have a wrong reading, the last two a wrong level type. The int 12, the
    // float and the text "12" could all be converted to a double, yet only a QVariant that really
    // holds a double is accepted.
    const QVariantList wrongKinds[] = {
        {QVariant(), QStringLiteral("Pm25Level")},
        {QVariant::fromValue(nullptr), QStringLiteral("Pm25Level")},
        {12, QStringLiteral("Pm25Level")},
        {12.0f, QStringLiteral("Pm25Level")},
        {QStringLiteral("12"), QStringLiteral("Pm25Level")},
        {12.0, QVariant()},
        {12.0, 3}};
    for (const QVariantList &values : wrongKinds) {
        const ConverterResult result = AqiValueToBrushConverter::Convert(values);
        // A fatal check, because the error is dereferenced in the next lines.
        ASSERT_TRUE(result.IsError()) << values[0].typeName();
        EXPECT_EQ(result.Error()->Kind, BindingErrorKind::InvalidCast);
        EXPECT_EQ(result.Error()->Message, "Specified cast is not valid.");
    }
    // The count is a separate rule from the kinds: fewer or more than two values give a null
    // value, which is neither an error nor the unset result.
    const QVariantList wrongCounts[] = {
        {}, {12.0}, {12.0, QStringLiteral("Pm25Level"), QStringLiteral("extra")}};
    for (const QVariantList &values : wrongCounts) {
        const ConverterResult result = AqiValueToBrushConverter::Convert(values);
        EXPECT_FALSE(result.IsError());
        EXPECT_FALSE(result.IsUnset());
        EXPECT_TRUE(result.Value().isNull()) << values.size();
    }
    EXPECT_THROW(AqiValueToBrushConverter::ConvertBack(), NotSupportedException);
}

TEST_F(AqiBrushConverter, ResourceKindsDecideTheBrush)
{
    // A colour becomes a new opaque solid brush of that colour.
    Install(QVariant::fromValue(QColor::fromRgba(0x80123456)));
    // The colour is read directly, not through CategoryOf, because that would mask off the alpha
    // byte 0x80 that must survive. The reading 1 is below the first limit of 9 and so asks for the
    // Good key that Install swaps.
    const QBrush fromColour = Convert(1, "Pm25Level").Value().value<QBrush>();
    EXPECT_EQ(fromColour.style(), Qt::SolidPattern);
    EXPECT_EQ(fromColour.color().rgba(), 0x80123456u);
    // Anything else, and a missing key, give the grey fallback.
    Install(QVariant(42));
    EXPECT_EQ(Convert(1, "Pm25Level").Value().value<QBrush>().color().rgba(), 0xFF808080u);
    // Here the key is found but its value is invalid; the next case removes the lookup altogether.
    Install(QVariant());
    EXPECT_EQ(Convert(1, "Pm25Level").Value().value<QBrush>().color().rgba(), 0xFF808080u);
    BrushResources::SetLookup({});
    EXPECT_EQ(Convert(300, "Pm25Level").Value().value<QBrush>().color().rgba(), 0xFF808080u);
}

} // namespace
