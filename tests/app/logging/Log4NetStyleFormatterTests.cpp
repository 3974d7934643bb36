// SPDX-License-Identifier: MIT
#include "app/Logging/Log4NetStyleFormatter.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Corvanel::Weather::Logging;
using namespace Corvanel::Platform;

namespace {

// Taken from the formatter, so the expected texts hold whatever line ending it uses.
const QString Nl = Log4NetStyleFormatter::LineEnd();
// Must match the fixed time set in `MakeEvent`; the expected lines all begin with it.
const QString Head = QStringLiteral("2024-05-01 08:30:00,123 ");
const QString Service = QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService");

// One row of the layout table: the parts of an event, the culture to format it in and the exact
// text expected.
struct LineCase {
    const char *Name;
    LogLevel Level;
    QString Category;
    QString Template;
    std::vector<LogValue> Args;
    std::optional<LogException> Exception;
    // A locale name, turned into a QLocale when the row is checked, so results do not depend on
    // the machine's settings.
    const char *Locale;
    QString Expected;
};

// The event id is left unset, as no expected line shows one.
LogEvent MakeEvent(const LineCase &c) {
    LogEvent event;
    event.Timestamp = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 0, 123));
    event.Level = c.Level;
    event.Category = c.Category;
    event.MessageTemplate = c.Template;
    event.Args = c.Args;
    event.Exception = c.Exception;
    return event;
}

TEST(Log4NetStyleFormatter, WritesTheLineLayout) {
    // Level tags are padded to five characters, as in `[INFO ]`, but a level without a tag appears
    // by name, as `[NONE]`. An empty category drops its quotes and the dash as well. Texts are
    // quoted and escaped, while a null QString prints as a bare null. Numbers follow the culture's
    // decimal sign without grouping: 1234567.25 gives 1234567,25 in de-DE. Fifteen digits are
    // still written out, as in 123456789012345, while 1e15 becomes 1E+15; at the small end 0.0001
    // stays and 0.00001 becomes 1E-05.
    const std::vector<LineCase> cases = {
        {"info with category", LogLevel::Information, Service,
         "Fetch completed successfully in {ElapsedMs}ms (attempt {Attempt})", {812.0, 1}, {}, "en-US",
         Head + "[INFO ] \"" + Service + "\" - Fetch completed successfully in 812ms (attempt 1)" + Nl},
        {"trace", LogLevel::Trace, "C", "m", {}, {}, "en-US", Head + "[TRACE] \"C\" - m" + Nl},
        {"debug", LogLevel::Debug, "C", "m", {}, {}, "en-US", Head + "[DEBUG] \"C\" - m" + Nl},
        {"warning", LogLevel::Warning, "C", "m", {}, {}, "en-US", Head + "[WARN ] \"C\" - m" + Nl},
        {"error", LogLevel::Error, "C", "m", {}, {}, "en-US", Head + "[ERROR] \"C\" - m" + Nl},
        {"critical is fatal", LogLevel::Critical, "C", "m", {}, {}, "en-US", Head + "[FATAL] \"C\" - m" + Nl},
        {"other level by name", LogLevel::None, "C", "m", {}, {}, "en-US", Head + "[NONE] \"C\" - m" + Nl},
        {"no category", LogLevel::Information, {}, "Application starting", {}, {}, "en-US",
         Head + "[INFO ] Application starting" + Nl},
        {"string quoted, inner quote escaped", LogLevel::Information, {}, "Query: {Query}",
         {QStringLiteral("say \"hi\"")}, {}, "en-US", Head + "[INFO ] Query: \"say \\\"hi\\\"\"" + Nl},
        {"control characters escaped", LogLevel::Information, {}, "Query: {Query}",
         {QStringLiteral("a\r\nb\tc") + QChar(0x01) + QChar(0x7f) + QChar(0x2028)}, {}, "en-US",
         Head + "[INFO ] Query: \"a\\r\\nb\\tc\\u0001\\u007F\\u2028\"" + Nl},
        {"null, booleans, tokens", LogLevel::Information, {}, "{A} {B} {C} {D}",
         {nullptr, true, false, LogToken{"NotFound"}}, {}, "en-US", Head + "[INFO ] null True False NotFound" + Nl},
        {"null text is a missing value", LogLevel::Information, {}, "'{City}, {State}'",
         {QStringLiteral("Ottawa"), QString()}, {}, "en-US", Head + "[INFO ] '\"Ottawa\", null'" + Nl},
        {"placeholder without value stays", LogLevel::Information, {}, "Service started on {Port} {Other}",
         {37001}, {}, "en-US", Head + "[INFO ] Service started on 37001 {Other}" + Nl},
        {"numbers in the culture, no grouping", LogLevel::Information, {}, "{A} {B} {C}",
         {812.5, 1234567.25, qint64(-1234567)}, {}, "de-DE", Head + "[INFO ] 812,5 1234567,25 -1234567" + Nl},
        {"numbers in en-US", LogLevel::Information, {}, "{A} {B}", {30.0, 0.125}, {}, "en-US",
         Head + "[INFO ] 30 0.125" + Nl},
        {"positional up to the fifteenth digit", LogLevel::Information, {}, "{A} {B} {C} {D} {E} {F}",
         {100000.0, 0.0001, 123456789012345.0, 1e15, 0.00001, -2.5e20}, {}, "en-US",
         Head + "[INFO ] 100000 0.0001 123456789012345 1E+15 1E-05 -2.5E+20" + Nl},
        {"ASCII digits in every culture", LogLevel::Information, {}, "{A} {B}", {812.5, qint64(37001)}, {},
         "ar-EG", Head + "[INFO ] 812" + QLocale(QStringLiteral("ar-EG")).decimalPoint() + "5 37001" + Nl},
        {"exception on the next line", LogLevel::Error, "C", "Network error during API call", {},
         LogException{"std::runtime_error", "connection refused"}, "en-US",
         Head + "[ERROR] \"C\" - Network error during API call" + Nl + "std::runtime_error: connection refused" + Nl},
    };
    for (const LineCase &c : cases) {
        // The rows share one assertion, so the trace is what names the failing case.
        SCOPED_TRACE(c.Name);
        // Compares the whole output including line endings, so a missing or doubled one fails too.
        EXPECT_EQ(Log4NetStyleFormatter::Format(MakeEvent(c), QLocale(QString::fromLatin1(c.Locale))), c.Expected);
    }
}

TEST(Log4NetStyleFormatter, TimestampIsZeroPaddedTwentyFourHour) {
    // Single digits are used on purpose: month 1 gives 01, and 7 milliseconds give 007, after a
    // comma and not a point.
    EXPECT_EQ(Log4NetStyleFormatter::Timestamp(QDateTime(QDate(2024, 1, 2), QTime(23, 4, 5, 7))),
              "2024-01-02 23:04:05,007");
}

} // namespace
