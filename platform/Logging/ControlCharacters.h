// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace Corvanel::Platform {

// Writes the characters that end or bend a line somewhere (C0, DEL, C1 and the Unicode line and
// paragraph separators) as escapes: \r, \n, \t, else \uXXXX. A text from outside, embedded in an
// error message or a log line, can then neither break that line nor forge another. Everything
// else, the backslash included, is kept as it is.
QString EscapeControlCharacters(QStringView text);
// The same on UTF-8 bytes; bytes that are not UTF-8 are kept.
std::string EscapeControlCharacters(std::string_view utf8);

} // namespace Corvanel::Platform
