// SPDX-License-Identifier: MIT
#include "foundation/Extensions/StringExtensions.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Corvanel::Extensions::V2 {

// Builds changed copies of texts: stripped of line breaks or repeated blanks, turned into a
// network path, or put into sentence or title case. The functions keep no state between calls
// apart from constant static helpers. The two case functions scan from left to right and append to
// a new result, since a change of case can alter the length of a text.
QString StringExtensions::RemoveLineBreaks(const QString& source)
{
    if (source.isEmpty())
        return QStringLiteral("");
    QString result = source;
    result.remove(QLatin1Char('\n'));
    result.remove(QLatin1Char('\r'));
    return result;
}

QString StringExtensions::RemoveExcessSpaces(const QString& source)
{
    if (source.isNull())
        throw std::invalid_argument("source");
    QString result = QStringLiteral("");
    // Runs of blanks yield empty pieces, which are dropped, as are pieces of other white space
    // only. Each kept piece is followed by a blank, the last one included: "a  b" becomes "a b ".
    for (const QString& piece : source.split(QLatin1Char(' '))) {
        if (piece.trimmed().isEmpty())
            continue;
        result += piece;
        result += QLatin1Char(' ');
    }
    return result;
}

// Turns a drive letter into a share name: "srv" and "C:\data" give "\\srv\C$\data".
QString StringExtensions::ConvertDirectoryToRemotePath(const QString& name, const QString& path)
{
    QString share = path;
    share.replace(QLatin1Char(':'), QLatin1Char('$'));
    return QStringLiteral("\\\\") + name + QLatin1Char('\\') + share;
}

QString StringExtensions::ToSentenceCase(const QString& value, const QLocale& locale)
{
    if (value.isEmpty())
        return value;
    // Everything is lowered first, so capitals inside a sentence are lost: "HELLO. WORLD" becomes
    // "hello. world", the matches "h" and ". w" are raised, and the result is "Hello. World".
    const QString lower = locale.toLower(value);
    // Unicode properties, so that \s also takes a no-break space as white space.
    static const QRegularExpression starts(QStringLiteral("(?:^[a-z])|\\.\\s+(?:.)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype copied = 0;
    for (auto it = starts.globalMatch(lower); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Match positions refer to lower, not to result; copied marks how far lower has been taken
        // over.
        result += lower.mid(copied, match.capturedStart() - copied);
        result += locale.toUpper(match.captured());
        copied = match.capturedEnd();
    }
    result += lower.mid(copied);
    return result;
}

namespace {

// Digits and combining marks are no separators, but an underscore counts as punctuation, so
// "snake_case" becomes "Snake_Case".
bool IsWordSeparator(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol() || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format;
}

} // namespace

QString StringExtensions::ToTitleCase(const QString& value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString result;
    result.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        const QChar c = value[i];
        if (!c.isLetter()) {
            result += c;
            ++i;
            continue;
        }
        // A word starts at a letter and runs on through letters, digits, marks and
        // apostrophes up to the next blank, punctuation or symbol.
        bool hasLowerCase = c.isLower();
        const qsizetype start = i + 1;
        qsizetype end = start;
        while (end < value.size()) {
            const QChar next = value[end];
            if (next == QLatin1Char('\'') || !IsWordSeparator(next)) {
                hasLowerCase = hasLowerCase || next.isLower();
                ++end;
            } else {
                break;
            }
        }
        result += english.toUpper(QString(c));
        const QString rest = value.mid(start, end - start);
        // A word without any lower-case letter is taken for an acronym and kept: "NASA" stays,
        // while "hELLO" becomes "Hello".
        result += hasLowerCase ? english.toLower(rest) : rest;
        i = end;
    }
    return result;
}

} // namespace Corvanel::Extensions::V2
