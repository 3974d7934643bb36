// SPDX-License-Identifier: MIT
#include "platform/Logging/ControlCharacters.h"

#include <cstdio>

namespace Corvanel::Platform {

namespace {

// Replaces control characters and the Unicode line and paragraph separators with visible escapes,
// so that a text stays on one line. The UTF-16 and UTF-8 overloads share the same escape forms
// through AppendEscape. Backslashes already in the text are not doubled, so the result cannot be
// reliably turned back.
bool NeedsEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

template <typename Out>
void AppendEscape(Out &out, char32_t c) {
    switch (c) {
    case U'\r':
        out += "\\r";
        return;
    case U'\n':
        out += "\\n";
        return;
    case U'\t':
        out += "\\t";
        return;
    default: {
        // Six characters and the terminator fit, as no value above 0x2029 is passed in.
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
        out += hex;
    }
    }
}

} // namespace

QString EscapeControlCharacters(QStringView text) {
    qsizetype first = 0;
    while (first < text.size() && !NeedsEscape(text[first].unicode()))
        ++first;
    if (first == text.size())
        return text.toString();
    QString out;
    out.reserve(text.size() + 8);
    out += text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (NeedsEscape(c))
            AppendEscape(out, c);
        else
            out += QChar(c);
    }
    return out;
}

std::string EscapeControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Gives 0 past the end, so a sequence cut short matches no pattern and its bytes are
        // copied as they are.
        const auto next = [&](std::size_t k) {
            return i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
        };
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(out, byte);
        } else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) { // C1
            AppendEscape(out, next(1));
            ++i;
        } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) { // U+2028, U+2029
            AppendEscape(out, next(2) == 0xA8 ? 0x2028 : 0x2029);
            i += 2;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace Corvanel::Platform
