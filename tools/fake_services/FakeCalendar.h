// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Corvanel::Tools {

// Date and time texts in the forms the real services use, plus the rough longitude-based time
// zone the fake gives every place (whole hours, no daylight saving).
class FakeCalendar {
public:
    using Days = std::chrono::sys_days;
    using Seconds = std::chrono::sys_seconds;

    // Offset of the place's local time from UTC: longitude / 15 rounded to whole hours.
    static int UtcOffsetSeconds(double longitude);
    // "Etc/GMT-2" style zone name (IANA's inverted sign) and "+02" style abbreviation.
    static std::string ZoneName(int offsetSeconds);
    static std::string ZoneAbbreviation(int offsetSeconds);

    // Local wall-clock time of `utc` at the given offset, still held as a sys_seconds value.
    static Seconds ToLocal(Seconds utc, int offsetSeconds);

    static std::string FormatDate(Days day);                       // yyyy-MM-dd
    static std::string FormatMinuteOfDay(Days day, int minutes);   // yyyy-MM-ddTHH:mm
    static std::string FormatTwelveHour(int secondsOfDay);         // h:mm:ss AM
    static std::string FormatTwentyFourHour(int minutesOfDay);     // HH:mm
    static std::string FormatDuration(int seconds);                // H:mm:ss
    static std::string FormatIsoUtc(Seconds utc);                  // yyyy-MM-ddTHH:mm:ssZ

    // Strict "yyyy-MM-dd" with a real calendar date; nothing otherwise.
    static std::optional<Days> ParseDate(const std::string &text);

    static int DayOfYear(Days day);
};

} // namespace Corvanel::Tools
