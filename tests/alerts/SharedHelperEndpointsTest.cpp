// SPDX-License-Identifier: MIT
// WeatherAlertHelper::Shared() in a program of its own: it reads the hosts and the User-Agent
// contact from the settings/endpoints.json beside the executable, as the weather providers do.
#include "tests/platform/core/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

TEST(SharedWeatherAlertHelper, UsesTheEndpointsFileBesideTheExecutable)
{
    LoopbackServer gdacs;
    std::mutex mutex;
    std::vector<std::string> userAgents;
    gdacs.Routes().Get("/gdacsapi/api/events/geteventlist/MAP", [&](const httplib::Request &request, httplib::Response &response) {
        {
            std::lock_guard lock(mutex);
            userAgents.push_back(request.get_header_value("User-Agent"));
        }
        response.set_content(R"({"features":[]})", "application/json");
    });

    QTemporaryDir folder;
    const QString probe = folder.filePath(QStringLiteral("probe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ALERTS_SHARED_HELPER_PROBE), probe));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("settings")));
    QJsonObject endpoints{{QStringLiteral("gdacs"), QStringLiteral("http://127.0.0.1:%1").arg(gdacs.Port())},
                          {QStringLiteral("userAgentContact"), QStringLiteral("ops@example.org")}};
    QFile file(folder.filePath(QStringLiteral("settings/endpoints.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(endpoints).toJson());
    file.close();

    QProcess process;
    process.setWorkingDirectory(QDir::tempPath()); // the file is found beside the program, not here
    // Should the file be missed, the public host is asked through a closed local port: no request
    // ever leaves this machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        environment.insert(QString::fromLatin1(proxy), QStringLiteral("http://127.0.0.1:9"));
    environment.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("NO_PROXY"), QStringLiteral("127.0.0.1"));
    process.setProcessEnvironment(environment);
    process.start(probe, {});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    gdacs.Stop();
    ASSERT_EQ(userAgents.size(), 1u);
    EXPECT_EQ(userAgents[0], "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
}
