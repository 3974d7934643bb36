// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Http/FixedResponseTransport.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/RecordingTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace AlertServiceTestSupport {

using namespace Corvanel;

// Every alert service on a host of its own, so a test sees which host a request went to.
inline Platform::ServiceEndpoints TestEndpoints()
{
    using Platform::ServiceId;
    Platform::ServiceEndpoints endpoints;
    const std::pair<ServiceId, const char *> hosts[] = {
        {ServiceId::Meteoalarm, "meteoalarm.test"}, {ServiceId::Nws, "nws.test"},   {ServiceId::Gdacs, "gdacs.test"},
        {ServiceId::EnvironmentCanada, "canada.test"}, {ServiceId::Bom, "bom.test"}, {ServiceId::Emsc, "emsc.test"},
        {ServiceId::Dwd, "dwd.test"},
    };
    for (const auto &[id, host] : hosts)
        endpoints.Set(id, Platform::ServiceEndpoint{id == ServiceId::Bom ? QStringLiteral("http") : QStringLiteral("https"),
                                                    QString::fromLatin1(host), std::nullopt});
    endpoints.SetUserAgentContact(QStringLiteral("ops@example.org"));
    return endpoints;
}

// The UTC instant of an alert time, with the kind it was read as.
inline QString Instant(const std::optional<Weather::Models::Implementation::WeatherAlerts::AlertDateTime> &time)
{
    if (!time)
        return QStringLiteral("none");
    using Weather::Models::Implementation::WeatherAlerts::DateTimeKind;
    const char *kind = time->Kind == DateTimeKind::Local ? "local" : time->Kind == DateTimeKind::Utc ? "utc" : "as written";
    return time->Value.toUTC().toString(Qt::ISODate) + u' ' + QString::fromLatin1(kind);
}

// One log line as "Level: message", plus whether a failure was attached.
inline QString Line(const Platform::LogRecord &record)
{
    static const char *const Names[] = {"Trace", "Debug", "Information", "Warning", "Error", "Critical", "None"};
    return QString::fromLatin1(Names[static_cast<int>(record.Level)]) + QStringLiteral(": ") + record.Message
           + (record.Exception ? QStringLiteral(" [exception]") : QString());
}

// A service over one shared HTTP client whose every request is recorded and answered by one
// fixed answer.
class AlertServiceFixture : public ::testing::Test
{
protected:
    std::shared_ptr<Platform::HttpClient> Answering(std::shared_ptr<Platform::IHttpTransport> answer)
    {
        Recorder = std::make_shared<Platform::RecordingTransport>(std::move(answer));
        return std::make_shared<Platform::HttpClient>(Recorder);
    }
    std::shared_ptr<Platform::HttpClient> AnsweringWith(int status, const QByteArray &body)
    {
        return Answering(Platform::FixedResponseTransport::WithBody(status, body));
    }
    std::shared_ptr<Platform::HttpClient> Failing(Platform::HttpFailureKind kind)
    {
        return Answering(std::make_shared<Platform::FixedResponseTransport>(
            Platform::HttpFailure(kind, QStringLiteral("simulated failure"))));
    }
    Weather::Services::WeatherAlertService Service(std::shared_ptr<Platform::HttpClient> http)
    {
        Logger->Clear();
        return Weather::Services::WeatherAlertService(std::move(http), Logger, TestEndpoints());
    }

    Platform::HttpRequest OnlyRequest() const
    {
        const auto requests = Recorder->Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? Platform::HttpRequest{} : requests.front();
    }
    // The address of the only request without its query, and its query pairs in order, as sent.
    QString OnlyAddress() const { return OnlyRequest().Url.section(u'?', 0, 0); }
    QList<QPair<QString, QString>> OnlyQuery() const
    {
        return QUrlQuery(QUrl(OnlyRequest().Url)).queryItems(QUrl::FullyEncoded);
    }

    // The only request's headers other than the two every alert request carries.
    QStringList ExtraHeaders() const
    {
        QStringList names;
        const auto request = OnlyRequest();
        for (const auto &[name, value] : request.Headers.Entries())
            if (name.compare("Connection", Qt::CaseInsensitive) != 0 && name.compare("User-Agent", Qt::CaseInsensitive) != 0)
                names << name;
        return names;
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (const auto &record : Logger->Records())
            lines << Line(record);
        return lines;
    }

    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
    std::shared_ptr<Platform::RecordingTransport> Recorder;
};

} // namespace AlertServiceTestSupport
