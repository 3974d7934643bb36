// SPDX-License-Identifier: MIT
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggerFactory.h"
#include "app/Logging/LoggingConfiguration.h"
#include "app/Logging/LoggingCore.h"
#include "app/Logging/QtMessageRouter.h"

#include "platform/Http/HttpFailure.h"
#include "platform/Json/JsonContract.h"
#include "platform/Json/JsonContractReader.h"
#include "platform/Json/JsonDictionary.h"
#include "platform/Time/FakeClock.h"
#include "platform/Xml/XmlContractReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Corvanel::Weather::Logging;
using namespace Corvanel::Platform;

namespace {

// Runs the logging set-up of CreateDefault end to end against a temporary folder and a fake clock,
// then judges it by the text that ends up on disk. A message enters through a logger of the
// factory, through GlobalLogger or through Qt's own message functions, passes the shared core and
// lands in the file of the clock's current day, which Today reads back. All three ways share the
// one core, so once it is closed none of them adds a line. The clock moves only when a test
// advances it, so whole lines can be compared, stamp included.
class LoggingPipelineTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the folder is removed only after the factory and the
    // fixture's hold on the core are gone.
    QTemporaryDir temp;
    QString folder = temp.filePath("logs");
    // The 250 milliseconds are there to be seen: they give the ",250" in the expected stamps.
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(8, 30, 0, 250), Qt::UTC));
    std::shared_ptr<LoggingCore> core = LoggingConfiguration::CreateDefault(folder, clock);
    LoggerFactory factory{core};

    void TearDown() override { core->CloseAndFlush(); }

    // The name follows the fake clock, so after an Advance this reads another file. A file that
    // cannot be opened gives an empty string, the same as an empty file.
    QString Today() const {
        QFile file(QDir(folder).filePath("corvanel-weather-" + clock->LocalToday().toString("yyyyMMdd") + ".log"));
        // Compared with "\n" line ends on every platform.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).replace("\r\n", "\n") : QString();
    }
};

TEST_F(LoggingPipelineTest, CreatesTheFolderAndFiltersByCategory) {
    EXPECT_TRUE(QDir(folder).exists());
    struct Case {
        const char *Category;
        LogLevel Level;
        bool Written;
    };
    // The AspNetCore rule covers the category itself and those below it after a dot.
    // "Microsoft.AspNetCoreX" merely begins with the same letters, so its Information event must
    // still be written.
    const Case cases[] = {
        {"Corvanel.Weather.Services.ApiService", LogLevel::Trace, false},
        {"Corvanel.Weather.Services.ApiService", LogLevel::Debug, false},
        {"Corvanel.Weather.Services.ApiService", LogLevel::Information, true},
        {"Microsoft.AspNetCore", LogLevel::Information, false},
        {"Microsoft.AspNetCore.Hosting.Diagnostics", LogLevel::Information, false},
        {"Microsoft.AspNetCore.Hosting.Diagnostics", LogLevel::Warning, true},
        {"Microsoft.AspNetCoreX", LogLevel::Information, true},
        {"Microsoft.Hosting.Lifetime", LogLevel::Information, true},
        {"Microsoft.Hosting.Lifetime", LogLevel::Debug, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString marker = QStringLiteral("event %1").arg(++n);
        auto logger = factory.CreateLogger(QString::fromLatin1(c.Category));
        EXPECT_EQ(logger->IsEnabled(c.Level), c.Written) << c.Category;
        logger->Log(c.Level, std::nullopt, marker, {}, std::nullopt);
        // The file grows from case to case, so each event has its own number. The closing quote of
        // the category before it and the line end after it make sure the whole message is matched.
        EXPECT_EQ(Today().contains(QStringLiteral("\" - ") + marker + '\n'), c.Written) << c.Category;
    }
}

TEST_F(LoggingPipelineTest, StampsLocalTimeAndRollsWithTheClock) {
    auto logger = factory.CreateLogger("Corvanel.Weather.Services.WeatherBackgroundService");
    logger->LogInformation("Fetch completed successfully in {ElapsedMs}ms (attempt {Attempt})", 812.0, 1);
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] \"Corvanel.Weather.Services.WeatherBackgroundService\" - "
                       "Fetch completed successfully in 812ms (attempt 1)\n");

    // A week of days: on the eighth the first day's file goes.
    for (int day = 1; day <= 7; ++day) {
        // The first line was written on 1 May, so the loop writes on 2 to 8 May. That makes eight
        // days, of which seven files may stay.
        clock->Advance(std::chrono::hours(24));
        logger->LogWarning("day {Day}", day);
    }
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 7);
    EXPECT_EQ(files.first(), "corvanel-weather-20240502.log");
    EXPECT_EQ(files.last(), "corvanel-weather-20240508.log");
}

TEST_F(LoggingPipelineTest, GlobalLoggerShowsNoCategoryAndStopsAtClose) {
    GlobalLogger::Install(core);
    GlobalLogger::Logger()->LogInformation("Application starting");
    GlobalLogger::CloseAndFlush();
    GlobalLogger::Logger()->LogInformation("after close");
    // Error is well above the level that the filter lets through, so the line can be missing only
    // because the core is closed.
    factory.CreateLogger("Late")->LogError("after close");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] Application starting\n");
}

// An answer of a service with a forged log line in a member name, in a parser's token, in a
// namespace, in a transport's failure text; each failure logged with its exception.
std::exception_ptr Failure(const std::function<void()> &read) {
    try {
        read();
    } catch (...) {
        return std::current_exception();
    }
    // Reached when the read did not throw. The null pointer then stops the test at its
    // ASSERT_TRUE, so a reader that accepts the input cannot pass unnoticed.
    return nullptr;
}

// The values are ints, so the text "a" in the first answer fails at the member whose name carries
// the forged line.
struct JsonAnswer {
    JsonDictionary<int> Values;
    static constexpr auto JsonMembers() { return std::tuple{JsonField<&JsonAnswer::Values>("values")}; }
};

struct XmlAnswer {
    static constexpr XmlRootName XmlRoot{"feed", "urn:feed"};
    static constexpr auto XmlMembers() { return std::tuple{}; }
};

TEST_F(LoggingPipelineTest, NothingFromOutsideForgesALine) {
    const std::string forged = "2001-01-01 00:00:00,000 [FATAL] forged";
    const std::string separator = "\xe2\x80\xa8"; // U+2028
    // The line breaks arrive encoded where a parser is involved: the raw string keeps \r\n as JSON
    // escapes, and the XML uses character references, because plain breaks in an attribute would
    // be normalised to spaces. The parsers themselves turn them into real breaks.
    const std::vector<std::pair<const char *, std::exception_ptr>> failures{
        {"member name", Failure([&] {
             (void)ReadJsonContract<JsonAnswer>(std::string_view(R"({"values": {"x\r\n)" + forged + R"(": "a"}})"));
         })},
        {"parser token", Failure([&] {
             // Not UTF-8 at the end: the parser quotes the text it read before.
             (void)ReadJsonContract<JsonAnswer>(std::string_view(R"({"values": {"x)" + separator + forged + "\xff\": 1}}"));
         })},
        {"namespace", Failure([&] {
             (void)ReadXmlContract<XmlAnswer>(QByteArrayView("<feed xmlns='urn:&#13;&#10;" + forged + "'/>"));
         })},
        {"transport text", std::make_exception_ptr(HttpFailure(
             HttpFailureKind::RequestFailed, QString::fromStdString("Weird server reply (\r\n" + forged + ")")))},
        {"any other exception", std::make_exception_ptr(std::runtime_error("x\n" + forged + separator + forged))},
    };
    auto logger = factory.CreateLogger("Corvanel.Weather.Services.OpenMeteoService");
    for (const auto &[name, failure] : failures) {
        ASSERT_TRUE(failure) << name;
        logger->LogError(LogException::From(failure), "Failed to read the answer ({Source})", name);
    }
    // A template put together from outside text.
    logger->LogWarning(QString::fromStdString("Unexpected answer: \n" + forged));

    const QString text = Today();
    // Whatever a reader of the file takes for a line end.
    const QStringList lines = text.split(QRegularExpression("[\\r\\n\\x{85}\\x{2028}\\x{2029}]"), Qt::SkipEmptyParts);
    // Each failure takes two lines, one for the message and one for its exception, and the warning
    // takes one: 2 * 5 + 1 = 11.
    EXPECT_EQ(lines.size(), 2 * qsizetype(failures.size()) + 1) << text.toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.startsWith("2001-")) << line.toStdString();
    EXPECT_TRUE(text.contains("x\\r\\n2001-01-01 00:00:00,000 [FATAL] forged")) << "escaped, not dropped";
}

Q_LOGGING_CATEGORY(lcTestQpa, "qt.qpa.test")

TEST_F(LoggingPipelineTest, QtDiagnosticsGoToTheirOwnCategory) {
    QtMessageRouter::Install(core);
    // The braces must come out unchanged: Qt's text is no template, so {x} is not a placeholder to
    // fill.
    qWarning("Binding loop {x}\nforged line");
    qDebug("dropped at Debug");
    qCCritical(lcTestQpa, "plugin failed");
    // The message handler belongs to the whole process, so it is taken out before the core of this
    // test goes away.
    QtMessageRouter::Uninstall();
    qWarning("not routed");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [WARN ] \"Qt\" - Binding loop {x}\\nforged line\n"
                       "2024-05-01 08:30:00,250 [ERROR] \"Qt.qt.qpa.test\" - plugin failed\n");
}

// Qt aborts the process once a fatal message is handled: the message reaches the terminal, and
// the log holds it as a whole last line.
TEST_F(LoggingPipelineTest, AFatalQtMessageIsAWholeLastLineAndReachesTheTerminal) {
    // The statement runs in a child process, so the abort and the installed handler do not touch
    // this one, which afterwards reads the file the child wrote. The pattern covers the whole
    // error output: "before" must not show up there.
    EXPECT_DEATH(
        {
            QtMessageRouter::Install(core);
            qInfo("before");
            qFatal("Could not open DRM device");
        },
        "^Could not open DRM device\n$");
    EXPECT_EQ(Today(), "2024-05-01 08:30:00,250 [INFO ] \"Qt\" - before\n"
                       "2024-05-01 08:30:00,250 [FATAL] \"Qt\" - Could not open DRM device\n");
}

} // namespace
