// SPDX-License-Identifier: MIT
#include "platform/Json/JsonWriter.h"

#include <stdexcept>

namespace Corvanel::Platform {

namespace {

// Builds JSON text by appending tokens to one buffer in the order of the calls. Values and opening
// braces go through BeforeValue, which uses the entry count of the innermost container to place
// commas and line breaks; Name does this for a member and sets a flag so that its value adds no
// second separator. Inside an object, call Name before each value, and close each container with
// its matching End call.
void AppendUnicodeEscape(QByteArray& out, char16_t unit)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out.append("\\u");
    out.append(digits[(unit >> 12) & 0xF]);
    out.append(digits[(unit >> 8) & 0xF]);
    out.append(digits[(unit >> 4) & 0xF]);
    out.append(digits[unit & 0xF]);
}

} // namespace

QByteArray JsonWriter::Escape(const QString& value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i].unicode();
        if (QChar::isSurrogate(unit)) {
            const bool pair = QChar::isHighSurrogate(unit) && i + 1 < value.size() &&
                              value[i + 1].isLowSurrogate();
            if (pair) {
                AppendUnicodeEscape(out, unit);
                AppendUnicodeEscape(out, value[++i].unicode());
            } else {
                AppendUnicodeEscape(out, u'\uFFFD');
            }
            continue;
        }
        // Each continue moves on to the next character of the loop, so only unmatched characters
        // reach the range test below.
        switch (unit) {
        case u'\\': out.append("\\\\"); continue;
        case u'\n': out.append("\\n"); continue;
        case u'\r': out.append("\\r"); continue;
        case u'\t': out.append("\\t"); continue;
        case u'\b': out.append("\\b"); continue;
        case u'\f': out.append("\\f"); continue;
        case u'"': case u'&': case u'\'': case u'+': case u'<': case u'>': case u'`':
            AppendUnicodeEscape(out, unit);
            continue;
        default:
            break;
        }
        if (unit < 0x20 || unit > 0x7E)
            AppendUnicodeEscape(out, unit);
        else
            out.append(static_cast<char>(unit));
    }
    return out;
}

void JsonWriter::NewLine(std::size_t depth)
{
    if (!_lineEnd)
        return;
    _text.append(*_lineEnd);
    _text.append(QByteArray(static_cast<qsizetype>(depth * 4), ' '));
}

void JsonWriter::BeforeValue()
{
    if (_afterName) {
        _afterName = false;
        return;
    }
    if (_counts.empty())
        return; // the document's root value
    // The count is tested before it grows: the first entry sees 0 and gets no comma, the second
    // sees 1.
    if (_counts.back()++ > 0)
        _text.append(',');
    NewLine(_counts.size());
}

void JsonWriter::Start(char brace)
{
    // This must come before the push, because the new container is an entry of its parent and is
    // counted there.
    BeforeValue();
    _text.append(brace);
    _counts.push_back(0);
}

void JsonWriter::End(char brace)
{
    if (_counts.empty() || _afterName)
        throw std::logic_error("JsonWriter: unbalanced container");
    // Read before the pop; afterwards the size is the parent's depth, which lines the closing
    // brace up with the line that opened it. Without entries no line break is added, giving {} or
    // [].
    const bool hadEntries = _counts.back() > 0;
    _counts.pop_back();
    if (hadEntries)
        NewLine(_counts.size());
    _text.append(brace);
}

void JsonWriter::StartObject() { Start('{'); }
void JsonWriter::EndObject() { End('}'); }
void JsonWriter::StartArray() { Start('['); }
void JsonWriter::EndArray() { End(']'); }

void JsonWriter::Name(std::string_view name)
{
    // A second name in a row is rejected, but a name inside an array is not detected.
    if (_counts.empty() || _afterName)
        throw std::logic_error("JsonWriter: a name outside an object");
    if (_counts.back()++ > 0)
        _text.append(',');
    NewLine(_counts.size());
    _text.append('"');
    _text.append(Escape(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    _text.append(_lineEnd ? "\": " : "\":");
    _afterName = true;
}

void JsonWriter::String(const QString& value)
{
    // Handled before BeforeValue, since Null calls it itself and the entry would otherwise be
    // counted twice.
    if (value.isNull()) {
        Null();
        return;
    }
    BeforeValue();
    _text.append('"');
    _text.append(Escape(value));
    _text.append('"');
}

void JsonWriter::Null() { Raw("null"); }

void JsonWriter::Bool(bool value) { Raw(value ? "true" : "false"); }

void JsonWriter::Number(std::int64_t value)
{
    BeforeValue();
    _text.append(QByteArray::number(static_cast<qlonglong>(value)));
}

// The token is copied without quoting or escaping, so the caller must pass a complete JSON value.
void JsonWriter::Raw(std::string_view token)
{
    BeforeValue();
    _text.append(token.data(), static_cast<qsizetype>(token.size()));
}

} // namespace Corvanel::Platform
