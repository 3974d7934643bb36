// SPDX-License-Identifier: MIT
#include "app/Converters/DateTimePattern.h"

namespace Corvanel::Weather::Converters {

namespace {

// Formats dates and times from custom patterns in a single left-to-right scan. Format takes quoted
// text and escapes first, then measures a run of one repeated character, whose length picks the
// form: "d" a bare number, "ddd" a short name. The other overload and the general form only supply
// a midnight time or a fixed pattern. Padded fills with zeros up to a minimum width and does not
// cut longer numbers.
QString Padded(qint64 number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

QString DateTimePattern::DateSeparator(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("/");
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : shortDate) {
        // The first character that is not a letter, space or quote is the separator: "dd.MM.yyyy"
        // gives ".", "M/d/yy" gives "/".
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return QString(c);
    }
    return QStringLiteral("/");
}

QString DateTimePattern::Format(QDate value, QStringView pattern, const QLocale &locale)
{
    return Format(QDateTime(value, QTime(0, 0)), pattern, locale);
}

QString DateTimePattern::Format(const QDateTime &value, QStringView pattern,
                                const QLocale &locale)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the pattern; stop + 1 then lies past the size
            // and ends the loop.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < pattern.size())
                out += pattern[i + 1];
            i += 2;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        const int n = static_cast<int>(run);
        switch (c.unicode()) {
        case 'd':
            if (n <= 2)
                out += Padded(date.day(), n);
            else
                out += locale.dayName(date.dayOfWeek(),
                                      n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'M':
            if (n <= 2)
                out += Padded(date.month(), n);
            else
                out += locale.monthName(date.month(),
                                        n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'y':
            // The year 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
            if (n == 1)
                out += QString::number(date.year() % 100);
            else if (n == 2)
                out += Padded(date.year() % 100, 2);
            else
                out += Padded(date.year(), n);
            break;
        case 'h': {
            // Hours 0 and 12 both show as 12, and 13 shows as 1. Longer runs are held at two
            // digits, as for the other clock fields.
            const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            out += Padded(hour, qMin(n, 2));
            break;
        }
        case 'H':
            out += Padded(time.hour(), qMin(n, 2));
            break;
        case 'm':
            out += Padded(time.minute(), qMin(n, 2));
            break;
        case 's':
            out += Padded(time.second(), qMin(n, 2));
            break;
        case 'f':
        case 'F':
            // Milliseconds are the finest unit QTime holds, so longer runs are filled with zeros:
            // 45 ms is "045", which gives "04" for ff and "04500" for fffff.
            out += Padded(time.msec(), 3).left(qMin(n, 3)) + QString(qMax(0, n - 3), u'0');
            break;
        case 't': {
            const QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
            out += n == 1 ? designator.left(1) : designator;
            break;
        }
        case '/':
            for (int k = 0; k < n; ++k)
                out += DateSeparator(locale);
            break;
        default:
            // Runs without a meaning of their own, such as ":" or spaces, are copied whole.
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

QString DateTimePattern::FormatGeneralInvariant(const QDateTime &value)
{
    return Format(value, u"MM/dd/yyyy HH:mm:ss", Invariant());
}

} // namespace Corvanel::Weather::Converters
