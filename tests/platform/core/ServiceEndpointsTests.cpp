// SPDX-License-Identifier: MIT
#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Logging/CapturingLogger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Corvanel::Platform;

namespace {

// Checks how service addresses are chosen: built-in defaults, overrides from a JSON file, and the
// rules an override must pass. Most tests write a file through WriteFile, load it with a fresh or
// cleared CapturingLogger, then compare the resulting endpoints and count the warnings. The common
// rule is that loading does not fail: a bad entry costs only itself, an unusable file leaves the
// defaults, and each problem gives one warning. WriteFile uses one fixed name, so a later call in
// the same directory replaces the earlier content.
QString WriteFile(const QTemporaryDir &dir, const QByteArray &content) {
    const QString path = dir.filePath(QStringLiteral("endpoints.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are on disk by the time the caller loads the path, because the QFile closes, and
    // so flushes, when this function returns.
    file.write(content);
    return path;
}

} // namespace

TEST(ServiceEndpoints, DefaultsAreThePublicHosts) {
    const ServiceEndpoints endpoints;
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::Forecast), QStringLiteral("https://api.open-meteo.com"));
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::Archive), QStringLiteral("https://archive-api.open-meteo.com"));
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::AirQuality), QStringLiteral("https://air-quality-api.open-meteo.com"));
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::AddressSearch), QStringLiteral("https://nominatim.openstreetmap.org"));
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::Bom), QStringLiteral("http://www.bom.gov.au"));
    // Casting each index covers every service, so a newly added id without a valid default fails
    // here, and the message gives its key.
    for (int i = 0; i < ServiceIdCount; ++i) {
        const auto id = static_cast<ServiceId>(i);
        EXPECT_TRUE(endpoints.Get(id).IsValid()) << ServiceEndpoints::Key(id).toStdString();
    }
}

TEST(ServiceEndpoints, FileOverridesAndBadEntriesAreIgnoredAlone) {
    QTemporaryDir dir;
    // The first two entries are good and show both notations, a URL string and an object. The
    // other three are each wrong in their own way: a space in the host, a port above 65535, and a
    // key that names no service.
    const QString path = WriteFile(dir, R"({
        "forecast": "http://127.0.0.1:8080",
        "pollen": {"scheme": "http", "host": "localhost", "port": 9000},
        "nws": "http://bad host/",
        "gdacs": {"host": "x", "port": 70000},
        "nosuch": "https://x.test"
    })");
    auto logger = std::make_shared<CapturingLogger>();
    const auto endpoints = ServiceEndpoints::Load(path, logger);
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::Forecast), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(endpoints.BaseUrl(ServiceId::Pollen), QStringLiteral("http://localhost:9000"));
    EXPECT_EQ(endpoints.Get(ServiceId::Nws), ServiceEndpoints::Default(ServiceId::Nws));
    EXPECT_EQ(endpoints.Get(ServiceId::Gdacs), ServiceEndpoints::Default(ServiceId::Gdacs));
    // One warning for each of nws, gdacs and nosuch.
    EXPECT_EQ(logger->RecordsAt(LogLevel::Warning).size(), 3u);
}

TEST(ServiceEndpoints, PlainHttpOnlyForAHostOnThisMachine) {
    const struct {
        const char *Entry;
        bool Taken;
    } cases[] = {
        {R"("http://127.0.0.1:8080")", true},
        {R"("http://[::1]:8080")", true},
        {R"("http://LocalHost:8080")", true},
        {R"({"scheme": "HTTP", "host": "localhost"})", true},
        {R"("https://geo.example")", true},
        {R"("http://geo.example")", false},
        {R"("http://10.0.0.5:8080")", false},
        {R"("http://127.0.0.2")", false},
        {R"("http://localhost.example")", false},
        {R"("http://[::2]")", false},
        {R"({"scheme": "http", "host": "api.geocod.io"})", false},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Entry);
        auto logger = std::make_shared<CapturingLogger>();
        // Each entry is a complete JSON value, quotes or braces included, so it can be placed
        // straight after the key.
        const auto endpoints =
            ServiceEndpoints::Load(WriteFile(dir, QByteArray("{\"geocoding\": ") + c.Entry + "}"), logger);
        // A refused entry leaves the default in place, so differing from the default means that
        // the entry was taken.
        EXPECT_EQ(endpoints.Get(ServiceId::Geocoding) != ServiceEndpoints::Default(ServiceId::Geocoding), c.Taken);
        EXPECT_EQ(logger->RecordsAt(LogLevel::Warning).size(), c.Taken ? 0u : 1u);
    }
}

TEST(ServiceEndpoints, BrokenOrMissingFileKeepsTheDefaults) {
    QTemporaryDir dir;
    auto logger = std::make_shared<CapturingLogger>();
    const auto missing = ServiceEndpoints::Load(dir.filePath(QStringLiteral("none.json")), logger);
    EXPECT_EQ(missing.BaseUrl(ServiceId::Forecast), QStringLiteral("https://api.open-meteo.com"));
    // A missing file is the normal case and must not be logged, unlike the unreadable content
    // below.
    EXPECT_TRUE(logger->Records().empty());

    // An object without its closing brace, valid JSON that is not an object, and an empty file.
    for (const QByteArray &content : {QByteArray("{\"forecast\": \"http://x:1\""), QByteArray("[1]"), QByteArray()}) {
        // Records add up across the loop, so without clearing them the count of one would fail
        // from the second case on.
        logger->Clear();
        const auto endpoints = ServiceEndpoints::Load(WriteFile(dir, content), logger);
        EXPECT_EQ(endpoints.BaseUrl(ServiceId::Forecast), QStringLiteral("https://api.open-meteo.com"));
        EXPECT_EQ(logger->RecordsAt(LogLevel::Warning).size(), 1u);
    }
}

#ifndef Q_OS_WIN
// Never waited on nor read whole: a FIFO, a device, a file larger than endpoints are.
TEST(ServiceEndpoints, WhatIsNotARegularFileOfBoundedSizeKeepsTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("endpoints.json"));
    const QByteArray native = QFile::encodeName(path);
    // Each function puts one unsuitable thing at the path and reports whether that worked, so a
    // failed setup is not mistaken for a failed load.
    const std::function<bool()> places[] = {
        [&] { return ::mkfifo(native.constData(), 0600) == 0; },
        [&] { return ::symlink("/dev/zero", native.constData()) == 0; },
        [&] {
            QFile file(path);
            // Apart from its size this is a valid file with an acceptable address, so only the
            // size limit can reject it. The closing brace comes after MaxFileBytes spaces, which
            // puts the total above the limit.
            const QByteArray padded = "{\"forecast\": \"http://127.0.0.1:1\"" + QByteArray(ServiceEndpoints::MaxFileBytes, ' ') + "}";
            return file.open(QIODevice::WriteOnly) && file.write(padded) == padded.size();
        },
    };
    auto logger = std::make_shared<CapturingLogger>();
    for (const auto &place : places) {
        // mkfifo and symlink fail if the path exists, and opening the file for writing would
        // follow the link left by the case before. Removal takes away the link itself, not its
        // target.
        QFile::remove(path);
        ASSERT_TRUE(place());
        logger->Clear();
        const auto endpoints = ServiceEndpoints::Load(path, logger);
        EXPECT_EQ(endpoints.BaseUrl(ServiceId::Forecast), QStringLiteral("https://api.open-meteo.com"));
        EXPECT_EQ(logger->RecordsAt(LogLevel::Warning).size(), 1u);
    }
}
#endif

TEST(ServiceEndpoint, ReadsAuthorityUrls) {
    // A lone trailing slash is accepted and dropped. A real path, another scheme or a user name
    // before the host is refused, because an endpoint holds just scheme, host and port.
    EXPECT_EQ(ServiceEndpoint::FromUrl(QStringLiteral("https://api.test/"))->BaseUrl(), QStringLiteral("https://api.test"));
    EXPECT_EQ(ServiceEndpoint::FromUrl(QStringLiteral("http://[::1]:37001"))->Port, 37001);
    EXPECT_FALSE(ServiceEndpoint::FromUrl(QStringLiteral("https://api.test/v1")));
    EXPECT_FALSE(ServiceEndpoint::FromUrl(QStringLiteral("ftp://api.test")));
    EXPECT_FALSE(ServiceEndpoint::FromUrl(QStringLiteral("https://user@api.test")));
}

TEST(ServiceEndpoints, UserAgentContactIsASettingWithoutControlCharacters) {
    EXPECT_EQ(ServiceEndpoints().UserAgentContact(), ServiceEndpoints::DefaultUserAgentContact());

    QTemporaryDir dir;
    auto logger = std::make_shared<CapturingLogger>();
    const auto set = ServiceEndpoints::Load(WriteFile(dir, R"({"userAgentContact": "ops@example.org"})"), logger);
    EXPECT_EQ(set.UserAgentContact(), QStringLiteral("ops@example.org"));
    EXPECT_TRUE(logger->Records().empty());

    // In the raw strings the backslashes reach the JSON parser, which turns them into a real CR LF
    // and a real NUL. The third value is a number where text is expected.
    for (const QByteArray &bad : {QByteArray(R"({"userAgentContact": "a@b.c\r\nX-Injected: 1"})"),
                                  QByteArray(R"({"userAgentContact": "a@b.c\u0000"})"),
                                  QByteArray(R"({"userAgentContact": 7})")}) {
        logger->Clear();
        const auto endpoints = ServiceEndpoints::Load(WriteFile(dir, bad), logger);
        EXPECT_EQ(endpoints.UserAgentContact(), ServiceEndpoints::DefaultUserAgentContact()) << bad.toStdString();
        EXPECT_EQ(logger->RecordsAt(LogLevel::Warning).size(), 1u);
    }

    ServiceEndpoints endpoints;
    endpoints.SetUserAgentContact(QStringLiteral("me@example.org"));
    // The setter throws where loading would only warn, and it must leave the earlier contact in
    // place, as the last check of this test confirms.
    EXPECT_THROW(endpoints.SetUserAgentContact(QStringLiteral("x\ty")), std::invalid_argument);
    // Tab and DEL, then U+0085 and the two Unicode separators, each at the end of an otherwise
    // good address.
    for (const char16_t c : {u'\t', u'\x7f', u'\x85', u'\u2028', u'\u2029'})
        EXPECT_THROW(endpoints.SetUserAgentContact(QStringLiteral("a@b.c") + QChar(c)), std::invalid_argument);
    EXPECT_EQ(endpoints.UserAgentContact(), QStringLiteral("me@example.org"));
}
