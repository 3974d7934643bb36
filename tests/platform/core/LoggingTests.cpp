// SPDX-License-Identifier: MIT
#include "platform/Http/HttpStatusCode.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Logging/CapturingLoggerFactory.h"
#include "platform/Logging/ControlCharacters.h"
#include "platform/Logging/MessageTemplate.h"
#include "platform/Logging/NullLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Corvanel::Platform;

// Checks the logging pieces from the inside out: filling message templates, escaping control
// characters, typed log values, and the loggers that keep records in memory for tests. A log call
// pairs its arguments with the template's placeholders by position, and the record keeps both the
// finished message and the raw template. Each value carries a kind, so a renderer can treat a
// string differently from a token such as a status name. A level threshold decides whether a call
// leaves a record.
TEST(MessageTemplate, FillsPlaceholdersInOrder) {
    const std::vector<LogValue> args{LogValue(QStringLiteral("52.52")), LogValue(13.4), LogValue(3)};
    // Names play no part in the matching, and the D2 format is ignored: 3 comes out as 3, not 03.
    EXPECT_EQ(MessageTemplate::Render(QStringLiteral("At {Latitude},{Longitude} for {Days:D2} days"), args),
              QStringLiteral("At 52.52,13.4 for 3 days"));
    // Doubled braces become single literal ones, and a placeholder without an argument stays
    // visible as {B}.
    EXPECT_EQ(MessageTemplate::Render(QStringLiteral("{{literal}} {A} {B}"), {LogValue(1)}),
              QStringLiteral("{literal} 1 {B}"));
    // Escaped braces yield no name, and the width ,5 and the @ prefix are stripped from the names.
    EXPECT_EQ(MessageTemplate::PlaceholderNames(QStringLiteral("{A} {{x}} {B,5} {@C}")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // A custom renderer sees the kinds, so it can quote strings and not tokens.
    const auto quoted = MessageTemplate::Render(QStringLiteral("{Status} for {Query}"),
                                                {LogValue(HttpStatusCode::AsLogToken(404)), LogValue("Köln")},
                                                [](const LogValue &v) {
                                                    // The status is a token and stays bare, while the
                                                    // city is a string and gets quotes.
                                                    return v.GetKind() == LogValue::Kind::String ? u'"' + v.ToString() + u'"'
                                                                                                 : v.ToString();
                                                });
    EXPECT_EQ(quoted, QStringLiteral("NotFound for \"Köln\""));
}

TEST(ControlCharacters, EscapesWhatEndsALineAndKeepsTheRest) {
    const struct {
        const char *Name;
        // The input as UTF-8 bytes. The case with a NUL passes its length of 4, since a plain
        // literal would end at that byte. The U+0085 literal is split before b, which would
        // otherwise be read as another hex digit.
        std::string Utf8;
        std::string Escaped;
    } cases[] = {
        {"plain text, quotes and backslashes kept", "K\xc3\xb6ln \"a\\n\"", "K\xc3\xb6ln \"a\\n\""},
        {"forged line", "x\r\n2001-01-01 00:00:00,000 [FATAL] y", "x\\r\\n2001-01-01 00:00:00,000 [FATAL] y"},
        {"tab, NUL, escape, DEL", std::string("\t\0\x1b\x7f", 4), "\\t\\u0000\\u001B\\u007F"},
        {"C1 next line", "a\xc2\x85" "b", "a\\u0085b"},
        {"line and paragraph separators", "\xe2\x80\xa8\xe2\x80\xa9", "\\u2028\\u2029"},
        {"other three-byte characters kept", "\xe2\x80\xa6\xe2\x82\xac", "\xe2\x80\xa6\xe2\x82\xac"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The byte and QString overloads must agree on each case, so a log line looks the same by
        // either route.
        EXPECT_EQ(EscapeControlCharacters(std::string_view(c.Utf8)), c.Escaped);
        EXPECT_EQ(EscapeControlCharacters(QString::fromStdString(c.Utf8)), QString::fromStdString(c.Escaped));
    }
    // 0xFF never occurs in UTF-8 and 0xC2 lacks its second byte; neither may be dropped or read
    // past the end.
    EXPECT_EQ(EscapeControlCharacters(std::string_view("\xff\xc2")), "\xff\xc2"); // not UTF-8: kept as bytes
}

TEST(LogValue, KeepsItsKind) {
    EXPECT_EQ(LogValue(QStringLiteral("x")).GetKind(), LogValue::Kind::String);
    EXPECT_EQ(LogValue(7u).GetKind(), LogValue::Kind::Integer);
    EXPECT_EQ(LogValue(2.5f).GetKind(), LogValue::Kind::Double);
    EXPECT_EQ(LogValue(true).ToString(), QStringLiteral("True"));
    // An empty optional prints as (null), while a filled one prints like the plain value.
    EXPECT_EQ(LogValue(std::optional<double>()).ToString(), QStringLiteral("(null)"));
    EXPECT_EQ(LogValue(std::optional<double>(0.1)).ToString(), QStringLiteral("0.1"));
    EXPECT_EQ(LogValue(LogToken{QStringLiteral("TooManyRequests")}).GetKind(), LogValue::Kind::Token);
}

TEST(CapturingLogger, RecordsEverythingAboveItsLevel) {
    // Debug is the lowest level kept, so the trace call leaves no record and the debug call is at
    // index 0.
    CapturingLogger logger(QStringLiteral("Tests"), LogLevel::Debug);
    logger.LogTrace(QStringLiteral("hidden"));
    logger.LogDebug(QStringLiteral("Fetching {Latitude}"), QStringLiteral("1.5"));
    logger.LogWarning(EventId{7, QStringLiteral("Status")}, QStringLiteral("API returned {StatusCode}"),
                      HttpStatusCode::AsLogToken(429));
    // The exception is stored as text, its type name and its message, apart from the log message.
    logger.LogError(LogException::From(std::runtime_error("bad")), QStringLiteral("Failed for {Id}"), 3);

    const auto records = logger.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Message, QStringLiteral("Fetching 1.5"));
    EXPECT_EQ(records[1].Level, LogLevel::Warning);
    EXPECT_EQ(records[1].Id, (EventId{7, QStringLiteral("Status")}));
    EXPECT_EQ(records[1].Message, QStringLiteral("API returned TooManyRequests"));
    EXPECT_EQ(records[2].Exception->Type, QStringLiteral("std::runtime_error"));
    EXPECT_EQ(records[2].Exception->Message, QStringLiteral("bad"));
    // The template keeps {Id} unfilled, so records of the same event can be matched whatever their
    // arguments.
    EXPECT_EQ(records[2].Template, QStringLiteral("Failed for {Id}"));
    EXPECT_EQ(logger.RecordsAt(LogLevel::Error).size(), 1u);

    EXPECT_FALSE(NullLogger::Instance()->IsEnabled(LogLevel::Critical));
    // OrNull swaps a null pointer for the shared do-nothing logger, so callers can log without a
    // check.
    EXPECT_EQ(NullLogger::OrNull(nullptr), NullLogger::Instance());
}

TEST(CapturingLoggerFactory, LoggersShareOneOrderedList) {
    // The factory's level applies to the loggers it creates, so the debug call on the second one
    // is dropped. The rest are listed in call order, each with its logger's category.
    CapturingLoggerFactory factory(LogLevel::Information);
    auto first = factory.CreateLogger(QStringLiteral("A"));
    auto second = factory.CreateLogger(QStringLiteral("B"));
    first->LogInformation(QStringLiteral("one"));
    second->LogDebug(QStringLiteral("below the level"));
    second->LogError(QStringLiteral("two"));
    const auto records = factory.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Category, QStringLiteral("A"));
    EXPECT_EQ(records[1].Category, QStringLiteral("B"));
}

TEST(HttpStatusCode, NamesOrNumbers) {
    EXPECT_EQ(HttpStatusCode::Name(404), QStringLiteral("NotFound"));
    EXPECT_EQ(HttpStatusCode::Name(500), QStringLiteral("InternalServerError"));
    EXPECT_EQ(HttpStatusCode::Name(200), QStringLiteral("OK"));
    // A code without a name falls back to its digits.
    EXPECT_EQ(HttpStatusCode::Name(299), QStringLiteral("299"));
}
