// SPDX-License-Identifier: MIT
#include "platform/Json/JsonWriter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using Corvanel::Platform::JsonWriter;

// Pins the exact text JsonWriter produces: first its escaping of single strings, then whole
// documents in compact and indented layout. One fixed sequence of calls feeds each layout, so only
// the writer passed in differs, and calls that close or name something with no object open must
// throw.
TEST(JsonWriter, EscapesEverythingOutsidePrintableAsciiAndTheHtmlSensitiveCharacters)
{
    const struct
    {
        QString Text;
        QByteArray Escaped;
    } cases[] = {
        {QStringLiteral("plain / text 09 az"), "plain / text 09 az"},
        {QStringLiteral("\"\\\n\r\t\b\f"), "\\u0022\\\\\\n\\r\\t\\b\\f"},
        {QStringLiteral("<>&'+`"), "\\u003C\\u003E\\u0026\\u0027\\u002B\\u0060"},
        {QString(QChar(0x01)) + QChar(0x7F) + QChar(0xE9), "\\u0001\\u007F\\u00E9"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\\uD83D\\uDE00"},
        // A lone surrogate, high or low, which no reader would take back.
        {QString(QChar(0xD83D)) + QLatin1Char('x'), "\\uFFFDx"},
        {QString(QChar(0xDE00)) + QChar(0xD83D), "\\uFFFD\\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonWriter::Escape(c.Text), c.Escaped) << c.Escaped.toStdString();
        // Every escaped text reads back as a JSON string.
        QJsonParseError error{};
        // The text is wrapped in an array because a QJsonDocument holds an object or an array, not
        // a bare string.
        QJsonDocument::fromJson("[\"" + JsonWriter::Escape(c.Text) + "\"]", &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << c.Escaped.toStdString();
    }
}

TEST(JsonWriter, CompactAndIndentedLayouts)
{
    // The writer is taken by value, so each call starts a fresh document.
    auto write = [](JsonWriter writer) {
        writer.StartObject();
        writer.Name("a");
        writer.StartObject();
        writer.EndObject();
        writer.Name("b");
        writer.StartArray();
        writer.Number(-1);
        writer.Bool(false);
        // A null QString comes out as null, not as "".
        writer.String(QString());
        writer.Raw("1E-05");
        writer.EndArray();
        writer.Name("c");
        writer.StartArray();
        writer.EndArray();
        writer.EndObject();
        return writer.Take();
    };
    EXPECT_EQ(write(JsonWriter::Compact()), QByteArray(R"({"a":{},"b":[-1,false,null,1E-05],"c":[]})"));
    EXPECT_EQ(write(JsonWriter::Indented("\n")),
              QByteArray("{\n    \"a\": {},\n    \"b\": [\n        -1,\n        false,\n        null,\n        1E-05\n"
                         "    ],\n    \"c\": []\n}"));
    // Nine breaks: one after each opening bracket with content, one after each of the other items,
    // and none inside {} or [].
    EXPECT_EQ(write(JsonWriter::Indented("\r\n")).count("\r\n"), 9);

    JsonWriter unbalanced = JsonWriter::Compact();
    EXPECT_THROW(unbalanced.EndObject(), std::logic_error);
    EXPECT_THROW(unbalanced.Name("x"), std::logic_error);
}
