// SPDX-License-Identifier: MIT
#include "app/Converters/BrushResources.h"
#include "app/Converters/NotSupportedException.h"
#include "app/Converters/PollenRiskToBrushConverter.h"
#include "app/Converters/UpiValueToBrushConverter.h"

#include <QBrush>
#include <QColor>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Corvanel::Weather::Converters;

// Each theme key resolves to a brush whose colour encodes the key, so the test reads which
// key was chosen; "ThemePollenHighBrush" is a plain colour entry and one key is missing.
class BrushConverters : public ::testing::Test
{
protected:
    // Runs before each test, so a test may replace the lookup without affecting the next one.
    void SetUp() override
    {
        BrushResources::SetLookup([](const QString &key) -> std::optional<QVariant> {
            static const std::map<QString, QRgb> colours{
                {"ThemePollenNoneBrush", 0xFF000001}, {"ThemePollenVeryLowBrush", 0xFF000002},
                {"ThemePollenLowBrush", 0xFF000003}, {"ThemePollenModerateBrush", 0xFF000004},
                {"ThemePollenVeryHighBrush", 0xFF000006}};
            // A plain colour where the other keys hold brushes: the converters must wrap it in a
            // brush for ColourOf to read 5.
            if (key == "ThemePollenHighBrush")
                return QVariant::fromValue(QColor::fromRgba(0xFF000005));
            const auto found = colours.find(key);
            if (found == colours.end())
                return std::nullopt;
            return QVariant::fromValue(QBrush(QColor::fromRgba(found->second)));
        });
    }
    void TearDown() override { BrushResources::SetLookup({}); }

    // Keeps the alpha byte, unlike a bare colour number, so expectations are written as full
    // 0xFF... values.
    static QRgb ColourOf(const ConverterResult &result)
    {
        return result.Value().value<QBrush>().color().rgba();
    }
};

TEST_F(BrushConverters, RiskWordsMatchExactly)
{
    // Matching is case-sensitive: "very high" gives 6, but "Very High" gives 2, the
    // ThemePollenVeryLowBrush entry that the unknown word "extreme" also gets. The word "low"
    // expects that same entry and not ThemePollenLowBrush.
    struct Case { QVariant In; QRgb Out; } cases[] = {
        {QStringLiteral("very high"), 0xFF000006}, {QStringLiteral("Very High"), 0xFF000002},
        {QStringLiteral("low"), 0xFF000002}, {QStringLiteral("moderate"), 0xFF000004},
        {QStringLiteral("high"), 0xFF000005}, {QStringLiteral("extreme"), 0xFF000002}};
    for (const auto &c : cases)
        EXPECT_EQ(ColourOf(PollenRiskToBrushConverter::Convert(c.In)), c.Out) << c.In.toString().toStdString();
    // Empty text and a missing value choose no key at all; the result is a null value, not the
    // brush used for unknown words.
    EXPECT_TRUE(PollenRiskToBrushConverter::Convert(QStringLiteral("")).Value().isNull());
    EXPECT_TRUE(PollenRiskToBrushConverter::Convert({}).Value().isNull());
    EXPECT_THROW(PollenRiskToBrushConverter::ConvertBack(), NotSupportedException);
}

TEST_F(BrushConverters, IndexSelectsTheBandElseNone)
{
    // The encoded colour is the index plus one, so 3 gives 4 and " 5 " gives 6. Text is parsed
    // with surrounding spaces and a plus sign allowed; 7, -1, unparsable text and a missing value
    // all select the None brush.
    struct Case { QVariant In; QRgb Out; } cases[] = {
        {3, 0xFF000004}, {QStringLiteral(" 5 "), 0xFF000006}, {QStringLiteral("+1"), 0xFF000002},
        {7, 0xFF000001}, {-1, 0xFF000001}, {QStringLiteral("abc"), 0xFF000001}, {QVariant(), 0xFF000001}};
    for (const auto &c : cases)
        EXPECT_EQ(ColourOf(UpiValueToBrushConverter::Convert(c.In)), c.Out) << c.In.toString().toStdString();
}

TEST_F(BrushConverters, MissingResourceGivesTheGreyFallback)
{
    // Replaces the lookup from SetUp, so even valid inputs find no resource.
    BrushResources::SetLookup({});
    EXPECT_EQ(ColourOf(UpiValueToBrushConverter::Convert(3)), 0xFF808080u);
    EXPECT_EQ(ColourOf(PollenRiskToBrushConverter::Convert(QStringLiteral("low"))), 0xFF808080u);
}

} // namespace
