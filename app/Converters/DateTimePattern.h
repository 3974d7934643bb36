// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Corvanel::Weather::Converters {

// Custom date and time patterns in the form the layouts and formatters are written in
// ("MM/dd", "ddd", "h tt", "M/dd - H:mm", "hh:mm tt"): d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh (12-hour), H HH, m mm, s ss, f.. (fractions), t tt (AM/PM designator), '/' the culture's
// date separator, ':' the time separator, quoted text and '\' escapes literal. Qt's own format
// strings differ in 'h', 'AP' and the separators, hence this small formatter.
class DateTimePattern
{
public:
    DateTimePattern() = delete;

    static QString Format(const QDateTime &value, QStringView pattern, const QLocale &locale);
    static QString Format(QDate value, QStringView pattern, const QLocale &locale);

    // The invariant culture: C locale names, "/" as date separator, "AM"/"PM".
    static QLocale Invariant() { return QLocale::c(); }

    // The general form ("G") of the invariant culture: "MM/dd/yyyy HH:mm:ss".
    static QString FormatGeneralInvariant(const QDateTime &value);

    static QString DateSeparator(const QLocale &locale);
};

} // namespace Corvanel::Weather::Converters
