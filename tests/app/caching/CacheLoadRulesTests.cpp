// SPDX-License-Identifier: MIT
#include "CacheFixture.h"

#include "app/Services/Caching/PollenCacheService.h"
#include "app/Services/Caching/SunMoonCacheService.h"
#include "app/Services/Caching/YesterdayDailyCacheService.h"
#include "app/Services/Caching/YesterdayHourlyCacheService.h"

#include <QFileInfo>

#include <functional>

#ifndef Q_OS_WIN
#include "tests/FileSizeLimit.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace CacheTests {
namespace {

using Weather::Services::Caching::DailyForecastList;
using Weather::Services::Caching::HourlyForecastList;
using Weather::Services::Caching::PollenCacheService;
using Weather::Services::Caching::SunMoonCacheService;
using Weather::Services::Caching::YesterdayDailyCacheService;
using Weather::Services::Caching::YesterdayHourlyCacheService;
using Weather::Models::Implementation::Pollen::PollenInformation;
using Weather::Models::Implementation::SunMoon::SunMoonPoint;
using Weather::Models::Implementation::WeatherForecast::DailyForecastPoint;
using Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Checks when a cache file counts as data, when it is silently passed over and when it is a logged
// failure. The table tests write raw bytes with the fixture, load them through a service and sort
// the result by the returned optional and the log. The other tests go through Save first and then
// change the clock, the location, the folder or what stands at the path. Error id 35 stands for a
// failed load and id 36 for a failed save, and neither call may throw.
const QString Key = QStringLiteral("39.4301,-77.80416");

// Nothing and Failure both come back as an empty optional; only the log tells them apart. Nothing
// means there is no usable data and no log line, Failure means the file could not be read as a
// cache.
enum class Outcome { Data, Nothing, Failure };

struct FileCase {
    const char *Name;
    QByteArray Bytes;
    Outcome Expected;
};

const char *OutcomeName(Outcome outcome)
{
    return outcome == Outcome::Data ? "data" : outcome == Outcome::Nothing ? "nothing" : "failure";
}

// The units are copied in the machine's own byte order, which agrees with the FF FE signature on a
// little-endian machine. size() counts 16-bit units, hence twice as many bytes.
QByteArray Utf16WithSignature(const QByteArray &utf8)
{
    QByteArray bytes("\xFF\xFE");
    const QString text = QString::fromUtf8(utf8);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

using CacheLoadRules = CacheFixture;

TEST_F(CacheLoadRules, SmallFilesGiveDataNothingOrALoggedFailure)
{
    // A fragment only: each case that uses it supplies the envelope before it and the closing
    // brace after it.
    const QByteArray sun = R"("data":{"Sunrise":"6:52 AM"})";
    // Most cases differ from the valid file in one point. An empty file is not JSON and fails,
    // whereas null is valid JSON and gives nothing. A missing date gives nothing, but a date of
    // null or with a time fails. Names are matched by exact case: Cache_Date counts as no date,
    // and sunrise is an unknown member, so its number is skipped where Sunrise with a number
    // fails.
    const FileCase cases[] = {
        {"valid", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416",)" + sun + "}", Outcome::Data},
        {"signature", "\xEF\xBB\xBF" R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416",)" + sun + "}", Outcome::Data},
        {"UTF-16 with its signature", Utf16WithSignature(R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416",)" + sun + "}"), Outcome::Data},
        {"empty file", "", Outcome::Failure},
        {"white space only", " \r\n\t ", Outcome::Failure},
        {"literal null", "null", Outcome::Nothing},
        {"data null", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":null})", Outcome::Nothing},
        {"data absent", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416"})", Outcome::Nothing},
        {"yesterday's date", R"({"cache_date":"2024-03-04","location":"39.4301,-77.80416",)" + sun + "}", Outcome::Nothing},
        {"date absent", R"({"location":"39.4301,-77.80416",)" + sun + "}", Outcome::Nothing},
        {"date with a time", R"({"cache_date":"2024-03-05T00:00:00","location":"39.4301,-77.80416",)" + sun + "}", Outcome::Failure},
        {"date null", R"({"cache_date":null,"location":"39.4301,-77.80416",)" + sun + "}", Outcome::Failure},
        {"location in other case", R"({"cache_date":"2024-03-05","location":"1e-05,2.5",)" + sun + "}", Outcome::Data},
        {"location with a blank", R"({"cache_date":"2024-03-05","location":"39.4301, -77.80416",)" + sun + "}", Outcome::Nothing},
        {"location with other decimals", R"({"cache_date":"2024-03-05","location":"39.43010,-77.80416",)" + sun + "}", Outcome::Nothing},
        {"location null", R"({"cache_date":"2024-03-05","location":null,)" + sun + "}", Outcome::Nothing},
        {"envelope names in other case", R"({"Cache_Date":"2024-03-05","location":"39.4301,-77.80416","Data":{"Sunrise":"x"}})", Outcome::Nothing},
        {"extra record member", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":{"Sunrise":"6:52 AM","Extra":[1,{"a":2}]}})", Outcome::Data},
        {"record member in other case", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":{"sunrise":5}})", Outcome::Data},
        {"comment", R"({"cache_date":"2024-03-05",/*x*/"location":"39.4301,-77.80416",)" + sun + "}", Outcome::Failure},
        {"trailing comma", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416",)" + sun + ",}", Outcome::Failure},
        {"content after the object", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416",)" + sun + "}{}", Outcome::Failure},
        {"number for a text", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":{"Sunrise":652}})", Outcome::Failure},
        {"data not an object", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":[]})", Outcome::Failure},
        {"top level array", "[]", Outcome::Failure},
        {"cut short", R"({"cache_date":"2024-03-05","location":"39.43)", Outcome::Failure},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The outcome is read from the log, so lines from the case before would turn Nothing into
        // Failure.
        logger->Clear();
        WriteFile("sun.json", c.Bytes);
        SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
        // The file for this case says 1e-05,2.5 and the load asks for 1E-05,2.5; the match must
        // ignore case. Blanks and extra decimals do count, as other cases show, because the
        // location is compared as text and not as numbers.
        const QString key = QByteArray(c.Name) == "location in other case" ? QStringLiteral("1E-05,2.5") : Key;
        const auto loaded = cache.TryLoad(key);
        // The order matters: data wins, then an empty log means Nothing, and what is left is a
        // failure.
        const Outcome outcome = loaded ? Outcome::Data : logger->Records().empty() ? Outcome::Nothing : Outcome::Failure;
        EXPECT_EQ(outcome, c.Expected) << OutcomeName(outcome);
        if (outcome == Outcome::Failure) {
            EXPECT_EQ(ErrorsWithId(35), 1u);
            // A bad file gives exactly one line, not one for each layer it passes through.
            EXPECT_EQ(logger->Records().size(), 1u);
        }
        // Loading neither deletes nor repairs a bad or stale file.
        EXPECT_EQ(ReadFile("sun.json"), c.Bytes) << "the file is left as it is";
    }
}

TEST_F(CacheLoadRules, ForecastRecordsReadStrictly)
{
    // Ends right after the data name, so each case adds a value and the final brace of the
    // envelope.
    const QByteArray head = R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":)";
    // 95.0 fails for a whole number though its value is whole, and 2147483648 is one more than an
    // int holds. 1e400 is beyond the largest double, about 1.8e308. An empty array is still data,
    // since the optional holds a list with no entries. Times with minutes only are read although
    // the writer puts out seconds.
    const FileCase cases[] = {
        {"empty array is data", head + "[]}", Outcome::Data},
        {"whole number", head + R"([{"WeatherCode":95,"Temperature":-3}]})", Outcome::Data},
        {"number with exponent", head + R"([{"Temperature":1.5e1}]})", Outcome::Data},
        {"whole number with a fraction", head + R"([{"WeatherCode":95.0}]})", Outcome::Failure},
        {"whole number out of range", head + R"([{"WeatherCode":2147483648}]})", Outcome::Failure},
        {"number in a string", head + R"([{"Temperature":"12.5"}]})", Outcome::Failure},
        {"named non-finite number", head + R"([{"Temperature":NaN}]})", Outcome::Failure},
        {"number too large", head + R"([{"Temperature":1e400}]})", Outcome::Failure},
        {"null flag", head + R"([{"IsDayTime":null}]})", Outcome::Failure},
        {"date and time not ISO", head + R"([{"DateObject":"03/04/2024 14:00"}]})", Outcome::Failure},
        {"date and time with minutes only", head + R"([{"DateObject":"2024-03-04T14:00"}]})", Outcome::Data},
        {"null entry", head + R"([null]})", Outcome::Failure},
        {"identifier of any form is skipped", head + R"([{"Identifier":42}]})", Outcome::Data},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        logger->Clear();
        WriteFile("hourly.json", c.Bytes);
        YesterdayHourlyCacheService cache(QStringLiteral("hourly.json"), logger, CacheDir(), clock);
        const auto loaded = cache.TryLoad(Key);
        // Same reading of result and log as in the table test above.
        const Outcome outcome = loaded ? Outcome::Data : logger->Records().empty() ? Outcome::Nothing : Outcome::Failure;
        EXPECT_EQ(outcome, c.Expected) << OutcomeName(outcome);
    }
}

TEST_F(CacheLoadRules, MissingMembersKeepTheConstructorsValuesAndIdentifierIsNew)
{
    // A well-formed identifier, so that the inequality below shows it was ignored and not merely
    // unreadable.
    const QUuid stored = QUuid::createUuid();
    WriteFile("hourly.json", R"({"cache_date":"2024-03-05","location":"39.4301,-77.80416","data":[{"Identifier":")"
                                 + stored.toString(QUuid::WithoutBraces).toUtf8() + R"("}]})");
    YesterdayHourlyCacheService cache(QStringLiteral("hourly.json"), logger, CacheDir(), clock);
    const auto loaded = cache.TryLoad(Key);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    const HourlyForecastPoint &point = *(*loaded)[0];
    EXPECT_NE(point.Identifier(), stored);
    EXPECT_FALSE(point.Identifier().isNull());
    // Members missing from the file keep what the constructor set: an empty, non-null text and
    // daytime true. A reader that reset them to null or false would fail here.
    EXPECT_EQ(point.WeatherCodeValue(), QStringLiteral(""));
    EXPECT_FALSE(point.WeatherCodeValue().isNull());
    EXPECT_TRUE(point.IsDayTime());
    EXPECT_FALSE(point.IsCurrent());
    // An empty optional, not zero: a missing temperature must not look like a reading of 0
    // degrees.
    EXPECT_FALSE(point.Temperature());
    EXPECT_FALSE(point.DateObject());
}

TEST_F(CacheLoadRules, NoFileGivesNothingWithoutALogLine)
{
    // Neither the file nor its folder exists at this point, which is the normal state before a
    // first save.
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    EXPECT_FALSE(cache.TryLoad(Key));
    EXPECT_TRUE(logger->Records().empty());
}

TEST_F(CacheLoadRules, DataCountOnlyOnTheDayTheyWereSaved)
{
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    // The last second of the day, so that one second is enough to make the file stale.
    clock->SetUtcNow(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59), Qt::UTC));
    cache.Save(SunMoonPoint{}, Key);
    EXPECT_TRUE(cache.TryLoad(Key));
    // Now it is 00:00:00 on 6 March in UTC, while the file still says 2024-03-05.
    clock->Advance(std::chrono::seconds(1));
    EXPECT_FALSE(cache.TryLoad(Key));
    EXPECT_TRUE(QFileInfo::exists(PathOf("sun.json"))) << "a stale file stays until the next save";

    // The local day counts, not the UTC one.
    clock->SetLocalZone(QTimeZone(-5 * 3600));
    // Midnight UTC on 6 March is 19:00 on 5 March at five hours behind, so the untouched file
    // counts again.
    EXPECT_TRUE(cache.TryLoad(Key));
    EXPECT_TRUE(logger->Records().empty());
}

TEST_F(CacheLoadRules, TheLastSaveDecidesTheLocation)
{
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    cache.Save(SunMoonPoint{}, Key);
    // The file has room for one location, so this save replaces the first one even though both are
    // of the same day.
    cache.Save(SunMoonPoint{}, QStringLiteral("51.5,-0.12"));
    EXPECT_FALSE(cache.TryLoad(Key));
    EXPECT_TRUE(cache.TryLoad(QStringLiteral("51.5,-0.12")));
}

TEST_F(CacheLoadRules, SaveCreatesTheFolderAndTrimsTheFileName)
{
    // The blanks before the name and the blank and tab after it must go. Two folder levels are
    // missing here, cache and deeper, and the save has to make both.
    SunMoonCacheService cache(QStringLiteral("  sun.json \t"), logger, CacheDir() + QStringLiteral("/deeper"), clock);
    EXPECT_EQ(QFileInfo(cache.GetFilePath()).fileName(), QStringLiteral("sun.json"));
    cache.Save(SunMoonPoint{}, Key);
    EXPECT_TRUE(QFileInfo::exists(CacheDir() + QStringLiteral("/deeper/sun.json")));
    EXPECT_TRUE(cache.TryLoad(Key));
    EXPECT_TRUE(logger->Records().empty());
}

TEST_F(CacheLoadRules, FolderThatCannotBeMadeIsALoggedSaveFailure)
{
    // A regular file stands where the folder should be, so making the folder fails whatever rights
    // the user has.
    WriteFile("blocker", "not a folder");
    SunMoonCacheService cache(QStringLiteral("sun.json"), logger, PathOf("blocker"), clock);
    cache.Save(SunMoonPoint{}, Key);
    EXPECT_EQ(ErrorsWithId(36), 1u);
    // A path below a regular file counts as no file at all, so this load is silent, as in the test
    // without a file.
    EXPECT_FALSE(cache.TryLoad(Key));
    EXPECT_EQ(ErrorsWithId(35), 0u) << "nothing there is no failure";
}

TEST_F(CacheLoadRules, CachesOfOneKindWriteOneFileEach)
{
    YesterdayHourlyCacheService hourly(QStringLiteral("hourly.json"), logger, CacheDir(), clock);
    SunMoonCacheService sun(QStringLiteral("sun.json"), logger, CacheDir(), clock);
    hourly.Save(HourlyForecastList{}, Key);
    sun.Save(SunMoonPoint{}, Key);
    // Both services share the folder, so exactly two files means that neither wrote over the other
    // or left a further visible file.
    EXPECT_EQ(QDir(CacheDir()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(hourly.TryLoad(Key));
    EXPECT_TRUE(sun.TryLoad(Key));
}

#ifndef Q_OS_WIN
// None of these is waited on or read whole: the load fails, and the refresh fetches afresh.
TEST_F(CacheLoadRules, WhatIsNotARegularFileOfBoundedSizeIsALoggedLoadFailure)
{
    // The folder is needed up front, because the cases place their entries themselves instead of
    // through WriteFile.
    ASSERT_TRUE(QDir().mkpath(CacheDir()));
    const QByteArray path = QFile::encodeName(PathOf("sun.json"));
    const struct {
        const char *Name;
        std::function<bool()> Place;
        // Whether a save puts a regular file in place of the entry. It does for the FIFO and the
        // oversized file; with the link the save fails and the link stays.
        bool SaveReplacesIt;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(path.constData(), 0600) == 0; }, true},
        {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", path.constData()) == 0; }, false},
        {"a file larger than a cache is",
         [&] {
             QFile file(PathOf("sun.json")); // sparse: no disk space is taken
             // One byte over the limit, the smallest size that must be refused.
             return file.open(QIODevice::WriteOnly) && file.resize(Weather::Services::Caching::CacheFile::MaxBytes + 1);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // mkfifo and symlink fail when the name is taken, so what the case before left must go
        // first. For a link this removes the link and not its target.
        QFile::remove(PathOf("sun.json"));
        ASSERT_TRUE(c.Place());
        logger->Clear();
        SunMoonCacheService cache(QStringLiteral("sun.json"), logger, CacheDir(), clock);
        // By default, opening a FIFO without a writer blocks and /dev/zero has no end, so a plain
        // open and read would hang the test instead of failing it.
        EXPECT_FALSE(cache.TryLoad(Key));
        EXPECT_EQ(ErrorsWithId(35), 1u);
        EXPECT_EQ(logger->Records().size(), 1u);

        cache.Save(SunMoonPoint{}, Key);
        // The log still holds the line from the load; counting by id keeps the save's result apart
        // from it.
        EXPECT_EQ(ErrorsWithId(36), c.SaveReplacesIt ? 0u : 1u);
        // After a successful replacement the same service finds its data; after the failed one the
        // load is refused as before.
        EXPECT_EQ(cache.TryLoad(Key).has_value(), c.SaveReplacesIt);
    }
}

// As on a full disk: each cache logs its save failure and keeps its old file.
TEST_F(CacheLoadRules, AFullDiskIsALoggedSaveFailureThatLeavesTheOldFile)
{
    // One entry for each of the four services. Each call builds its service afresh and saves a
    // minimal record, which is enough because the envelope alone exceeds the limit used below.
    const struct {
        const char *File;
        std::function<void()> Save;
    } caches[] = {
        {"sun.json", [&] { SunMoonCacheService(QStringLiteral("sun.json"), logger, CacheDir(), clock).Save(SunMoonPoint{}, Key); }},
        {"hourly.json",
         [&] {
             YesterdayHourlyCacheService(QStringLiteral("hourly.json"), logger, CacheDir(), clock)
                 .Save(HourlyForecastList{std::make_shared<HourlyForecastPoint>()}, Key);
         }},
        {"daily.json",
         [&] {
             YesterdayDailyCacheService(QStringLiteral("daily.json"), logger, CacheDir(), clock)
                 .Save(DailyForecastList{std::make_shared<DailyForecastPoint>()}, Key);
         }},
        {"pollen.json",
         [&] { PollenCacheService(QStringLiteral("pollen.json"), logger, CacheDir(), clock).Save(PollenInformation{}, Key); }},
    };
    const QByteArray before = "the old cache file";
    for (const auto &c : caches) {
        SCOPED_TRACE(c.File);
        // Written before the limit applies, as the 18 bytes of the old text would not fit either.
        WriteFile(c.File, before);
        // The opening with the date, {"cache_date":"2024-03-05", is already 26 bytes, so none of
        // the saves fits into 16. The log is checked inside the callback and passed out as a code.
        // The logger is not cleared between rounds, yet each round expects exactly one record, so
        // this check must stay inside.
        const int code = TestSupport::RunWithFileSizeLimit(16, [&] {
            c.Save();
            return ErrorsWithId(36) == 1 && logger->Records().size() == 1 ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << "one CacheSaveFail line";
        EXPECT_EQ(ReadFile(c.File), before);
    }
    // Hidden and system entries are listed too, so a leftover temporary file would raise the count
    // above the four cache files.
    EXPECT_EQ(QDir(CacheDir()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4) << "no temporary file is left";
}
#endif

} // namespace
} // namespace CacheTests
