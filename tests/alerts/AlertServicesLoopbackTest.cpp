// SPDX-License-Identifier: MIT
// The alert services against a loopback server, through the real curl transport.
#include "alerts/Services/WeatherAlertFrame.h"
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include "tests/platform/core/LoopbackServer.h"
#include "tests/LoopbackEndpoints.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace Corvanel;

namespace {

// Runs real HTTP requests from the alert services to a server in the same process, then checks
// both the parsed answer and what arrived on the wire. A test first registers a route with Serve,
// then makes the call, then reads the request back through LastSeen. The route handler runs on a
// thread of the server, so Seen is shared between threads and is touched only under Mutex. Each
// test gets a new fixture, and with it its own server, client and log.
class AlertServicesLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The port is known only once Server exists, so the endpoints are built here and not where
        // the member is declared. The contact set next becomes part of the User-Agent header that
        // the tests compare.
        Endpoints = LoopbackEndpoints(Server.Port());
        Endpoints.SetUserAgentContact(QStringLiteral("ops@example.org"));
    }
    void TearDown() override
    {
        // Gives up the fixture's hold on the client while the server still runs. Services made in
        // a test body are gone by now, so they no longer share it.
        Http.reset();
        Server.Stop();
    }

    // Answers path with body and status, noting the headers and query it was sent.
    void Serve(const char *path, std::string body, int status = 200)
    {
        // The handler runs after Serve has returned, so body and status are captured by value.
        // Capturing them by reference would leave the handler reading dead parameters.
        Server.Routes().Get(path, [this, body, status](const httplib::Request &request, httplib::Response &response) {
            {
                // The lock covers just the copy into Seen and is released before the response is
                // filled. Each request replaces the one before it.
                std::lock_guard lock(Mutex);
                Seen = request;
            }
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    httplib::Request LastSeen()
    {
        // Returns a copy made under the lock, so the caller can inspect it without holding the
        // mutex.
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
    // A type of the test's own shows that the frame is not tied to one service: JsonMembers links
    // the member Name to the JSON key "name", and that is enough to read it.
    struct Answer
    {
        QString Name;
        static constexpr auto JsonMembers() { return std::tuple{Platform::JsonField<&Answer::Name>("name")}; }
    };
    Serve("/sample", R"({"name":"storm"})");
    const Weather::Services::WeatherAlertService service(Http, Logger, Endpoints);
    const Platform::ProviderLogTexts texts{"Fetching {Latitude}", "{StatusCode} {Latitude}", "Failed {Latitude}",
                                           "Cancelled {Latitude}", "Deserialize {Latitude}", "Unexpected {Latitude}"};
    // The {0} in the address is filled from the given values, so the server must see lat=1.5.
    const auto answer = Weather::Services::WeatherAlertFrame::FetchJsonStream<Answer>(
        *Http, *Logger, {Endpoints.BaseUrl(Platform::ServiceId::Gdacs) + "/sample?lat={0}", {"1.5"}, {"1.5"}}, texts, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, QStringLiteral("storm"));
    const auto seen = LastSeen();
    EXPECT_EQ(seen.get_header_value("Connection"), "close");
    EXPECT_EQ(seen.get_header_value("User-Agent"), "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
    // libcurl adds an Accept header by itself unless it is told not to. That happens below the
    // request object, so its absence can be proved only by what the server received.
    EXPECT_FALSE(seen.has_header("Accept"));
    EXPECT_FALSE(seen.has_header("Accept-Encoding"));
    EXPECT_EQ(seen.get_param_value("lat"), "1.5");
}

TEST_F(AlertServicesLoopbackTest, Meteoalarm)
{
    Serve("/v1/alerts", R"({"alerts":[{"id":"a1","awareness_level":2}],"country":"FR"})");
    // The answer is ready when the call returns, despite the Async in the name. The temporary
    // service may therefore end with this statement.
    const auto answer = Weather::Services::WeatherAlertService(Http, Logger, Endpoints).GetMeteoalarmAlertsAsync("48.85", "2.35");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer->Alerts)[0]->AwarenessLevel, 2);
    const auto seen = LastSeen();
    EXPECT_EQ(seen.get_param_value("lat"), "48.85");
    EXPECT_EQ(seen.get_param_value("lon"), "2.35");
    EXPECT_TRUE(Logger->RecordsAt(Platform::LogLevel::Warning).empty());
}

TEST_F(AlertServicesLoopbackTest, Nws)
{
    Serve("/alerts/active", R"({"type":"FeatureCollection","features":[{"properties":{"id":"urn:1"}}]})");
    const auto answer = Weather::Services::WeatherAlertService(Http, Logger, Endpoints).GetNwsAlertsAsync("40.7128", "-74.0060");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer->Features)[0]->Properties->Id, QStringLiteral("urn:1"));
    const auto seen = LastSeen();
    // Both coordinates travel in one parameter and as the text that was given: "-74.0060" keeps
    // its last zero, which a round trip through a number would drop.
    EXPECT_EQ(seen.get_param_value("point"), "40.7128,-74.0060");
    EXPECT_FALSE(seen.has_header("Accept"));
    EXPECT_EQ(seen.get_header_value("User-Agent"), "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
}

TEST_F(AlertServicesLoopbackTest, Gdacs)
{
    Serve("/gdacsapi/api/events/geteventlist/MAP", R"({"features":[{"properties":{"eventid":"1","alertlevel":"Red"}}]})");
    const auto answer = Weather::Services::WeatherAlertService(Http, Logger, Endpoints).GetGdacsAlertsAsync("45.42", "-75.69");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer->Features)[0]->Properties->AlertLevel, QStringLiteral("Red"));
    EXPECT_EQ(LastSeen().get_param_value("lon"), "-75.69");
}

TEST_F(AlertServicesLoopbackTest, Bom)
{
    Serve("/fwo/qld/warnings/qld.warnings.json", R"({"warnings":[{"id":"w1","areas":null}]})");
    // The state is given as "QLD" while the route is registered in lower case, so an answer
    // arrives only if the code is lowered for the path.
    const auto answer =
        Weather::Services::WeatherAlertService(Http, Logger, Endpoints).GetBomAlertsAsync("-27.47", "153.03", "QLD");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer->Warnings)[0]->Id, QStringLiteral("w1"));
    EXPECT_EQ(LastSeen().path, "/fwo/qld/warnings/qld.warnings.json");

    // A failure status is logged with its name.
    Serve("/fwo/wa/warnings/wa.warnings.json", "{}", 503);
    // The body "{}" would be accepted with status 200, so it is the 503 alone that makes this call
    // give nothing.
    EXPECT_FALSE(Weather::Services::WeatherAlertService(Http, Logger, Endpoints).GetBomAlertsAsync("-31.95", "115.86", "WA"));
    // The log still holds the records of the Queensland call, so exactly one warning also shows
    // that the successful call logged none.
    const auto warnings = Logger->RecordsAt(Platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Message, QStringLiteral("BOM API returned ServiceUnavailable for (-31.95, 115.86) in state WA"));
}

} // namespace
