// SPDX-License-Identifier: MIT
// The Environment Canada, EMSC and DWD clients against a loopback server, through the real curl
// transport.
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"

#include "tests/platform/core/LoopbackServer.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace Corvanel;

namespace {

// Sends real HTTP requests through curl to a server on this machine and checks both ends: what the
// server received and what the service made of the answer. SetUp points the three services at the
// server's port, a test registers its route with Serve and then makes the call, and LastSeen
// returns the request that arrived. The server handles requests on a thread of its own, so the
// noted request is shared under a mutex.
class EnvironmentCanadaEmscDwdLoopbackTest : public ::testing::Test
{
protected:
    // Has to run before Service() is called, because the endpoints are handed over there. The port
    // is asked from the running server and not fixed in the test.
    void SetUp() override
    {
        for (const auto id : {Platform::ServiceId::EnvironmentCanada, Platform::ServiceId::Emsc, Platform::ServiceId::Dwd})
            Endpoints.Set(id, Platform::ServiceEndpoint{QStringLiteral("http"), QStringLiteral("127.0.0.1"), Server.Port()});
        Endpoints.SetUserAgentContact(QStringLiteral("ops@example.org"));
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so Seen and Mutex would go before Server. The
        // server is stopped here, while both still exist, because its handlers write to them.
        Http.reset();
        Server.Stop();
    }

    // Answers path with body, noting the request it was sent.
    void Serve(const char *path, std::string body, const char *contentType)
    {
        // The body is copied into the handler, but contentType is captured as a bare pointer. It
        // must outlive the route, as the string literals passed by the tests do.
        Server.Routes().Get(path, [this, body, contentType](const httplib::Request &request, httplib::Response &response) {
            {
                // The lock covers just the copy of the request and is released before the answer
                // is filled in.
                std::lock_guard lock(Mutex);
                Seen = request;
            }
            response.set_content(body, contentType);
        });
    }
    // Returns a copy made under the lock, so the test can read it while the server thread is free
    // to note another request.
    httplib::Request LastSeen()
    {
        std::lock_guard lock(Mutex);
        return Seen;
    }
    // Call it after a request has been made; before that, Seen is empty and both comparisons fail.
    // The contact in the User-Agent is the one set in SetUp.
    void ExpectDefaultHeaders()
    {
        const auto seen = LastSeen();
        EXPECT_EQ(seen.get_header_value("Connection"), "close");
        EXPECT_EQ(seen.get_header_value("User-Agent"), "Corvanel.Weather/1.0 (weather-app; ops@example.org)");
    }
    // Every call builds a new service from the shared client, logger and endpoints, so a test
    // keeps no service state between calls.
    Weather::Services::WeatherAlertService Service() { return {Http, Logger, Endpoints}; }

    LoopbackServer Server;
    Platform::ServiceEndpoints Endpoints;
    std::shared_ptr<Platform::HttpClient> Http =
        std::make_shared<Platform::HttpClient>(std::make_shared<Platform::CurlTransport>());
    std::shared_ptr<Platform::CapturingLogger> Logger = std::make_shared<Platform::CapturingLogger>();
    std::mutex Mutex;
    httplib::Request Seen;
};

TEST_F(EnvironmentCanadaEmscDwdLoopbackTest, EnvironmentCanadaFeed)
{
    // The route must be registered before the call. The code "QC" is passed in capitals and the
    // route is in lower case, so an unconverted code would miss it. C3 AA is "ê" in UTF-8, the
    // encoding the XML declares.
    Serve("/rss/warning/qc_e.xml",
          "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom'><entry><id>e1</id>"
          "<capAlert xmlns='urn:oasis:names:tc:emergency:cap:1.2'><identifier>cap-1</identifier>"
          "<info><headline>avertissement de froid extr\xC3\xAAme</headline></info></capAlert></entry></feed>",
          "application/atom+xml");
    const auto feed = Service().GetEnvironmentCanadaAlertsAsync("46.81", "-71.21", "QC");
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->Entries.size(), 1u);
    ASSERT_TRUE(feed->Entries[0].CapAlert && feed->Entries[0].CapAlert->Info);
    EXPECT_EQ(feed->Entries[0].CapAlert->Info->Headline, QStringLiteral("avertissement de froid extr\u00EAme"));
    EXPECT_EQ(LastSeen().path, "/rss/warning/qc_e.xml");
    ExpectDefaultHeaders();
}

TEST_F(EnvironmentCanadaEmscDwdLoopbackTest, EmscQuery)
{
    Serve("/fdsnws/event/1/query", R"({"features":[{"id":"q1","properties":{"mag":5.2,"flynn_region":"CRETE"}}]})",
          "application/json");
    const auto answer = Service().GetEmscAlertsAsync("35.2", "24.9", 300);
    ASSERT_TRUE(answer && answer->Features && answer->Features->size() == 1);
    EXPECT_EQ(answer->Features->at(0)->Properties->Region, QStringLiteral("CRETE"));
    // The server has already split and decoded the query, so these checks cover the values and not
    // their order or encoding.
    const auto seen = LastSeen();
    EXPECT_EQ(seen.get_param_value("format"), "json");
    EXPECT_EQ(seen.get_param_value("limit"), "100");
    EXPECT_EQ(seen.get_param_value("latitude"), "35.2");
    EXPECT_EQ(seen.get_param_value("longitude"), "24.9");
    EXPECT_EQ(seen.get_param_value("maxradiuskm"), "300");
    ExpectDefaultHeaders();
}

TEST_F(EnvironmentCanadaEmscDwdLoopbackTest, DwdFileInItsDeclaredCharacterSet)
{
    // The single byte E4 is "ä" in ISO-8859-1 and would not be valid UTF-8 here, so the headline
    // comes out right only if the charset in the header is followed all the way from curl to the
    // JSON reader.
    Serve("/DWD/warnungen/warnapp/json/warnings.json",
          "{\"warnings\":{\"105\":{\"1\":{\"headline\":\"Amtliche Warnung vor gl\xE4tte\",\"level\":2}}}}",
          "application/json; charset=ISO-8859-1");
    const auto answer = Service().GetDwdAlertsAsync("50.94", "6.96");
    ASSERT_TRUE(answer && answer->Warnings);
    const auto &warning = answer->Warnings->Entries().front().second->Entries().front().second;
    EXPECT_EQ(warning->Headline, QStringLiteral("Amtliche Warnung vor gl\u00E4tte"));
    EXPECT_EQ(warning->Level, 2);
    ExpectDefaultHeaders();
    // Confirms that the decoding took the normal path, with nothing logged as an error on the way.
    EXPECT_TRUE(Logger->RecordsAt(Platform::LogLevel::Error).empty());
}

} // namespace
