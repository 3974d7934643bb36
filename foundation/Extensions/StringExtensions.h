// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

namespace Corvanel::Extensions::V2 {

class StringExtensions
{
public:
    StringExtensions() = delete;

    // Drops every line feed and carriage return; a null or empty text gives the empty text.
    static QString RemoveLineBreaks(const QString& source);

    // Splits at single blanks, drops empty and blank pieces and appends each remaining piece
    // followed by one blank ("a  b" gives "a b "). A null text is an argument error.
    static QString RemoveExcessSpaces(const QString& source);

    // The administrative-share form of a local path on another machine: \\name\C$\...
    static QString ConvertDirectoryToRemotePath(const QString& name, const QString& path);

    // Lower-cases the text, then upper-cases a leading ASCII letter and the first character
    // after each full stop followed by white space. Null or empty: returned unchanged.
    static QString ToSentenceCase(const QString& value, const QLocale& locale = QLocale());

    // Title case with en-US rules: each word starts upper case and goes on lower case, except
    // words with no lower-case letter at all, which stay as they are.
    static QString ToTitleCase(const QString& value);
};

} // namespace Corvanel::Extensions::V2
