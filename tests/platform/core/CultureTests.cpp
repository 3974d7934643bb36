// SPDX-License-Identifier: MIT
#include "platform/Culture/Culture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Corvanel::Platform;

namespace {

// Compares what Culture produces with literal expected texts for number formats, digit grouping,
// casing, collation and date parsing. This table pairs a value and a format with the en-US and the
// de-DE text, so one loop checks both cultures on the same input. The cultures are looked up by
// name, apart from the test of the current one, which has to change the process-wide QLocale
// default and put it back.
struct NumberCase {
    double Value;
    const char *Format;
    const char *EnUs;
    const char *DeDe;
};

// Half away from zero, decided on the shortest decimal form: 0.05 and 0.15 round up although
// their binary values lie just off the half; -0.04 keeps its sign when it rounds to zero.
const NumberCase NumberCases[] = {
    {0.05, "n1", "0.1", "0,1"},
    {0.15, "n1", "0.2", "0,2"},
    {-3.25, "n1", "-3.3", "-3,3"},
    {2.5, "n0", "3", "3"},
    {-2.5, "n0", "-3", "-3"},
    {-0.04, "n1", "-0.0", "-0,0"},
    {1234.56, "n1", "1,234.6", "1.234,6"},
    {1234567, "n0", "1,234,567", "1.234.567"},
    {1013.25, "n2", "1,013.25", "1.013,25"},
    {9.995, "n2", "10.00", "10,00"},
    {1.005, "F2", "1.01", "1,01"},
    {1234.5, "F2", "1234.50", "1234,50"},
    {0.5, "F2", "0.50", "0,50"},
    {29.9213, "F2", "29.92", "29,92"},
    {0.0, "n0", "0", "0"},
};

} // namespace

TEST(Culture, NumberFormatsInEnUsAndDeDe) {
    const Culture enUs = Culture::FromName(QStringLiteral("en-US"));
    const Culture deDe = Culture::FromName(QStringLiteral("de-DE"));
    for (const auto &c : NumberCases) {
        const QString format = QString::fromLatin1(c.Format);
        EXPECT_EQ(enUs.Format(c.Value, format), QString::fromUtf8(c.EnUs)) << c.Value << " " << c.Format;
        EXPECT_EQ(deDe.Format(c.Value, format), QString::fromUtf8(c.DeDe)) << c.Value << " " << c.Format;
    }
    EXPECT_EQ(enUs.FormatInteger(-1234567), QStringLiteral("-1,234,567"));
    // 123456789.125 is exact in binary, so this is a true tie: it goes up to .13, where rounding
    // to even would give .12.
    EXPECT_EQ(enUs.Format(123456789.125, u"n2"), QStringLiteral("123,456,789.13"));
    // NaN and infinity ignore the requested decimals; the minus sign of an infinity stays.
    EXPECT_EQ(deDe.Format(std::numeric_limits<double>::quiet_NaN(), u"n1"), QStringLiteral("NaN"));
    EXPECT_EQ(enUs.Format(-std::numeric_limits<double>::infinity(), u"F2"), QStringLiteral("-\u221E"));
}

// The "n" formats group every number of four digits or more, also in cultures whose own
// minimum grouping would leave "1234" alone, and follow a culture's own group sizes.
TEST(Culture, GroupingFollowsTheCultureGroupSizes) {
    // Inside this struct the member Culture hides the class of that name; in the loop below,
    // Culture::FromName is the class again and c.Culture the text.
    struct Case {
        const char *Culture;
        double Value;
        const char *Format;
        const char *Text;
    };
    // Indian grouping takes three digits, then twos: 1234567.5 becomes 12,34,567.5. 999.95 shows
    // that rounding comes before grouping, as it becomes 1000.0 and only then needs a separator.
    // The Polish separator is a no-break space, U+00A0.
    const Case cases[] = {
        {"es-ES", 1234.5, "n1", "1.234,5"},
        {"es-ES", -1234.5, "n1", "-1.234,5"},
        {"es-ES", 123.25, "n1", "123,3"},
        {"es-ES", 1234.5, "F2", "1234,50"},
        {"pl-PL", 1234.0, "n0", "1\u00A0234"},
        {"hi-IN", 1234567.5, "n1", "12,34,567.5"},
        {"en-US", 999.95, "n1", "1,000.0"},
        {"en-US", 123456.0, "n0", "123,456"},
    };
    for (const auto &c : cases) {
        const Culture culture = Culture::FromName(QString::fromLatin1(c.Culture));
        EXPECT_EQ(culture.Format(c.Value, QString::fromLatin1(c.Format)), QString::fromUtf8(c.Text))
            << c.Culture << " " << c.Value;
    }
    EXPECT_EQ(Culture::FromName(QStringLiteral("es-ES")).FormatInteger(-1234), QStringLiteral("-1.234"));
    EXPECT_EQ(Culture::FromName(QStringLiteral("es-ES")).FormatInteger(12), QStringLiteral("12"));
}

TEST(Culture, CurrentFollowsTheProcessDefault) {
    // A default-constructed QLocale is a copy of the current default. It is put back at the end
    // because the default is process-wide and later tests would otherwise run in German.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(Culture::Current().Name(), QStringLiteral("de-DE"));
    EXPECT_EQ(Culture::Current().Format(0.5, u"F2"), QStringLiteral("0,50"));
    QLocale::setDefault(before);
}

TEST(Culture, CasingAndTitleCase) {
    const Culture enUs = Culture::FromName(QStringLiteral("en-US"));
    EXPECT_EQ(enUs.ToUpper(QStringLiteral("köln")), QStringLiteral("KÖLN"));
    EXPECT_EQ(enUs.ToLower(QStringLiteral("ÄRGER")), QStringLiteral("ärger"));
    EXPECT_EQ(Culture::ToTitleCaseEnUs(QStringLiteral("heavy rain showers")), QStringLiteral("Heavy Rain Showers"));
    // A word written wholly in capitals is kept as it is, while a mixed one is lowered after its
    // first letter.
    EXPECT_EQ(Culture::ToTitleCaseEnUs(QStringLiteral("mIXED case NASA")), QStringLiteral("Mixed Case NASA"));
    // A hyphen starts a new word, an apostrophe does not.
    EXPECT_EQ(Culture::ToTitleCaseEnUs(QStringLiteral("new-york o'brien")), QStringLiteral("New-York O'brien"));
    // A leading digit does not use up the capital: in "1st" the first letter is the s, which gives
    // "1St".
    EXPECT_EQ(Culture::ToTitleCaseEnUs(QStringLiteral("1st light, DON'T panic")), QStringLiteral("1St Light, DON'T Panic"));
    EXPECT_EQ(Culture::ToTitleCaseEnUs(QString()), QString());
}

TEST(Culture, CollatedComparison) {
    const Culture deDe = Culture::FromName(QStringLiteral("de-DE"));
    EXPECT_LT(deDe.Compare(QStringLiteral("Äpfel"), QStringLiteral("Birnen")), 0); // not after "Z" as by code unit
    // By code unit "B" (66) would come before "a" (97), so this order needs real collation.
    EXPECT_LT(deDe.Compare(QStringLiteral("apple"), QStringLiteral("Banana")), 0);
    EXPECT_EQ(deDe.CompareIgnoreCase(QStringLiteral("köln"), QStringLiteral("KÖLN")), 0);
}

TEST(Culture, DateParsingTakesTheIsoForms) {
    const Culture enUs = Culture::FromName(QStringLiteral("en-US"));
    EXPECT_EQ(enUs.ParseDateTime(u"2024-06-01T14:00"), QDateTime(QDate(2024, 6, 1), QTime(14, 0)));
    EXPECT_EQ(enUs.ParseDate(u"2024-06-01"), QDate(2024, 6, 1));
    // A time part is refused, not dropped, even when it is midnight.
    EXPECT_FALSE(enUs.ParseDate(u"2024-06-01T00:00").has_value());
    EXPECT_FALSE(enUs.ParseDateTime(u"June 1st").has_value());
}
