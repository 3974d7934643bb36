// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {
namespace {

// The white space a number text may carry at its ends: tab, line feed, vertical tab, form feed,
// carriage return and blank.
bool IsNumberWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

} // namespace

std::optional<double> ParseCoordinate(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsNumberWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsNumberWhiteSpace(text[end - 1]))
        --end;

    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // from_chars would take a second sign, and words such as "inf"; a number starts with a digit
    // or its decimal point.
    if (begin == end || !(text[begin].isDigit() || text[begin] == u'.') || text[begin].unicode() > 127)
        return std::nullopt;

    const std::string digits = text.mid(begin, end - begin).toStdString();
    double value = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                               std::chars_format::general);
    if (error != std::errc() || last != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
