// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"

#include "platform/Http/FixedResponseTransport.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/RecordingTransport.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Logging/MessageTemplate.h"
#include "platform/Time/FakeClock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace ProviderTestSupport {

using namespace Corvanel;

// Every service on a host of its own, so a test sees which host a request went to.
inline Platform::ServiceEndpoints TestEndpoints()
{
    using Platform::ServiceId;
    Platform::ServiceEndpoints endpoints;
    const std::pair<ServiceId, const char *> hosts[] = {
        {ServiceId::Forecast, "forecast.test"},       {ServiceId::Archive, "archive.test"},
        {ServiceId::AirQuality, "air.test"},          {ServiceId::AddressSearch, "search.test"},
        {ServiceId::SunMoon, "sun.test"},             {ServiceId::Pollen, "pollen.test"},
        {ServiceId::Geocoding, "geocoding.test"},     {ServiceId::Astronomy, "astronomy.test"},
    };
    for (const auto &[id, host] : hosts)
        endpoints.Set(id, Platform::ServiceEndpoint{QStringLiteral("https"), QString::fromLatin1(host), std::nullopt});
    return endpoints;
}

// A request as sent, taken apart: host, path, query keys in order and their decoded values.
struct SentRequest
{
    QString Host;
    QString Path;
    QStringList Keys;
    QStringList RawValues; // as they stand in the address (still percent-encoded)
    Platform::HttpHeaders Headers;

    QString Value(const QString &key) const
    {
        const auto i = Keys.indexOf(key);
        return i < 0 ? QString() : QUrl::fromPercentEncoding(RawValues[i].toUtf8());
    }
    QString Raw(const QString &key) const
    {
        const auto i = Keys.indexOf(key);
        return i < 0 ? QString() : RawValues[i];
    }
};

inline SentRequest TakeApart(const Platform::HttpRequest &request)
{
    SentRequest sent;
    const auto question = request.Url.indexOf(u'?');
    const QUrl url(request.Url.left(question));
    sent.Host = url.host();
    sent.Path = url.path();
    for (const auto &pair : request.Url.mid(question + 1).split(u'&')) {
        const auto equals = pair.indexOf(u'=');
        sent.Keys << pair.left(equals);
        sent.RawValues << pair.mid(equals + 1);
    }
    sent.Headers = request.Headers;
    return sent;
}

// A provider environment whose every request is recorded and answered by one fixed answer.
class ProviderFixture : public ::testing::Test
{
protected:
    Weather::Helpers::Services::ProviderEnvironment Answering(std::shared_ptr<Platform::IHttpTransport> answer)
    {
        Recorder = std::make_shared<Platform::RecordingTransport>(std::move(answer));
        Weather::Helpers::Services::ProviderEnvironment environment;
        environment.Transport = Recorder;
        environment.Endpoints = TestEndpoints();
        environment.Clock = Clock;
        return environment;
    }
    Weather::Helpers::Services::ProviderEnvironment AnsweringWith(int status, const std::string &body)
    {
        return Answering(Platform::FixedResponseTransport::WithBody(status, QByteArray::fromStdString(body)));
    }
    Weather::Helpers::Services::ProviderEnvironment Failing(Platform::HttpFailureKind kind)
    {
        return Answering(std::make_shared<Platform::FixedResponseTransport>(
            Platform::HttpFailure(kind, QStringLiteral("simulated failure"))));
    }

    SentRequest OnlyRequest() const
    {
        const auto requests = Recorder->Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? SentRequest{} : TakeApart(requests.front());
    }

    // The lines logged so far, each checked to carry exactly one value per placeholder of its
    // template (a value too many or too few is a slip in a provider's texts).
    std::vector<Platform::LogRecord> CheckedRecords() const
    {
        auto records = Logger->Records();
        for (const auto &record : records)
            EXPECT_EQ(record.Args.size(),
                      std::size_t(Platform::MessageTemplate::PlaceholderNames(record.Template).size()))
                << record.Template.toStdString();
        return records;
    }

    // The rendered messages of the lines at or above Warning.
    QStringList Problems() const
    {
        QStringList lines;
        for (const auto &record : CheckedRecords())
            if (record.Level >= Platform::LogLevel::Warning)
                lines << record.Message;
        return lines;
    }
    QStringList AllMessages() const
    {
        QStringList lines;
        for (const auto &record : CheckedRecords())
            lines << record.Message;
        return lines;
    }
    void ExpectNoLineContains(const QString &secret) const
    {
        for (const auto &record : Logger->Records()) {
            EXPECT_FALSE(record.Message.contains(secret)) << record.Message.toStdString();
            if (record.Exception) {
                EXPECT_FALSE(record.Exception->ToString().contains(secret)) << record.Exception->ToString().toStdString();
            }
        }
    }

    std::shared_ptr<Platform::FakeClock> Clock =
        std::make_shared<Platform::FakeClock>(QDateTime(QDate(2026, 12, 21), QTime(14, 30), Qt::UTC));
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
    std::shared_ptr<Platform::RecordingTransport> Recorder;
};

} // namespace ProviderTestSupport
