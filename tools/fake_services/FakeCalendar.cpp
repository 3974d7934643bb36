// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeCalendar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Corvanel::Tools {

using namespace std::chrono;

namespace {

// Turns dates, clock times and longitudes into the text forms the fake services send, and reads
// request dates back in. An offset is whole hours taken from longitude alone, and local time is
// the UTC instant shifted by it, so the same date formatting serves both. No state is kept. The
// two clock formatters wrap their input through PositiveModulo, so a time before midnight or past
// the day's end still prints as a clock time.
int PositiveModulo(int value, int modulus)
{
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

} // namespace

int FakeCalendar::UtcOffsetSeconds(double longitude)
{
    // lround rounds halves away from zero, so 7.5 degrees gives +1 hour. Longitude -119.4 gives
    // -7.96, hence -8 hours or -28800 seconds.
    const int hours = static_cast<int>(std::lround(longitude / 15.0));
    return std::max(-12, std::min(12, hours)) * 3600;
}

std::string FakeCalendar::ZoneName(int offsetSeconds)
{
    const int hours = offsetSeconds / 3600;
    if (hours == 0)
        return "GMT";
    char text[48];
    std::snprintf(text, sizeof text, "Etc/GMT%+d", -hours);
    return text;
}

std::string FakeCalendar::ZoneAbbreviation(int offsetSeconds)
{
    const int hours = offsetSeconds / 3600;
    if (hours == 0)
        return "GMT";
    char text[48];
    std::snprintf(text, sizeof text, "%c%02d", hours < 0 ? '-' : '+', std::abs(hours));
    return text;
}

FakeCalendar::Seconds FakeCalendar::ToLocal(Seconds utc, int offsetSeconds)
{
    return utc + seconds(offsetSeconds);
}

std::string FakeCalendar::FormatDate(Days day)
{
    const year_month_day ymd(day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string FakeCalendar::FormatMinuteOfDay(Days day, int minutes)
{
    // Minutes are not wrapped here, unlike in the clock formatters, because the date would then be
    // wrong; pass 0 to 1439.
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return FormatDate(day) + "T" + text;
}

std::string FakeCalendar::FormatTwelveHour(int secondsOfDay)
{
    // For example, -60 wraps to 86340 and prints "11:59:00 PM". Hours 0 and 12 both show as 12.
    const int s = PositiveModulo(secondsOfDay, 86400);
    const int hour = s / 3600;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, s / 60 % 60, s % 60,
                  hour < 12 ? "AM" : "PM");
    return text;
}

std::string FakeCalendar::FormatTwentyFourHour(int minutesOfDay)
{
    const int m = PositiveModulo(minutesOfDay, 1440);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

std::string FakeCalendar::FormatDuration(int seconds)
{
    const int s = std::max(0, seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string FakeCalendar::FormatIsoUtc(Seconds utc)
{
    // floor rounds towards the past, so the seconds left over are not negative even before 1970.
    const auto day = floor<days>(utc);
    const int s = static_cast<int>((utc - day).count());
    char text[48];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02dZ", s / 3600, s / 60 % 60, s % 60);
    return FormatDate(day) + text;
}

std::optional<FakeCalendar::Days> FakeCalendar::ParseDate(const std::string &text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Checking the digits first keeps signs and spaces out and means stoi below cannot throw.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    const int y = std::stoi(text.substr(0, 4));
    const auto m = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
    const auto d = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
    const year_month_day ymd{year(y), month(m), day(d)};
    // Well-formed but impossible dates such as 2023-02-29 are refused here.
    if (!ymd.ok())
        return std::nullopt;
    return sys_days(ymd);
}

int FakeCalendar::DayOfYear(Days day)
{
    const year_month_day ymd(day);
    return static_cast<int>((day - sys_days(ymd.year() / January / 1)).count()) + 1;
}

} // namespace Corvanel::Tools
