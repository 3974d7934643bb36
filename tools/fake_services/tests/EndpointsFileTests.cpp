// SPDX-License-Identifier: MIT
#include "tools/fake_services/EndpointsFile.h"

#include "platform/Endpoints/ServiceEndpoints.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using Corvanel::Platform::ServiceEndpoints;
using Corvanel::Platform::ServiceId;
using Corvanel::Tools::EndpointsFile;

// The file the fake writes must point every service of the program at it.
TEST(FakeEndpointsFile, PlatformLoaderReadsEveryService)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("settings/endpoints.json");
    std::string error;
    ASSERT_TRUE(EndpointsFile::Write(path.toStdString(), "http://127.0.0.1:45678", error)) << error;

    const ServiceEndpoints endpoints = ServiceEndpoints::Load(path);
    for (int id = 0; id < Corvanel::Platform::ServiceIdCount; ++id)
        EXPECT_EQ(endpoints.BaseUrl(static_cast<ServiceId>(id)), QStringLiteral("http://127.0.0.1:45678"))
            << ServiceEndpoints::Key(static_cast<ServiceId>(id)).toStdString();
}
