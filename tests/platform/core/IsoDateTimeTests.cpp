// SPDX-License-Identifier: MIT
#include "platform/Dates/IsoDateTime.h"

#include <gtest/gtest.h>

using namespace Corvanel::Platform;

namespace {

// Pins down which ISO date and time texts the parser accepts and what it reads from them. A table
// pairs each text with its expected validity, date, time and offset, and one loop runs the table
// through Parse. Two further tests cover the calls built for narrower needs: ParseDateTime, which
// yields a QDateTime with a zone, and ParseDate, which refuses a text with a time part.
struct DateTimeCase {
    const char *Text;
    bool Valid;
    QDate Date;
    QTime Time;
    // Seconds east of UTC. Empty means that the text named no zone, which differs from 0, the
    // result for Z.
    std::optional<int> Offset;
};

// Up to seven fraction digits are accepted but only milliseconds are kept, without rounding:
// .1234567 gives 123 ms, and an eighth digit makes the text invalid. An offset of +05:30 becomes
// 19800 seconds.
const DateTimeCase Cases[] = {
    {"2024-06-01", true, {2024, 6, 1}, {0, 0}, std::nullopt},
    {"2024-06-01T14:05", true, {2024, 6, 1}, {14, 5}, std::nullopt},
    {"2024-06-01T14:05:09", true, {2024, 6, 1}, {14, 5, 9}, std::nullopt},
    {"2024-06-01T14:05:09.1", true, {2024, 6, 1}, {14, 5, 9, 100}, std::nullopt},
    {"2024-06-01T14:05:09.1234567Z", true, {2024, 6, 1}, {14, 5, 9, 123}, 0},
    {"2024-06-01T14:05Z", true, {2024, 6, 1}, {14, 5}, 0},
    {"2024-06-01T14:05:00+05:30", true, {2024, 6, 1}, {14, 5}, 5 * 3600 + 30 * 60},
    {"2024-06-01T14:05:00-03:00", true, {2024, 6, 1}, {14, 5}, -3 * 3600},
    {"2024-02-29", true, {2024, 2, 29}, {0, 0}, std::nullopt},
    {"2023-02-29", false, {}, {}, std::nullopt},
    {"2024-13-01", false, {}, {}, std::nullopt},
    {"2024-06-01T24:00", false, {}, {}, std::nullopt},
    {"2024-06-01T14:60", false, {}, {}, std::nullopt},
    {"2024-06-01T14:05:09.12345678", false, {}, {}, std::nullopt},
    {"2024-06-01T14:05:09.", false, {}, {}, std::nullopt},
    {"2024-06-01t14:05", false, {}, {}, std::nullopt},
    {"2024-06-01 14:05", false, {}, {}, std::nullopt},
    {" 2024-06-01", false, {}, {}, std::nullopt},
    {"2024-06-01T14:05 ", false, {}, {}, std::nullopt},
    {"2024-6-01", false, {}, {}, std::nullopt},
    {"2024-06-01T14", false, {}, {}, std::nullopt},
    {"2024-06-01T14:05+0100", false, {}, {}, std::nullopt},
    {"2024-06-01T14:05+01:00Z", false, {}, {}, std::nullopt},
    {"2024-06-01Z", false, {}, {}, std::nullopt},
    {"", false, {}, {}, std::nullopt},
};

} // namespace

TEST(IsoDateTime, ParsesOnlyTheExactForms) {
    for (const auto &c : Cases) {
        const auto parsed = IsoDateTime::Parse(QString::fromLatin1(c.Text));
        // A mismatch ends the whole test here, so the cases after it are not run.
        ASSERT_EQ(parsed.has_value(), c.Valid) << c.Text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->Date, c.Date) << c.Text;
        EXPECT_EQ(parsed->Time, c.Time) << c.Text;
        EXPECT_EQ(parsed->OffsetSeconds, c.Offset) << c.Text;
    }
}

TEST(IsoDateTime, DateTimesCarryTheirZone) {
    const auto withOffset = IsoDateTime::ParseDateTime(u"2024-06-01T14:00:00+02:00");
    ASSERT_TRUE(withOffset);
    // 14:00 at two hours ahead of UTC is 12:00 UTC.
    EXPECT_EQ(withOffset->toUTC(), QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(IsoDateTime::ParseDateTime(u"2024-06-01T14:00Z")->timeSpec(), Qt::UTC);

    // Wall-clock fields kept as written when asked for unzoned UTC (no DST shift).
    const auto floating = IsoDateTime::ParseDateTime(u"2024-03-31T02:30", Qt::UTC);
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->time(), QTime(2, 30));
    // With no zone in the text and no second argument, the result is local time.
    EXPECT_EQ(IsoDateTime::ParseDateTime(u"2024-03-31T02:30")->timeSpec(), Qt::LocalTime);
}

TEST(IsoDateTime, ParseDateTakesTheDateFormOnly) {
    EXPECT_EQ(IsoDateTime::ParseDate(u"2024-12-31"), QDate(2024, 12, 31));
    EXPECT_FALSE(IsoDateTime::ParseDate(u"2024-12-31T00:00").has_value());
    EXPECT_FALSE(IsoDateTime::ParseDate(u"31.12.2024").has_value());
}
