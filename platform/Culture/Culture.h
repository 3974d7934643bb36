// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace Corvanel::Platform {

// Culture-aware formatting, casing and comparison over QLocale. Numbers are rounded half away
// from zero by our own code (on the shortest decimal form of the double) before QLocale writes
// them, because QLocale and ICU round half to even. A negative value that rounds to zero keeps
// its sign ("-0.0").
class Culture {
public:
    explicit Culture(QLocale locale);

    // The process's current culture (QLocale's default, QLocale::setDefault changes it).
    static Culture Current();
    static Culture Invariant();
    // A culture by name ("en-US", "de-DE", "en_US").
    static Culture FromName(const QString &name);

    QString Name() const; // "en-US"
    const QLocale &Locale() const { return locale_; }

    // Standard numeric formats "N0".."N9" / "n0".. (grouped) and "F0".."F9" / "f0".. (no grouping).
    // An unknown format falls back to the shortest round-trip form.
    QString Format(double value, QStringView format) const;
    QString FormatNumber(double value, int decimals) const; // "nN"
    QString FormatFixed(double value, int decimals) const;  // "FN"
    QString FormatInteger(qint64 value) const;              // "n0" of an integer

    QString ToUpper(const QString &text) const;
    QString ToLower(const QString &text) const;
    // Title case by the rules of "en-US": the first letter of every word upper case and the rest
    // lower case; words written entirely in capitals stay as they are.
    static QString ToTitleCaseEnUs(const QString &text);

    // Negative, zero or positive, by QCollator for this culture.
    int Compare(const QString &left, const QString &right) const;
    int CompareIgnoreCase(const QString &left, const QString &right) const;

    // Date-and-time texts as the services write them (ISO forms, see IsoDateTime); a text without
    // an offset is a local time. ParseDate rejects a text that carries a time of day.
    std::optional<QDateTime> ParseDateTime(QStringView text) const;
    std::optional<QDate> ParseDate(QStringView text) const;

    // value rounded to decimals places, half away from zero, decided on the shortest decimal text.
    static double RoundHalfAwayFromZero(double value, int decimals);

private:
    QLocale locale_;
};

} // namespace Corvanel::Platform
