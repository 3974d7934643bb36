// SPDX-License-Identifier: MIT
#include "app/Converters/DateTimePattern.h"

#include <gtest/gtest.h>

namespace {

using Corvanel::Weather::Converters::DateTimePattern;

// Checks that DateTimePattern::Format renders .NET-style date patterns against a given QLocale,
// with one table of times, patterns, locales and expected texts.
TEST(DateTimePatternTests, PatternsOfTheLayoutsAndFormatters)
{
    // Single-digit parts and the hour 0 show padding and the 12-hour clock: M gives 3, dd gives
    // 07, and h gives 12 with AM.
    const QDateTime morning(QDate(2024, 3, 7), QTime(0, 5, 9, 120));
    const QDateTime afternoon(QDate(2024, 12, 25), QTime(13, 45));
    const QLocale invariant = DateTimePattern::Invariant();
    const QLocale enUs(QStringLiteral("en_US"));
    const QLocale deDe(QStringLiteral("de_DE"));
    // The slash stands for the locale's date separator, so M/dd gives 3/07 in en_US but 3.07 in
    // de_DE. Quoted text and a backslash-escaped letter are copied literally.
    struct Case { QDateTime At; const char16_t *Pattern; QLocale Locale; const char *Out; } cases[] = {
        {morning, u"(M/dd)", enUs, "(3/07)"},
        {morning, u"M/dd", deDe, "3.07"},
        {morning, u"h tt", invariant, "12 AM"},
        {afternoon, u"h tt", invariant, "1 PM"},
        {afternoon, u"M/dd - H:mm", invariant, "12/25 - 13:45"},
        {morning, u"M/dd - h tt", invariant, "3/07 - 12 AM"},
        {morning, u"HH:mm:ss.fff", invariant, "00:05:09.120"},
        {afternoon, u"dddd, MMMM yy", enUs, "Wednesday, December 24"},
        {afternoon, u"'at' H\\h", invariant, "at 13h"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateTimePattern::Format(c.At, c.Pattern, c.Locale), c.Out)
            << QString::fromUtf16(c.Pattern).toStdString();
}

} // namespace
