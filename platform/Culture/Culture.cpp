// SPDX-License-Identifier: MIT
#include "platform/Culture/Culture.h"

#include "platform/Dates/IsoDateTime.h"

#include <QCollator>

#include <charconv>
#include <cmath>
#include <string>

namespace Corvanel::Platform {
namespace {

constexpr int MaxDecimals = 15;

bool IsWordSeparator(QChar c) {
    return c.isSpace() || c.isPunct() || c.isSymbol() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

// QLocale writes negative zero without its sign; the standard formats keep it ("-0.0").
QString WithZeroSign(const QLocale &locale, double rounded, QString text) {
    if (rounded == 0.0 && std::signbit(rounded))
        return locale.negativeSign() + text;
    return text;
}

// QLocale writes "nan" and "inf"; the standard numeric formats write "NaN" and "∞".
std::optional<QString> NonFinite(const QLocale &locale, double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : locale.negativeSign() + QStringLiteral("\u221E");
    return std::nullopt;
}

// The culture's digit group sizes (first group, every further group), read off a long probe:
// QLocale gives them only through formatting. Zero when the culture does not group.
struct GroupSizes {
    qsizetype First = 0;
    qsizetype Further = 0;
};

GroupSizes GroupSizesOf(const QLocale &locale) {
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString separator = grouped.groupSeparator();
    if (separator.isEmpty())
        return {};
    const QStringList groups = grouped.toString(Q_INT64_C(1234567890123)).split(separator);
    if (groups.size() < 3)
        return {};
    return {groups[groups.size() - 1].size(), groups[groups.size() - 2].size()};
}

// Inserts the culture's group separators into the integer digits of an ungrouped number. Done
// here rather than by QLocale because QLocale leaves a four-digit number ungrouped in cultures
// with a minimum grouping of two (es-ES: "1234,5"), while the standard "n" format always groups
// ("1.234,5").
QString Grouped(const QLocale &locale, const QString &ungrouped) {
    const GroupSizes sizes = GroupSizesOf(locale);
    if (sizes.First <= 0 || sizes.Further <= 0)
        return ungrouped;
    qsizetype begin = 0;
    while (begin < ungrouped.size() && !ungrouped[begin].isDigit())
        ++begin;
    qsizetype end = begin;
    while (end < ungrouped.size() && ungrouped[end].isDigit())
        ++end;
    QString result = ungrouped.mid(end);
    qsizetype group = sizes.First;
    qsizetype position = end;
    while (position - begin > group) {
        position -= group;
        result.prepend(ungrouped.mid(position, group));
        result.prepend(locale.groupSeparator());
        group = sizes.Further;
    }
    result.prepend(ungrouped.left(position));
    return result;
}

} // namespace

Culture::Culture(QLocale locale) : locale_(std::move(locale)) {}

Culture Culture::Current() { return Culture(QLocale()); }

Culture Culture::Invariant() { return Culture(QLocale::c()); }

Culture Culture::FromName(const QString &name) {
    QString qtName = name;
    qtName.replace(u'-', u'_');
    return Culture(QLocale(qtName));
}

QString Culture::Name() const {
    return locale_.name().replace(u'_', u'-');
}

double Culture::RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, 0, MaxDecimals);
    // The shortest text that reads back as value: 0.05 is "5e-02", not 0.05000000000000000277,
    // so the half is decided on the digits a reader sees.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            digits += text[i];
    const int exponent = std::stoi(text.substr(e + 1));
    // digits d0 d1 d2 ... represent d0.d1d2... * 10^exponent; keep those down to 10^-decimals.
    const int keep = exponent + decimals + 1;
    if (keep < 0)
        return value < 0 ? -0.0 : 0.0;
    if (keep >= static_cast<int>(digits.size()))
        return value;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    int scale = exponent;
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else {
            kept.insert(kept.begin(), '1');
            ++scale;
        }
    }
    if (kept.empty())
        return value < 0 ? -0.0 : 0.0;
    const std::string rounded = kept + "e" + std::to_string(scale - static_cast<int>(kept.size()) + 1);
    double result = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return value < 0 ? -result : result;
}

QString Culture::FormatNumber(double value, int decimals) const {
    if (const auto text = NonFinite(locale_, value))
        return *text;
    decimals = std::clamp(decimals, 0, MaxDecimals);
    QLocale locale = locale_;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double rounded = RoundHalfAwayFromZero(value, decimals);
    return WithZeroSign(locale, rounded, Grouped(locale, locale.toString(rounded, 'f', decimals)));
}

QString Culture::FormatFixed(double value, int decimals) const {
    if (const auto text = NonFinite(locale_, value))
        return *text;
    decimals = std::clamp(decimals, 0, MaxDecimals);
    QLocale locale = locale_;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double rounded = RoundHalfAwayFromZero(value, decimals);
    return WithZeroSign(locale, rounded, locale.toString(rounded, 'f', decimals));
}

QString Culture::FormatInteger(qint64 value) const {
    QLocale locale = locale_;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Grouped(locale, locale.toString(value));
}

QString Culture::Format(double value, QStringView format) const {
    if (format.size() >= 1 && format.size() <= 2) {
        const QChar kind = format[0].toUpper();
        bool ok = true;
        const int decimals = format.size() == 2 ? format.mid(1).toInt(&ok) : 2;
        if (ok && kind == u'N')
            return FormatNumber(value, decimals);
        if (ok && kind == u'F')
            return FormatFixed(value, decimals);
    }
    return locale_.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString Culture::ToUpper(const QString &text) const { return locale_.toUpper(text); }

QString Culture::ToLower(const QString &text) const { return locale_.toLower(text); }

QString Culture::ToTitleCaseEnUs(const QString &text) {
    static const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // A word starts at a letter (so "1st" gives "1St") and runs on through letters, digits,
        // marks and apostrophes up to the next blank, punctuation, symbol or control character.
        if (!c.isLetter()) {
            result += c;
            ++i;
            continue;
        }
        bool hasLowerCase = c.isLower();
        qsizetype end = i + 1;
        while (end < text.size() && (text[end] == u'\'' || !IsWordSeparator(text[end]))) {
            hasLowerCase = hasLowerCase || text[end].isLower();
            ++end;
        }
        const QString rest = text.mid(i + 1, end - i - 1);
        result += enUs.toUpper(QString(c)) + (hasLowerCase ? enUs.toLower(rest) : rest);
        i = end;
    }
    return result;
}

int Culture::Compare(const QString &left, const QString &right) const {
    QCollator collator(locale_);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator.compare(left, right);
}

int Culture::CompareIgnoreCase(const QString &left, const QString &right) const {
    QCollator collator(locale_);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(left, right);
}

std::optional<QDateTime> Culture::ParseDateTime(QStringView text) const {
    return IsoDateTime::ParseDateTime(text.trimmed(), Qt::LocalTime);
}

std::optional<QDate> Culture::ParseDate(QStringView text) const {
    return IsoDateTime::ParseDate(text.trimmed());
}

} // namespace Corvanel::Platform
