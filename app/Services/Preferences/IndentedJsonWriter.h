// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvanel::Weather::Services {

// A small JSON writer with the exact layout the preferences file uses: four spaces per level,
// one member or entry per line, "name": value, empty containers as {} and [], no line end after
// the last token. Text is escaped as the common web-safe default does: every character outside
// printable ASCII and the HTML-sensitive ones (< > & ' " + `) become \u escapes, so the file
// is plain ASCII.
class IndentedJsonWriter
{
public:
    explicit IndentedJsonWriter(QByteArray lineEnd = DefaultLineEnd());

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void Name(std::string_view name);
    void String(const QString& value); // a null QString is written as null
    void Null();
    void Bool(bool value);
    void Number(std::int64_t value);

    // The text written so far.
    const QByteArray& Text() const { return _text; }

    // The platform's line end.
    static QByteArray DefaultLineEnd();
    // The escaped form of value, without the surrounding quotes.
    static QByteArray Escape(const QString& value);

private:
    void BeforeValue();
    void Start(char brace);
    void End(char brace);
    void NewLine(std::size_t depth);

    QByteArray _lineEnd;
    QByteArray _text;
    std::vector<int> _counts; // entries written so far, per open container
    bool _afterName = false;
};

} // namespace Corvanel::Weather::Services
