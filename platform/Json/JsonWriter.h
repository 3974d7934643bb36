// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvanel::Platform {

// The one JSON writer of the files this program keeps. Compact: no white space at all. Indented:
// four spaces per level, one member or entry per line, "name": value, empty containers as {} and
// [], no line end after the last token. Text is always escaped the same way: every character
// outside printable ASCII and the HTML-sensitive ones (< > & ' " + `) become \u escapes, so the
// output is plain ASCII; a character beyond the BMP is its surrogate pair, and a lone surrogate,
// which no reader accepts, becomes U+FFFD.
class JsonWriter
{
public:
    static JsonWriter Compact() { return JsonWriter(std::nullopt); }
    static JsonWriter Indented(QByteArray lineEnd) { return JsonWriter(std::move(lineEnd)); }

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void Name(std::string_view name);
    void String(const QString& value); // a null QString is written as null
    void Null();
    void Bool(bool value);
    void Number(std::int64_t value);
    // A value already in its JSON form (a number formatted by the caller).
    void Raw(std::string_view token);

    // The text written so far.
    const QByteArray& Text() const { return _text; }
    QByteArray Take() { return std::move(_text); }

    // The escaped form of value, without the surrounding quotes.
    static QByteArray Escape(const QString& value);

private:
    explicit JsonWriter(std::optional<QByteArray> lineEnd) : _lineEnd(std::move(lineEnd)) {}

    void BeforeValue();
    void Start(char brace);
    void End(char brace);
    void NewLine(std::size_t depth);

    std::optional<QByteArray> _lineEnd; // none: compact
    QByteArray _text;
    std::vector<int> _counts; // entries written so far, per open container
    bool _afterName = false;
};

} // namespace Corvanel::Platform
