// SPDX-License-Identifier: MIT
#include "ApiTestSupport.h"

#include "app/Services/Api/ApiHttpServer.h"

#include "foundation/Helpers/ManualDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ApiTests;
using Corvanel::Platform::LogLevel;

namespace {

// Drives the local API through real HTTP requests against a RunningService and checks both the
// answer and the side effects: searches made, the current location and log records. A location
// request passes the header checks, then parameter binding, then the handler's own validation,
// then the search, and finally a change made on the UI thread; the tests stop it at each of these
// stages. Record ids show how far a request got, so the log is cleared before each measured
// request or group. The last tests cover the header scan, one-at-a-time handling and the time
// limit on the UI thread.
const std::string Success = R"({"Success":true,"Message":"Location updated successfully"})";
const std::string Required = R"({"Error":"Query parameter is required"})";
const char *const Json = "application/json; charset=utf-8";

class ApiEndpointsTest : public ::testing::Test {
protected:
    // Each test gets its own service, and waits for it to listen before sending anything. The log
    // is cleared last, so that records from start-up do not shift the indexes the tests use.
    void SetUp() override {
        service = std::make_unique<RunningService>();
        ASSERT_GT(service->WaitListening(), 0);
        service->Search->SetMatches(std::vector{Place("Ottawa", "Ontario", "45.42", "-75.69"),
                                                Place("Gatineau", "Quebec", "45.48", "-75.70")});
        service->Logger->Clear();
    }

    // Opens a new client for each call, which also lets several threads call it at once. The
    // Result is empty when no response arrived, so callers assert it before they read the status
    // or body.
    httplib::Result Get(const std::string &target, httplib::Headers headers = {}) {
        auto client = service->Client();
        return client.Get(target, headers);
    }

    std::unique_ptr<RunningService> service;
};

TEST_F(ApiEndpointsTest, HealthAndIsAliveAnswerTheirRecords) {
    auto health = Get("/api/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->get_header_value("Content-Type"), Json);
    // The timestamp is compared as exact text, which works only while the service under test runs
    // on a fixed clock. Its 120 ms appear as ".12".
    EXPECT_EQ(health->body,
              R"({"Status":"alive","Application":"Tavelo Forecast","Version":"1.3.0","Timestamp":"2024-03-04T14:00:05.12Z"})");

    auto alive = Get("/api/isalive");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
    EXPECT_EQ(alive->get_header_value("Content-Type"), Json);
    EXPECT_EQ(alive->body, R"({"Alive":true})");

    // One record per request, in request order, both at Debug so that frequent polling stays out
    // of higher log levels.
    const auto records = service->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Id->Id, 3036);
    EXPECT_EQ(records[0].Level, LogLevel::Debug);
    EXPECT_EQ(records[1].Id->Id, 3037);
    EXPECT_EQ(records[1].Level, LogLevel::Debug);
}

TEST_F(ApiEndpointsTest, TheIPv6ListenerServesTheSameRoutes) {
    auto client = service->Client("::1");
    auto alive = client.Get("/api/isalive");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
    EXPECT_EQ(alive->body, R"({"Alive":true})");
}

// One request and everything it may cause. An empty Body with status 400 means that binding
// refused the request before the handler ran; a JSON error means that the handler refused it.
struct BindingCase {
    const char *Name;
    std::string Target;
    int Status;
    std::string Body;
    // The search expected, or none when the handler must not search.
    std::optional<std::pair<QString, QString>> Search;
    // Whether the handler was entered, seen by its first record, 3031. When false, the log must
    // stay empty.
    bool LogsStart;
};

TEST_F(ApiEndpointsTest, ParametersAreBoundBeforeTheHandlerRuns) {
    const std::string over(257, 'a');
    const std::string atLimit(256, 'a');
    // A missing parameter fails binding, while one that is present but blank reaches the handler
    // and gets its "required" error. The country is trimmed and then compared exactly: " USA "
    // gives "us", but "usa", "US" and an empty value all fall to "ca". The query is passed on
    // untrimmed, with its outer spaces. The limit of 256 is inclusive, so 256 characters are
    // searched and 257 are refused.
    const std::vector<BindingCase> cases{
        {"no query string", "/api/location", 400, "", std::nullopt, false},
        {"query only", "/api/location?query=Ottawa", 400, "", std::nullopt, false},
        {"country only", "/api/location?country=USA", 400, "", std::nullopt, false},
        {"empty query", "/api/location?query=&country=USA", 400, Required, std::nullopt, true},
        {"names without values", "/api/location?query&country", 400, Required, std::nullopt, true},
        {"spaces only", "/api/location?query=%20%20&country=USA", 400, Required, std::nullopt, true},
        {"repeated query", "/api/location?query=a&country=Canada&query=b", 200, Success,
         std::pair{QStringLiteral("a,b"), QStringLiteral("ca")}, true},
        {"USA with spaces", "/api/location?query=Ottawa&country=%20USA%20", 200, Success,
         std::pair{QStringLiteral("Ottawa"), QStringLiteral("us")}, true},
        {"usa", "/api/location?query=Ottawa&country=usa", 200, Success,
         std::pair{QStringLiteral("Ottawa"), QStringLiteral("ca")}, true},
        {"US", "/api/location?query=Ottawa&country=US", 200, Success,
         std::pair{QStringLiteral("Ottawa"), QStringLiteral("ca")}, true},
        {"empty country", "/api/location?query=Ottawa&country=", 200, Success,
         std::pair{QStringLiteral("Ottawa"), QStringLiteral("ca")}, true},
        {"query not trimmed, plus is a space", "/api/location?query=+10%20Main%20St+&country=USA", 200, Success,
         std::pair{QStringLiteral(" 10 Main St "), QStringLiteral("us")}, true},
        {"query at the limit", "/api/location?country=USA&query=" + atLimit, 200, Success,
         std::pair{QString::fromStdString(atLimit), QStringLiteral("us")}, true},
        {"query over the limit", "/api/location?country=USA&query=" + over, 400,
         R"({"Error":"Query parameter must not exceed 256 characters"})", std::nullopt, true},
        {"line feed", "/api/location?country=USA&query=a%0Ab", 400,
         R"({"Error":"Query parameter must not contain control characters"})", std::nullopt, true},
        {"delete", "/api/location?country=USA&query=a%7F", 400,
         R"({"Error":"Query parameter must not contain control characters"})", std::nullopt, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The list of searches grows over the whole loop, so each case is measured against the
        // count before it: one more when a search is expected, none otherwise.
        const auto before = service->Search->Calls().size();
        service->Logger->Clear();
        auto client = service->Client();
        client.set_url_encode(false); // send the target exactly as written
        auto result = client.Get(c.Target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.Status);
        EXPECT_EQ(result->body, c.Body);
        const auto calls = service->Search->Calls();
        if (c.Search) {
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(calls.back().Query, c.Search->first);
            EXPECT_EQ(calls.back().CountryCode, c.Search->second);
        } else {
            EXPECT_EQ(calls.size(), before);
        }
        const auto records = service->Records();
        if (c.LogsStart) {
            ASSERT_FALSE(records.empty());
            EXPECT_EQ(records.front().Id->Id, 3031);
        } else {
            EXPECT_TRUE(records.empty());
        }
    }
}

TEST_F(ApiEndpointsTest, AnOverLongQueryIsLoggedCutToTheLimitWithItsLength) {
    // 300 + 7700 = 8000 characters, the length the warning must report. The cut at 256 falls
    // inside the run of "a", so the logged argument is 256 times "a" and one ellipsis character,
    // 257 in all.
    const std::string query = std::string(300, 'a') + std::string(7700, 'b');
    auto result = Get("/api/location?country=USA&query=" + query);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    const auto records = service->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Id->Id, 3031);
    ASSERT_EQ(records[0].Args.size(), 1u);
    EXPECT_EQ(records[0].Args[0].AsString(), QString(256, u'a') + QChar(0x2026));
    EXPECT_EQ(records[1].Level, LogLevel::Warning);
    EXPECT_TRUE(records[1].Message.contains("8000 characters, more than the 256 allowed")) << records[1].Message.toStdString();
}

TEST_F(ApiEndpointsTest, SuccessMakesTheFirstMatchCurrentOnTheUiThread) {
    // The cast gives access to the id of the dispatcher's thread. It relies on the fixture's
    // default service using a ThreadDispatcher.
    auto dispatcher = std::dynamic_pointer_cast<ThreadDispatcher>(service->Dispatcher);
    auto result = Get("/api/location?query=Ottawa&country=Canada");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), Json);
    EXPECT_EQ(result->body, Success);

    auto current = service->Store->CurrentLocation();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->City(), "Ottawa");
    EXPECT_TRUE(current->IsSelected());
    // The request is handled on a server thread, so equal ids show that the change was handed over
    // to the dispatcher's thread.
    EXPECT_EQ(service->Store->SetterThread(), dispatcher->ThreadId());

    std::vector<int> ids;
    for (const auto &record : service->Records())
        ids.push_back(record.Id->Id);
    EXPECT_EQ(ids, (std::vector<int>{3031, 3038, 3033}));
    EXPECT_EQ(service->Records().back().Message, "Location updated successfully to: 'Ottawa, Ontario'");

    // The same place again sets a new object again.
    ASSERT_TRUE(Get("/api/location?query=Ottawa&country=Canada"));
    // An equal location must not be skipped as unchanged: the second identical request raises the
    // count from 1 to 2.
    EXPECT_EQ(service->Store->SetCount(), 2);
}

// cpp-httplib routes HEAD to the GET handlers, so without a refusal of its own a HEAD request
// would search and change the location.
TEST_F(ApiEndpointsTest, AHeadRequestChangesNothing) {
    auto client = service->Client();
    auto result = client.Head("/api/location?query=Ottawa&country=Canada");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 405);
    EXPECT_TRUE(service->Search->Calls().empty());
    EXPECT_FALSE(service->Store->CurrentLocation());
}

TEST_F(ApiEndpointsTest, NoUsableMatchAnswers404WithTheQueryAsReceived) {
    // Three ways to have nothing usable: no result, an empty list, and matches whose coordinates
    // are empty or blank. A latitude of one space counts as missing even though the longitude is
    // "1.0".
    const std::vector<std::pair<const char *, Matches>> answers{
        {"none", std::nullopt},
        {"empty", std::vector<std::shared_ptr<AddressLocationModel>>{}},
        {"no coordinates", std::vector{Place("Nowhere", "", "", ""), Place("Blank", "", " ", "1.0")}},
    };
    for (const auto &[name, matches] : answers) {
        SCOPED_TRACE(name);
        service->Search->SetMatches(matches);
        service->Logger->Clear();
        auto result = Get("/api/location?query=%20Atlantis%20&country=USA");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404);
        EXPECT_EQ(result->get_header_value("Content-Type"), Json);
        // The query comes back decoded but untrimmed, with the spaces from both %20 still in
        // place.
        EXPECT_EQ(result->body, R"({"Error":"Could not find location for the given query","Query":" Atlantis "})");
        const auto records = service->Records();
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[2].Id->Id, 3032);
        EXPECT_EQ(records[2].Level, LogLevel::Warning);
    }
    EXPECT_FALSE(service->Store->CurrentLocation());
}

TEST_F(ApiEndpointsTest, AMatchWithoutCoordinatesIsPassedOver) {
    // The first entry has no coordinates, so the second must be chosen rather than answering 404.
    service->Search->SetMatches(std::vector{Place("Nowhere", "", "", ""), Place("Halifax", "Nova Scotia", "44.65", "-63.57")});
    auto result = Get("/api/location?query=Halifax&country=Canada");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    ASSERT_TRUE(service->Store->CurrentLocation());
    EXPECT_EQ(service->Store->CurrentLocation()->City(), "Halifax");
}

TEST_F(ApiEndpointsTest, AFailedChangeAnswersAFixedProblemAndLogsTheException) {
    service->Store->ThrowOnSet(true);
    auto result = Get("/api/location?query=Ottawa&country=Canada");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/problem+json");
    // The body is fixed text, so nothing from the exception reaches the client. The exception's
    // own message is expected in the log record instead, checked below.
    EXPECT_EQ(result->body,
              R"({"type":"https://tools.ietf.org/html/rfc9110#section-15.6.1","title":"Failed to update location",)"
              R"("status":500,"detail":"An unexpected error occurred while updating the location."})");
    const auto records = service->Records();
    ASSERT_FALSE(records.empty());
    const auto &failure = records.back();
    EXPECT_EQ(failure.Id->Id, 3034);
    EXPECT_EQ(failure.Message, "Failed to update location");
    ASSERT_TRUE(failure.Exception);
    EXPECT_TRUE(failure.Exception->Message.contains("secret detail"));
}

TEST_F(ApiEndpointsTest, BrowserShapedRequestsAreRefused) {
    const std::string port = std::to_string(service->Port);
    // The mere presence of an Origin header is enough for a refusal, even when it is empty or
    // names this very service. Sec-Fetch-Site is refused for "same-origin" too; of the values
    // tried here, only "none" passes.
    const std::vector<std::pair<const char *, httplib::Headers>> refused{
        {"foreign host", {{"Host", "attacker.example:" + port}}},
        {"loopback name, other port", {{"Host", "127.0.0.1:1"}}},
        {"no port", {{"Host", "localhost"}}},
        {"origin", {{"Origin", "http://127.0.0.1:" + port}}},
        {"null origin", {{"Origin", "null"}}},
        {"empty origin", {{"Origin", ""}}},
        {"cross-site fetch", {{"Sec-Fetch-Site", "cross-site"}}},
        {"same-origin fetch", {{"Sec-Fetch-Site", "same-origin"}}},
    };
    for (const auto &[name, headers] : refused) {
        SCOPED_TRACE(name);
        // Tries a route that only reads and one that changes the location, since the check must
        // cover both.
        for (const char *target : {"/api/health", "/api/location?query=Ottawa&country=USA"}) {
            auto result = Get(target, headers);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 403);
            EXPECT_TRUE(result->body.empty());
        }
    }
    EXPECT_TRUE(service->Search->Calls().empty());
    // The handlers log every request they take, so an empty log shows that the refusal came before
    // them.
    EXPECT_TRUE(service->Records().empty());
    // Only the server's own log, below the level its category keeps, hears of them.
    const auto refusals = service->ServerLogger->RecordsAt(LogLevel::Debug);
    ASSERT_FALSE(refusals.empty());
    EXPECT_TRUE(refusals.front().Message.startsWith("Refused GET /api/"));

    const std::vector<std::pair<const char *, httplib::Headers>> allowed{
        {"localhost", {{"Host", "localhost:" + port}}},
        {"upper-case name", {{"Host", "LOCALHOST:" + port}}},
        {"IPv6 literal", {{"Host", "[::1]:" + port}}},
        {"typed address", {{"Sec-Fetch-Site", "none"}}},
    };
    // One kept-alive connection for all of them: each request of it is judged on its own head.
    auto client = service->Client();
    client.set_keep_alive(true);
    for (const auto &[name, headers] : allowed) {
        SCOPED_TRACE(name);
        auto result = client.Get("/api/isalive", headers);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        // Alternates an accepted and a refused request on one client, so a verdict remembered per
        // connection would fail one of the two.
        auto refusedOnTheSameConnection = client.Get("/api/isalive", httplib::Headers{{"Origin", ""}});
        ASSERT_TRUE(refusedOnTheSameConnection);
        EXPECT_EQ(refusedOnTheSameConnection->status, 403);
    }
}

TEST(ApiHttpServer, FindsAHeaderLineByNameInTheHeadOnly) {
    using Corvanel::Weather::Services::Api::ApiHttpServer;
    // The name must match whole and in any letter case, from the second line up to the first blank
    // line. "Origins" and "X-Origin" are different names. Lines may end in a bare line feed, and a
    // head without its closing blank line is still searched.
    const struct {
        const char *Head;
        bool Found;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: a\r\nOrigin:\r\n\r\n", true},
        {"GET / HTTP/1.1\r\norigin: x\r\n\r\n", true},
        {"GET / HTTP/1.1\nORIGIN:\n\n", true},
        {"GET /Origin: HTTP/1.1\r\nHost: a\r\n\r\n", false},       // the request line is no header
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\nOrigin: body\r\n", false}, // after the head
        {"GET / HTTP/1.1\r\nOrigins: x\r\nX-Origin: y\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: a\r\nOrigin:", true},                // a head cut short
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApiHttpServer::HeadNamesHeader(c.Head, "Origin"), c.Found) << c.Head;
}

TEST_F(ApiEndpointsTest, LocationRequestsRunOneAtATime) {
    std::atomic<int> inFlight{0};
    std::atomic<int> most{0};
    service->Search->SetDuringSearch([&] {
        const int now = ++inFlight;
        int seen = most.load();
        // Raises the maximum without a lock. A failed exchange reloads seen with the current
        // value, so the loop ends once now is stored or another thread has recorded at least as
        // much.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Keeps each search open long enough for the other clients to arrive; without it,
        // overlapping searches could go unnoticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --inFlight;
    });
    std::vector<std::thread> clients;
    std::atomic<int> ok{0};
    for (int i = 0; i < 6; ++i) {
        // Workers only count successes, and the checks run on the main thread after the joins. The
        // joins must come first, because the threads use these local counters by reference.
        clients.emplace_back([&] {
            auto result = Get("/api/location?query=Ottawa&country=Canada");
            if (result && result->status == 200)
                ++ok;
        });
    }
    for (auto &client : clients)
        client.join();
    EXPECT_EQ(ok.load(), 6);
    EXPECT_EQ(most.load(), 1);
}

TEST(ApiUiThreadLimit, AChangeTheUiThreadNeverTakesUpAnswers500AndIsDropped) {
    // Work posted here waits until RunPending is called, which stands for a UI thread that is
    // busy.
    auto dispatcher = std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>();
    auto options = RunningService::DefaultOptions();
    // Short, so that the request gives up quickly; the wait for the UI thread has to run out
    // before the 500 is sent.
    options.UiThreadLimit = std::chrono::milliseconds(50);
    RunningService service(dispatcher, options);
    ASSERT_GT(service.WaitListening(), 0);
    service.Search->SetMatches(std::vector{Place("Ottawa", "Ontario", "45.42", "-75.69")});

    auto result = service.Client().Get("/api/location?query=Ottawa&country=Canada");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(service.Records().back().Id->Id, 3034);

    // The UI thread comes round too late: the change it finds is not applied.
    EXPECT_EQ(dispatcher->RunPending(), 1u);
    EXPECT_FALSE(service.Store->CurrentLocation());
}

} // namespace
