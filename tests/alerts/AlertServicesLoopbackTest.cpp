// SPDX-License-Identifier: MIT
// The alert services against a loopback server, through the real curl transport.
#include "alerts/Services/WeatherAlertFrame.h"
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include "tests/platform/core/LoopbackServer.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace Corvanel;

namespace {

class AlertServicesLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int id = 0; id < Platform::ServiceIdCount; ++id)
            Endpoints.Set(static_cast<Platform::ServiceId>(id),
                          Platform::ServiceEndpoint{QStringLiteral("http"), QStringLiteral("127.0.0.1"), Server.Port()});
        Endpoints.SetUserAgentContact(QStringLiteral("ops@example.org"));
    }
    void TearDown() override
    {
        Http.reset();
        Server.Stop();
    }

    // Answers path with body and status, noting the headers and query it was sent.
    void Serve(const char *path, std::string body, int status = 200)
    {
        Server.Routes().Get(path, [this, body, status](const httplib::Request &request, httplib::Response &response) {
            {
                std::lock_guard lock(Mutex);
                Seen = request;
            }
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    httplib::Request LastSeen()
    {
        std::lock_guard lock(Mutex);
        return Seen;
    }

    LoopbackServer Server;
    Platform::ServiceEndpoints Endpoints;
    std::shared_ptr<Platform::HttpClient> Http =
        std::make_shared<Platform::HttpClient>(std::make_shared<Platform::CurlTransport>());
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
    std::mutex Mutex;
    httplib::Request Seen;
};

TEST_F(AlertServicesLoopbackTest, FrameSendsTheDefaultHeadersOnly)
{
    struct Answer
    {
        QString Name;
        static constexpr auto JsonMembers() { return std::tuple{Platform::JsonField<&Answer::Name>("name")}; }
    };
    Serve("/sample", R"({"name":"storm"})");
    const Weather::Services::WeatherAlertService service(Http, Logger, Endpoints);
    const Platform::ProviderLogTexts texts{"Fetching {Latitude}", "{StatusCode} {Latitude}", "Failed {Latitude}",
                                           "Cancelled {Latitude}", "Deserialize {Latitude}", "Unexpected {Latitude}"};
    const auto answer = Weather::Services::WeatherAlertFrame::FetchJsonStream<Answer>(
        *Http, *Logger, {Endpoints.BaseUrl(Platform::ServiceId::Gdacs) + "/sample?lat={0}", {"1.5"}, {"1.5"}}, texts, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, QStringLiteral("storm"));
    const auto seen = LastSeen();
    EXPECT_EQ(seen.get_header_value("Connection"), "close");
    EXPECT_EQ(seen.get_header_value("User-Agent"), "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
    EXPECT_FALSE(seen.has_header("Accept"));
    EXPECT_FALSE(seen.has_header("Accept-Encoding"));
    EXPECT_EQ(seen.get_param_value("lat"), "1.5");
}

} // namespace
