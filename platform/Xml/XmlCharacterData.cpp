// SPDX-License-Identifier: MIT
#include "platform/Xml/XmlCharacterData.h"

#include "platform/Xml/XmlContractError.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Corvanel::Platform::XmlDetail {

namespace {

// Longer than any reference we accept ("#x10FFFF"), short enough to keep error texts small.
constexpr std::size_t MaxReferenceLength = 16;

// Surrogates (0xD800 to 0xDFFF), 0xFFFE, 0xFFFF and the control characters below 0x20 other than
// tab, line feed and carriage return are out.
bool IsXmlCharacter(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a value that IsXmlCharacter accepted, so it makes no range check. 0x20AC takes the
// three-byte form: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

[[noreturn]] void FailReference(std::string_view name)
{
    throw XmlContractError("reference to an undeclared entity '" + std::string(name) + "'");
}

// Expects name to start with '#'. Digits accumulate from the left: "#65" gives 6 * 10 + 5 = 65,
// the letter A, while "#x1F" gives 1 * 16 + 15 = 31, which is refused as a control character.
std::uint32_t CharacterReference(std::string_view name)
{
    // name is "#123" or "#x1F"
    const bool hex = name.size() > 1 && name[1] == 'x';
    // Only a lowercase x marks hexadecimal; "#X41" fails at the X as a malformed digit.
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        throw XmlContractError("an empty character reference");
    std::uint32_t value = 0;
    for (const char d : digits) {
        std::uint32_t digit = 0;
        if (d >= '0' && d <= '9')
            digit = static_cast<std::uint32_t>(d - '0');
        else if (hex && d >= 'a' && d <= 'f')
            digit = static_cast<std::uint32_t>(d - 'a' + 10);
        else if (hex && d >= 'A' && d <= 'F')
            digit = static_cast<std::uint32_t>(d - 'A' + 10);
        else
            throw XmlContractError("a malformed character reference");
        value = value * (hex ? 16 : 10) + digit;
        // Stopping here keeps value from overflowing 32 bits on a long run of digits; the check
        // below then refuses it.
        if (value > 0x10FFFF)
            break;
    }
    if (!IsXmlCharacter(value))
        throw XmlContractError("a character reference to a character XML does not allow");
    return value;
}

} // namespace

// raw must be non-null and null-terminated. One pass copies the text between references and
// decodes each where it stands; decoded output is not scanned again, so "&amp;lt;" becomes "&lt;".
QString DecodeCharacterData(const char* raw)
{
    const std::string_view text(raw);
    if (text.find('&') == std::string_view::npos)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));

    std::string out;
    // Enough for the result, as no accepted reference is shorter than the UTF-8 bytes it yields.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t amp = text.find('&', at);
        out.append(text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
        if (amp == std::string_view::npos)
            break;
        // For "a&lt;b", amp is 1 and end is 4, so the name is "lt" and the search resumes at 5.
        const std::size_t end = text.find(';', amp + 1);
        if (end == std::string_view::npos || end - amp - 1 > MaxReferenceLength)
            throw XmlContractError("a '&' that starts no reference");
        const std::string_view name = text.substr(amp + 1, end - amp - 1);
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "apos")
            out += '\'';
        else if (name == "quot")
            out += '"';
        else if (!name.empty() && name[0] == '#')
            AppendUtf8(out, CharacterReference(name));
        else
            FailReference(name);
        at = end + 1;
    }
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace Corvanel::Platform::XmlDetail
