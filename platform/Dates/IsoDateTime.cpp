// SPDX-License-Identifier: MIT
#include "platform/Dates/IsoDateTime.h"

namespace Corvanel::Platform {
namespace {

// Reads exactly count ASCII digits at pos.
std::optional<int> Digits(QStringView text, qsizetype pos, int count) {
    // Parse asks for every field before it knows how long the text is, so a short text has to end
    // here as "nothing" and not as a read past its end.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Gives false past the end, as Digits gives nothing, so Parse can test a separator without
// checking the length first.
bool At(QStringView text, qsizetype pos, char16_t expected) {
    return pos < text.size() && text[pos].unicode() == expected;
}

} // namespace

std::optional<IsoDateTime> IsoDateTime::Parse(QStringView text) {
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    if (!year || !At(text, 4, u'-') || !month || !At(text, 7, u'-') || !day)
        return std::nullopt;
    IsoDateTime result;
    result.Date = QDate(*year, *month, *day);
    // QDate refuses days the month doesn't have: "2023-02-29" passes the digit checks and stops
    // here.
    if (!result.Date.isValid())
        return std::nullopt;
    // HasTime stays false here, which is what tells a date alone from a written "T00:00".
    if (text.size() == 10) {
        result.Time = QTime(0, 0);
        return result;
    }

    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    if (!At(text, 10, u'T') || !hour || !At(text, 13, u':') || !minute)
        return std::nullopt;
    int second = 0;
    int millisecond = 0;
    // The first character after "yyyy-MM-ddTHH:mm". From here pos marks the next unread character,
    // and the seconds and fraction move it on.
    qsizetype pos = 16;
    if (At(text, pos, u':')) {
        const auto s = Digits(text, pos + 1, 2);
        if (!s)
            return std::nullopt;
        second = *s;
        pos += 3;
        if (At(text, pos, u'.')) {
            ++pos;
            int count = 0;
            int scale = 100;
            // isDigit also accepts digits of other scripts. The ASCII bound keeps them out, since
            // subtracting '0' is right only for ASCII.
            while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
                if (++count > 7)
                    return std::nullopt;
                // The scale runs 100, 10, 1 and then 0, so ".1239" adds 100 + 20 + 3 = 123. Later
                // digits are counted but dropped, not rounded.
                millisecond += (text[pos].unicode() - u'0') * scale;
                scale /= 10;
                ++pos;
            }
            if (count == 0)
                return std::nullopt;
        }
    }
    result.Time = QTime(*hour, *minute, second, millisecond);
    if (!result.Time.isValid())
        return std::nullopt;
    result.HasTime = true;

    if (pos == text.size())
        return result;
    if (At(text, pos, u'Z') && pos + 1 == text.size()) {
        result.OffsetSeconds = 0;
        return result;
    }
    if (At(text, pos, u'+') || At(text, pos, u'-')) {
        const int sign = At(text, pos, u'-') ? -1 : 1;
        const auto oh = Digits(text, pos + 1, 2);
        const auto om = Digits(text, pos + 4, 2);
        // The sign applies to the whole sum: "-03:30" gives -(10800 + 1800) = -12600 seconds. The
        // length test refuses text after the offset.
        if (oh && At(text, pos + 3, u':') && om && pos + 6 == text.size() && *oh <= 14 && *om < 60) {
            result.OffsetSeconds = sign * (*oh * 3600 + *om * 60);
            return result;
        }
    }
    return std::nullopt;
}

std::optional<QDate> IsoDateTime::ParseDate(QStringView text) {
    if (text.size() != 10)
        return std::nullopt;
    const auto parsed = Parse(text);
    return parsed ? std::optional<QDate>(parsed->Date) : std::nullopt;
}

std::optional<QDateTime> IsoDateTime::ParseDateTime(QStringView text, Qt::TimeSpec unzonedSpec) {
    const auto parsed = Parse(text);
    if (!parsed)
        return std::nullopt;
    return parsed->ToDateTime(unzonedSpec);
}

QDateTime IsoDateTime::ToDateTime(Qt::TimeSpec unzonedSpec) const {
    if (!OffsetSeconds)
        return QDateTime(Date, Time, unzonedSpec == Qt::UTC ? Qt::UTC : Qt::LocalTime);
    // "+00:00" and "-00:00" also end up here, and so become UTC just like "Z".
    if (*OffsetSeconds == 0)
        return QDateTime(Date, Time, Qt::UTC);
    return QDateTime(Date, Time, Qt::OffsetFromUTC, *OffsetSeconds);
}

} // namespace Corvanel::Platform
