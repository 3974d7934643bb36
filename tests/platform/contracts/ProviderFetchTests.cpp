// SPDX-License-Identifier: MIT
#include "SampleContracts.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Client/ProviderFetch.h"
#include "platform/Client/UrlTemplate.h"
#include "platform/Http/FixedResponseTransport.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Http/RecordingTransport.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Threading/CancellationToken.h"

#include "tests/StallingBodyTransport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

using namespace Corvanel::Platform;
using ContractSamples::Response;

namespace {

const ProviderLogTexts Texts{
    QStringLiteral("Fetching sample for {Latitude}, {Longitude}"),
    QStringLiteral("Sample API returned {StatusCode} for {Latitude}, {Longitude}"),
    QStringLiteral("HTTP request failed while fetching sample for {Latitude}, {Longitude}"),
    QStringLiteral("Sample request timed out or was cancelled for {Latitude}, {Longitude}"),
    QStringLiteral("Failed to deserialize sample for {Latitude}, {Longitude}"),
    QStringLiteral("Unexpected error fetching sample for {Latitude}, {Longitude}"),
};

// The first value list fills {0}, {1} and {2} in the address. The second fills the named log
// placeholders by position, so a message ends in "52.52, 13.41" and the 3 days show up only in the
// address.
ProviderRequest SampleRequest()
{
    return {QStringLiteral("https://api.example.test/v1/forecast?latitude={0}&longitude={1}&days={2}"),
            {QStringLiteral("52.52"), QStringLiteral("13.41"), 3},
            {QStringLiteral("52.52"), QStringLiteral("13.41")},
            {}};
}

// A body that counts its reads, to show when a body is left unread.
class CountingBody final : public IHttpBodyStream
{
public:
    CountingBody(QByteArray body, std::atomic<int>& reads)
        : _body(std::move(body))
        , _reads(reads)
    {
    }
    qsizetype Read(char* data, qsizetype maxSize, const CancellationToken&) override
    {
        // Counted before anything is copied, so a read that finds the end and returns 0 counts
        // too.
        ++_reads;
        // Clamped to what is left: with 15 bytes and a buffer of 10, the reads return 10, then 5,
        // then 0, which marks the end.
        const qsizetype n = std::min(maxSize, _body.size() - _position);
        std::copy_n(_body.constData() + _position, n, data);
        _position += n;
        return n;
    }

private:
    QByteArray _body;
    qsizetype _position = 0;
    // Refers to the counter inside CountingTransport, so the transport must outlive every body it
    // hands out.
    std::atomic<int>& _reads;
};

class CountingTransport final : public IHttpTransport
{
public:
    CountingTransport(int status, QByteArray body)
        : _status(status)
        , _body(std::move(body))
    {
    }
    std::unique_ptr<HttpResponse> Send(const HttpRequest&, const CancellationToken&) override
    {
        // Each response gets its own copy of the bytes and starts at position 0, while all of them
        // add to the same counter.
        return std::make_unique<HttpResponse>(_status, HttpHeaders{}, std::make_unique<CountingBody>(_body, Reads));
    }
    // Kept here because the response owns the body; the test can still look at the count after the
    // response is gone.
    std::atomic<int> Reads{0};

private:
    int _status;
    QByteArray _body;
};

// Never answers; gives up only when the send's token (with the client's time-out) fires.
class StallingTransport final : public IHttpTransport
{
public:
    std::unique_ptr<HttpResponse> Send(const HttpRequest&, const CancellationToken& token) override
    {
        // Polls once a millisecond and has no limit of its own, so a case using it must set a
        // client time-out or the test hangs.
        while (!token.IsCancellationRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("cancelled"));
    }
};

// A handler that answers with nothing at all.
class SilentTransport final : public IHttpTransport
{
public:
    // Sending succeeds without an exception yet gives no response, which the fetch has to report
    // as an unexpected error.
    std::unique_ptr<HttpResponse> Send(const HttpRequest&, const CancellationToken&) override { return nullptr; }
};

struct BranchCase
{
    const char* Name;
    // A factory rather than a transport, so each test builds its own when it runs and shares no
    // state with the others.
    std::function<std::shared_ptr<IHttpTransport>()> Transport;
    LogLevel Level;           // of the one line after the Debug line
    // Points into Texts and is dereferenced without a check, so each case must set it.
    const QString* Template;  // which text it uses
    bool WithException;
    // Adjusts the client before the fetch, for instance its time-out, body cap or default headers.
    // Left empty when the defaults will do.
    std::function<void(HttpClient&)> Configure = {};
    CancellationToken Token = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BranchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BranchCase& value, std::ostream* out)
{
    *out << value.Name;
}


FixedResponseTransport::Response BodyThen(QByteArray body, HttpFailureKind kind)
{
    FixedResponseTransport::Response response;
    response.Body = std::move(body);
    // The failure is attached to the body, not to the send, so the kind picks the branch:
    // Cancelled leads to the Cancelled warning, BodyFailed to the UnexpectedError line.
    response.BodyFailure = HttpFailure(kind, QStringLiteral("failure"));
    return response;
}

class FetchBranches : public testing::TestWithParam<BranchCase>
{
};

// Runs one row of the table: build the transport, adjust the client, fetch once, then expect no
// result and two records, the Debug line and the line for that outcome.
TEST_P(FetchBranches, YieldNothingAfterExactlyOneLine)
{
    const auto& param = GetParam();
    HttpClient http(param.Transport());
    // Calling an empty std::function would throw std::bad_function_call.
    if (param.Configure)
        param.Configure(http);
    CapturingLogger logger;

    const auto result = FetchContract<Response>(http, logger, SampleRequest(), Texts, param.Token);

    EXPECT_FALSE(result);
    const auto records = logger.Records();
    // ASSERT rather than EXPECT, since the lines below index both records and must not run when
    // one is absent.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Level, LogLevel::Debug);
    EXPECT_EQ(records[0].Message, QStringLiteral("Fetching sample for 52.52, 13.41"));
    EXPECT_EQ(records[1].Level, param.Level);
    // Compares the template instead of the finished message, so the table needs no coordinates or
    // status names.
    EXPECT_EQ(records[1].Template, *param.Template);
    // A non-success status is an answer, not an exception, so NotFound is the one row that expects
    // none.
    EXPECT_EQ(records[1].Exception.has_value(), param.WithException);
}

// Time-outs and cancelled tokens share one warning, whether they strike in the send or in the
// body. Text that arrives whole but does not fit the contract is a DeserializeFailed error; a
// broken transfer, a 15-byte body over a cap of 4, an absent response or a refused header is an
// UnexpectedError. The last argument turns Name into the test's name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ProviderFetch, FetchBranches,
    testing::Values(
        BranchCase{"NotFound", [] { return FixedResponseTransport::WithBody(404, "{}"); }, LogLevel::Warning,
                   &Texts.NonSuccessStatus, false},
        BranchCase{"NoResponse",
                   [] { return std::make_shared<FixedResponseTransport>(HttpFailure(HttpFailureKind::RequestFailed, "dns")); },
                   LogLevel::Error, &Texts.RequestFailed, true},
        BranchCase{"ClientTimeOutDuringSend", [] { return std::make_shared<StallingTransport>(); }, LogLevel::Warning,
                   &Texts.Cancelled, true, [](HttpClient& http) { http.SetTimeout(std::chrono::milliseconds(5)); }},
        BranchCase{"ClientTimeOutWhileTheBodyStalls",
                   [] { return std::make_shared<StallingBodyTransport>(StallingBodyTransport::Mode::Stall, "{\"lat"); },
                   LogLevel::Warning, &Texts.Cancelled, true,
                   [](HttpClient& http) { http.SetTimeout(std::chrono::milliseconds(50)); }},
        BranchCase{"ClientTimeOutWhileTheBodyTrickles",
                   [] { return std::make_shared<StallingBodyTransport>(StallingBodyTransport::Mode::Trickle); },
                   LogLevel::Warning, &Texts.Cancelled, true,
                   [](HttpClient& http) { http.SetTimeout(std::chrono::milliseconds(50)); }},
        BranchCase{"TokenFiresDuringBodyRead",
                   [] { return std::make_shared<FixedResponseTransport>(BodyThen("{\"lat", HttpFailureKind::Cancelled)); },
                   LogLevel::Warning, &Texts.Cancelled, true},
        BranchCase{"TokenAlreadyCancelled", [] { return FixedResponseTransport::WithBody(200, "{}"); },
                   LogLevel::Warning, &Texts.Cancelled, true, {}, CancellationToken::Cancelled()},
        BranchCase{"StringForNumber", [] { return FixedResponseTransport::WithBody(200, R"({"latitude": "1"})"); },
                   LogLevel::Error, &Texts.DeserializeFailed, true},
        BranchCase{"NullForPlainNumber", [] { return FixedResponseTransport::WithBody(200, R"({"latitude": null})"); },
                   LogLevel::Error, &Texts.DeserializeFailed, true},
        BranchCase{"EmptyBody", [] { return FixedResponseTransport::WithBody(200, ""); }, LogLevel::Error,
                   &Texts.DeserializeFailed, true},
        BranchCase{"TruncatedJson", [] { return FixedResponseTransport::WithBody(200, R"({"latitude": 1)"); },
                   LogLevel::Error, &Texts.DeserializeFailed, true},
        BranchCase{"NotJson", [] { return FixedResponseTransport::WithBody(200, "<html></html>"); }, LogLevel::Error,
                   &Texts.DeserializeFailed, true},
        BranchCase{"TransferBrokenInBody",
                   [] { return std::make_shared<FixedResponseTransport>(BodyThen("{\"lat", HttpFailureKind::BodyFailed)); },
                   LogLevel::Error, &Texts.UnexpectedError, true},
        BranchCase{"BodyOverTheCap", [] { return FixedResponseTransport::WithBody(200, R"({"latitude": 1})"); },
                   LogLevel::Error, &Texts.UnexpectedError, true, [](HttpClient& http) { http.SetMaxBodyBytes(4); }},
        BranchCase{"HandlerGaveNoResponse", [] { return std::make_shared<SilentTransport>(); }, LogLevel::Error,
                   &Texts.UnexpectedError, true},
        BranchCase{"UnsafeHeaderValue", [] { return FixedResponseTransport::WithBody(200, "{}"); }, LogLevel::Error,
                   &Texts.UnexpectedError, true,
                   [](HttpClient& http) { http.SetDefaultHeader("x-api-key", "secret\r\nInjected: 1"); }}),
    [](const testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.Name); });

TEST(ProviderFetch, SuccessYieldsTheContractAfterTheDebugLineOnly)
{
    // The body opens with a UTF-8 byte order mark, spells the key in capitals and carries an
    // unknown nested member; none of these may stop the read.
    auto transport = std::make_shared<RecordingTransport>(
        FixedResponseTransport::WithBody(200, "\xEF\xBB\xBF{\"LATITUDE\": 52.5, \"unknown\": {\"a\": [1]}}"));
    HttpClient http(transport);
    CapturingLogger logger;
    auto request = SampleRequest();
    // Unescaped, the & in the first value would start a parameter of its own. The space becomes
    // %20, the ö becomes its UTF-8 bytes %C3%B6, and ~._- pass through unchanged.
    request.UrlValues = {QStringLiteral("5 2&x=1"), QStringLiteral("Köln/ü~._-"), 14};
    request.Headers = {{QStringLiteral("accept"), QStringLiteral("application/json")}};

    const auto result = FetchContract<Response>(http, logger, request, Texts);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->Latitude, 52.5);
    ASSERT_EQ(logger.Records().size(), 1u);
    ASSERT_EQ(transport->Count(), 1u);
    const HttpRequest sent = transport->Requests().front();
    EXPECT_EQ(sent.Url, QStringLiteral("https://api.example.test/v1/forecast?latitude=5%202%26x%3D1"
                                       "&longitude=K%C3%B6ln%2F%C3%BC~._-&days=14"));
    // Set as "accept" and looked up as "Accept", so this also checks that header names ignore
    // case.
    EXPECT_EQ(sent.Headers.Value("Accept"), QStringLiteral("application/json"));
}

TEST(ProviderFetch, NonSuccessStatusIsLoggedByNameFirstAndTheBodyIsNotRead)
{
    for (const auto& [status, name] : {std::pair{404, "NotFound"}, std::pair{500, "InternalServerError"},
                                       std::pair{503, "ServiceUnavailable"}}) {
        // The body would parse as a valid contract, so only the status can be the reason for the
        // empty result. A new transport per status starts the count at 0.
        auto transport = std::make_shared<CountingTransport>(status, R"({"latitude": 1})");
        HttpClient http(transport);
        CapturingLogger logger;
        EXPECT_FALSE(FetchContract<Response>(http, logger, SampleRequest(), Texts));
        const auto warnings = logger.RecordsAt(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The message carries the status name, NotFound, and not the number 404.
        EXPECT_EQ(warnings[0].Message, QStringLiteral("Sample API returned %1 for 52.52, 13.41").arg(name));
        EXPECT_EQ(transport->Reads.load(), 0);
    }
}

TEST(ProviderFetch, LiteralNullBodyYieldsNothingWithoutALine)
{
    // A JSON null is a valid answer meaning no contract, unlike the empty body in the branch
    // table, which is logged as an error. The spaces check that white space around it is accepted.
    HttpClient http(FixedResponseTransport::WithBody(200, " null "));
    CapturingLogger logger;
    EXPECT_FALSE(FetchContract<Response>(http, logger, SampleRequest(), Texts));
    ASSERT_EQ(logger.Records().size(), 1u);
    EXPECT_EQ(logger.Records()[0].Level, LogLevel::Debug);
}

// Three fetches fail at different stages into one logger, and no message or exception text may
// repeat the key, which sits in the address and, for the first fetch, in a header as well.
TEST(ProviderFetch, FailureTextsNeverShowTheAddressOrAHeaderValue)
{
    CapturingLogger logger;
    auto request = SampleRequest();
    request.UrlTemplate = QStringLiteral("https://api.example.test/v1?api_key={0}&q={1}");
    // Only the address values change. The log values are still the coordinates, so a key found in
    // a record must have leaked from the address or the header.
    request.UrlValues = {QStringLiteral("TOPSECRET"), QStringLiteral("x")};
    {
        HttpClient http(FixedResponseTransport::WithBody(200, R"({"latitude": "1"})"));
        // The line break gets the header refused, so this fetch fails before the body matters. The
        // next one has no such header and fails on the string given for latitude.
        http.SetDefaultHeader("x-api-key", "TOPSECRET\n");
        (void)FetchContract<Response>(http, logger, request, Texts);
    }
    {
        HttpClient http(FixedResponseTransport::WithBody(200, R"({"latitude": "1"})"));
        (void)FetchContract<Response>(http, logger, request, Texts);
    }
    // Only {0} and {1} have values, so {5} makes the filling of the address fail before the Debug
    // line is written.
    request.UrlTemplate = QStringLiteral("https://api.example.test/v1?api_key={0}&q={5}");
    {
        HttpClient http(FixedResponseTransport::WithBody(200, "{}"));
        (void)FetchContract<Response>(http, logger, request, Texts);
    }
    const auto records = logger.Records();
    ASSERT_EQ(records.size(), 5u); // Debug + Error, Debug + Error, Error (no address to fetch)
    for (const auto& record : records) {
        EXPECT_FALSE(record.Message.contains("TOPSECRET"));
        if (record.Exception) {
            EXPECT_FALSE(record.Exception->Message.contains("TOPSECRET")) << record.Exception->Message.toStdString();
        }
    }
    // The fifth record is the lone line of the third fetch.
    EXPECT_EQ(records[4].Template, Texts.UnexpectedError);
}

class SampleClient : public ProviderClient
{
public:
    SampleClient(std::shared_ptr<HttpClient> http, std::shared_ptr<ILogger> logger)
        : ProviderClient(std::move(http), std::move(logger))
    {
    }
    std::optional<Response> GetSample(const CancellationToken& token = {}) const
    {
        // Texts and the request are fixed here, so callers choose only the token.
        return Fetch<Response>(SampleRequest(), Texts, token);
    }
};

TEST(ProviderClient, KeepsConnectionsOpenAndSendsOneRequestPerCall)
{
    auto fixed = std::make_shared<FixedResponseTransport>(HttpFailure(HttpFailureKind::RequestFailed, "down"));
    auto transport = std::make_shared<RecordingTransport>(fixed);
    auto http = std::make_shared<HttpClient>(transport);
    // Set to true first, so the false expected below can only come from constructing the
    // SampleClient, which changes the shared HttpClient.
    http->SetConnectionClose(true);
    auto logger = std::make_shared<CapturingLogger>();
    const SampleClient client(http, logger);

    EXPECT_EQ(http->ConnectionClose(), std::optional<bool>(false));
    EXPECT_FALSE(client.GetSample());
    EXPECT_FALSE(client.GetSample()); // nothing is remembered between calls
    // Two failed calls, two requests: a failure is neither retried nor kept as an answer for the
    // next call.
    ASSERT_EQ(transport->Count(), 2u);
    EXPECT_FALSE(transport->Requests()[1].Headers.Contains("Connection"));
    EXPECT_EQ(logger->RecordsAt(LogLevel::Error).size(), 2u);

    // Shares the same HttpClient, so only the absent logger differs from the client above.
    const SampleClient quiet(http, nullptr); // no logger: everything is discarded
    EXPECT_FALSE(quiet.GetSample());
}

TEST(UrlTemplate, FillsNumberedPlaceholdersInAnyOrder)
{
    // A number may repeat and come in any order: {1} is used twice for -3, and {0} has its space
    // escaped.
    EXPECT_EQ(UrlTemplate::Fill("https://h/p?b={1}&a={0}&c={1}", {QStringLiteral("x y"), -3}),
              QStringLiteral("https://h/p?b=-3&a=x%20y&c=-3"));
    // Braces without a number are not placeholders and stay as they are, even when no values are
    // given.
    EXPECT_EQ(UrlTemplate::Fill("https://h/{x}?q={}", {}), QStringLiteral("https://h/{x}?q={}"));
    // One value covers only {0}, so {1} must throw instead of leaving a gap in the address.
    EXPECT_THROW(UrlTemplate::Fill("https://h/?q={1}", {QStringLiteral("a")}), std::invalid_argument);
}

TEST(UrlTemplate, PathSegmentsEscapeDotsAndSlashes)
{
    // An unescaped ".." would be a step up in the path, so segments turn dots into %2E as well.
    // The plain argument 1.5 keeps its dot.
    EXPECT_EQ(UrlTemplate::Fill("https://h/{0}/{1}?v={2}",
                                {UrlArgument::PathSegment(".."), UrlArgument::PathSegment("a/b.c?d"), "1.5"}),
              QStringLiteral("https://h/%2E%2E/a%2Fb%2Ec%3Fd?v=1.5"));
}

} // namespace
