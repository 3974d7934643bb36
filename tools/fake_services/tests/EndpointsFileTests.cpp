// SPDX-License-Identifier: MIT
#include "tools/fake_services/EndpointsFile.h"

#include "platform/Endpoints/ServiceEndpoints.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include "tests/FileSizeLimit.h"
#endif

using Corvanel::Platform::ServiceEndpoints;
using Corvanel::Platform::ServiceId;
using Corvanel::Tools::EndpointsFile;

// The file the fake writes must point every service of the program at it.
TEST(FakeEndpointsFile, PlatformLoaderReadsEveryService)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The settings directory does not exist in the fresh temporary directory, so the write
    // succeeds only if it is created on the way.
    const QString path = dir.filePath("settings/endpoints.json");
    std::string error;
    ASSERT_TRUE(EndpointsFile::Write(path.toStdString(), "http://127.0.0.1:45678", error)) << error;

    const ServiceEndpoints endpoints = ServiceEndpoints::Load(path);
    // Looping up to ServiceIdCount covers services added to the enum later; the key in the message
    // names the one that failed.
    for (int id = 0; id < Corvanel::Platform::ServiceIdCount; ++id)
        EXPECT_EQ(endpoints.BaseUrl(static_cast<ServiceId>(id)), QStringLiteral("http://127.0.0.1:45678"))
            << ServiceEndpoints::Key(static_cast<ServiceId>(id)).toStdString();
}

#ifndef _WIN32
namespace {

QByteArray ReadAll(const QString &path)
{
    // A file that cannot be opened reads as empty, so a lost file differs from the non-empty
    // original.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// As on a full disk: the write is reported as failed and the old file stays.
TEST(FakeEndpointsFile, AFileThatCannotBeWrittenWholeLeavesTheOldOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("endpoints.json").toStdString();
    std::string error;
    ASSERT_TRUE(EndpointsFile::Write(path, "http://127.0.0.1:45678", error)) << error;
    const QByteArray before = ReadAll(QString::fromStdString(path));

    // The URL alone has 18 characters, so a complete file cannot fit in a limit of 16. The
    // callback gives 0 only if Write both fails and states a reason.
    const int code = TestSupport::RunWithFileSizeLimit(16, [&] {
        std::string reason;
        return !EndpointsFile::Write(path, "http://127.0.0.1:1", reason) && !reason.empty() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(QString::fromStdString(path)), before);
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"endpoints.json"});
}
#endif
