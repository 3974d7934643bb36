// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

#include "alerts/Services/WeatherAlertFrame.h"

#include "platform/Http/MemoryBodyStream.h"
#include "platform/Threading/CancellationToken.h"

#include "tests/StallingBodyTransport.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailure;
using Platform::HttpFailureKind;
using Weather::Services::WeatherAlertFrame;
using Weather::Services::WeatherAlertRequest;
using Weather::Services::WeatherAlertService;
using Weather::Services::WeatherAlertUrlValue;

namespace {

// Exercises the two shared ways a weather service fetches JSON, one reading a stream and one
// reading text, with a small answer type and made-up log texts. Each test sends a request through
// a client whose transport gives a prepared answer or failure, then compares the returned optional
// and the captured log rows. The stream variant has a separate row for each kind of failure, while
// the text variant has one row for them all. Further tests cover headers on a shared client,
// time-outs in the real services and the escaping of address values. Log rows pile up in the
// shared Logger, so tests that run several cases clear it between them.
struct SampleAnswer
{
    QString Name;
    // May be absent, as in the "quake" answer below, but a value of the wrong kind is an error:
    // "level":"3" is text and makes the whole answer fail instead of being converted.
    std::optional<int> Level;
    // Ties each member to its JSON name for the contract reader. Case does not matter when names
    // are matched: a body with "NAME" still fills Name.
    static constexpr auto JsonMembers()
    {
        return std::tuple{Platform::JsonField<&SampleAnswer::Name>("name"),
                          Platform::JsonField<&SampleAnswer::Level>("level")};
    }
};

// The position decides the use: start of the fetch, failure status, failed request or transfer,
// time-out or cancellation, unreadable JSON, then anything else. Swapping two texts would still
// compile, and only the expected rows below would show it.
const Platform::ProviderLogTexts StreamTexts{
    "Fetching sample alerts for ({Latitude}, {Longitude})",
    "Sample API returned {StatusCode} for ({Latitude}, {Longitude})",
    "HTTP request failed while fetching sample alerts for ({Latitude}, {Longitude})",
    "Sample request timed out or was cancelled for ({Latitude}, {Longitude})",
    "Failed to deserialize sample response for ({Latitude}, {Longitude})",
    "Unexpected error fetching sample alerts for ({Latitude}, {Longitude})",
};
// Just two texts here, because the text frame does not tell its failures apart.
const Weather::Services::WeatherAlertTextFrameTexts TextTexts{
    "Fetching sample text for ({Latitude}, {Longitude})",
    "Error fetching sample text for ({Latitude}, {Longitude})",
};

// The request carries two separate lists: the values put into the address by index, and the values
// for the log placeholders. The region code is only in the first, so it does not show up in the
// sample log rows.
WeatherAlertRequest SampleRequest(WeatherAlertUrlValue code = WeatherAlertUrlValue::RegionCode("NSW"))
{
    return {"https://sample.test/{2}/alerts?lat={0}&lon={1}", {"1.5", "2.5", std::move(code)}, {"1.5", "2.5"}};
}

// A body that notes whether anyone read it.
class WatchedBodyTransport final : public Platform::IHttpTransport
{
public:
    WatchedBodyTransport(int status, QByteArray body)
        : _status(status)
        , _body(std::move(body))
    {
    }
    std::unique_ptr<Platform::HttpResponse> Send(const Platform::HttpRequest &, const Platform::CancellationToken &) override
    {
        // Each response gets its own body object, but they all write to the flag of the transport.
        // The transport therefore has to outlive the responses it hands out.
        struct Body final : Platform::IHttpBodyStream
        {
            Body(QByteArray data, std::atomic<bool> &read)
                : Inner(std::move(data))
                , Read_(read)
            {
            }
            qsizetype Read(char *data, qsizetype maxSize, const Platform::CancellationToken &token) override
            {
                // Set before the data is fetched, so even a read that returns nothing counts as
                // one.
                Read_ = true;
                return Inner.Read(data, maxSize, token);
            }
            Platform::MemoryBodyStream Inner;
            std::atomic<bool> &Read_;
        };
        return std::make_unique<Platform::HttpResponse>(_status, Platform::HttpHeaders{},
                                                        std::make_unique<Body>(_body, BodyRead));
    }
    // Atomic, so that a read on another thread could be seen without a lock.
    std::atomic<bool> BodyRead{false};

private:
    int _status;
    QByteArray _body;
};

using WeatherAlertFrameTest = AlertServiceFixture;

TEST_F(WeatherAlertFrameTest, ServicesOnOneClientAskToCloseAndAddTheUserAgentOnce)
{
    auto http = AnsweringWith(200, "null");
    http->SetConnectionClose(false); // as a weather provider on the same client would leave it
    std::vector<std::thread> threads;
    // Four threads each build 25 services on the same client, so the constructors set the client's
    // defaults while other threads are sending. This gives the 100 requests expected below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                const WeatherAlertService service(http, Logger, TestEndpoints());
                (void)WeatherAlertFrame::FetchJsonStream<SampleAnswer>(*http, *Logger, SampleRequest(), StreamTexts, {});
            }
        });
    for (auto &thread : threads)
        thread.join();

    const auto requests = Recorder->Requests();
    ASSERT_EQ(requests.size(), 100u);
    // The last request is the telling one: by then many services have been constructed, and a
    // header added per service would have piled up.
    const auto &last = requests.back().Headers;
    EXPECT_EQ(last.Value("Connection"), QStringLiteral("close"));
    EXPECT_EQ(last.Value("User-Agent"), QStringLiteral("Corvanel.Weather/1.0 (weather-app; ops@example.org)"));
    // Header names are compared without regard to case, so a second entry spelled "user-agent"
    // would be counted too.
    EXPECT_EQ(std::count_if(last.Entries().begin(), last.Entries().end(),
                            [](const auto &entry) { return entry.first.compare("User-Agent", Qt::CaseInsensitive) == 0; }),
              1);
    EXPECT_EQ(last.Size(), 2u); // nothing else: no Accept, no keep-alive

    auto own = AnsweringWith(200, "null");
    // A User-Agent the client already has is kept, while closing the connection is set regardless.
    // No request is sent here, which shows that the constructor alone does both.
    own->SetDefaultHeader("User-Agent", "Mine/2.0");
    const WeatherAlertService service(own, Logger, TestEndpoints());
    EXPECT_EQ(own->DefaultHeaders().Value("User-Agent"), QStringLiteral("Mine/2.0"));
    EXPECT_EQ(own->ConnectionClose(), true);
}

TEST_F(WeatherAlertFrameTest, StreamFrameLogsOneRowPerOutcome)
{
    const QString fetching = "Debug: Fetching sample alerts for (1.5, 2.5)";
    struct Case
    {
        const char *Name;
        std::shared_ptr<Platform::HttpClient> Http;
        Platform::CancellationToken Token;
        WeatherAlertUrlValue Code;
        QStringList Lines;
    };
    // The body is far longer than the 8 bytes allowed. Going over the cap must be logged as an
    // unexpected error, not as a broken transfer or bad JSON.
    auto small = AnsweringWith(200, R"({"name":"way too long for the cap"})");
    small->SetMaxBodyBytes(8);
    // Each row names the client, the token, the region code and the exact log rows expected. The
    // bad code has no "Fetching" row because the address is built, and refused, before the fetch
    // is announced. A body of literal null is no failure: it gives no answer but logs nothing
    // beyond the fetch.
    const Case cases[] = {
        {"status", AnsweringWith(404, "{}"), {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Warning: Sample API returned NotFound for (1.5, 2.5)"}},
        {"no connection", Failing(HttpFailureKind::RequestFailed), {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Error: HTTP request failed while fetching sample alerts for (1.5, 2.5) [exception]"}},
        {"broken transfer",
         Answering(std::make_shared<Platform::FixedResponseTransport>(Platform::FixedResponseTransport::Response{
             200, R"({"name":)", {}, HttpFailure(HttpFailureKind::BodyFailed, "cut")})),
         {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Error: HTTP request failed while fetching sample alerts for (1.5, 2.5) [exception]"}},
        {"time-out", Failing(HttpFailureKind::TimedOut), {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Warning: Sample request timed out or was cancelled for (1.5, 2.5) [exception]"}},
        {"cancelled", AnsweringWith(200, "{}"), Platform::CancellationToken::Cancelled(),
         WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Warning: Sample request timed out or was cancelled for (1.5, 2.5) [exception]"}},
        {"not JSON", AnsweringWith(200, "<html></html>"), {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Error: Failed to deserialize sample response for (1.5, 2.5) [exception]"}},
        {"wrong kind", AnsweringWith(200, R"({"name":"a","level":"3"})"), {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Error: Failed to deserialize sample response for (1.5, 2.5) [exception]"}},
        {"over the cap", small, {}, WeatherAlertUrlValue::RegionCode("nsw"),
         {fetching, "Error: Unexpected error fetching sample alerts for (1.5, 2.5) [exception]"}},
        {"bad code", AnsweringWith(200, "{}"), {}, WeatherAlertUrlValue::RegionCode("../x"),
         {"Error: Unexpected error fetching sample alerts for (1.5, 2.5) [exception]"}},
        {"literal null", AnsweringWith(200, " null "), {}, WeatherAlertUrlValue::RegionCode("nsw"), {fetching}},
    };
    for (const auto &c : cases) {
        // Without this the rows of earlier cases would still be in the comparison below.
        Logger->Clear();
        EXPECT_FALSE(WeatherAlertFrame::FetchJsonStream<SampleAnswer>(*c.Http, *Logger, SampleRequest(c.Code),
                                                                      StreamTexts, c.Token))
            << c.Name;
        EXPECT_EQ(Lines(), c.Lines) << c.Name;
    }
    EXPECT_EQ(Recorder->Count(), 1u); // the bad code never left the frame

    Logger->Clear();
    // The name is written in capitals and an unknown member holds nested values. The answer must
    // still be read, with the extra member skipped.
    const auto answer = WeatherAlertFrame::FetchJsonStream<SampleAnswer>(
        *AnsweringWith(200, R"({"NAME":"storm","Level":2,"other":[1,{"x":null}]})"), *Logger, SampleRequest(),
        StreamTexts, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, QStringLiteral("storm"));
    EXPECT_EQ(answer->Level, 2);
    EXPECT_EQ(Lines(), QStringList{fetching});
    // The request was given "NSW", and the address has it in lower case.
    EXPECT_EQ(OnlyRequest().Url, QStringLiteral("https://sample.test/nsw/alerts?lat=1.5&lon=2.5"));
}

TEST_F(WeatherAlertFrameTest, StreamFrameLeavesTheBodyOfAFailureStatusUnread)
{
    // The body would be readable JSON, so only the status of 503 can be the reason for leaving it
    // alone.
    auto transport = std::make_shared<WatchedBodyTransport>(503, "{}");
    Platform::HttpClient http(transport);
    EXPECT_FALSE(WeatherAlertFrame::FetchJsonStream<SampleAnswer>(http, *Logger, SampleRequest(), StreamTexts, {}));
    EXPECT_FALSE(transport->BodyRead);
    EXPECT_EQ(Lines().last(), QStringLiteral("Warning: Sample API returned ServiceUnavailable for (1.5, 2.5)"));
}

TEST_F(WeatherAlertFrameTest, TextFrameLogsEveryFailureInItsOneRow)
{
    // A failure status, a refused connection, a time-out and broken JSON all lead to this same
    // row, while a literal null again counts as no failure.
    const QString fetching = "Debug: Fetching sample text for (1.5, 2.5)";
    const QString failed = "Error: Error fetching sample text for (1.5, 2.5) [exception]";
    const std::pair<std::shared_ptr<Platform::HttpClient>, QStringList> cases[] = {
        {AnsweringWith(404, "{}"), {fetching, failed}},
        {Failing(HttpFailureKind::RequestFailed), {fetching, failed}},
        {Failing(HttpFailureKind::TimedOut), {fetching, failed}},
        {AnsweringWith(200, "{"), {fetching, failed}},
        {AnsweringWith(200, "null"), {fetching}},
    };
    for (const auto &[http, lines] : cases) {
        Logger->Clear();
        EXPECT_FALSE(WeatherAlertFrame::FetchJsonText<SampleAnswer>(*http, *Logger, SampleRequest(), TextTexts, {}));
        EXPECT_EQ(Lines(), lines);
    }
    Logger->Clear();
    // An empty region code is refused while the address is built, so the row for the fetch is
    // missing and only the failure is logged.
    EXPECT_FALSE(WeatherAlertFrame::FetchJsonText<SampleAnswer>(*AnsweringWith(200, "{}"), *Logger,
                                                                SampleRequest(WeatherAlertUrlValue::RegionCode("")),
                                                                TextTexts, {}));
    EXPECT_EQ(Lines(), QStringList{failed});

    Logger->Clear();
    const auto answer = WeatherAlertFrame::FetchJsonText<SampleAnswer>(*AnsweringWith(200, R"({"name":"quake"})"),
                                                                       *Logger, SampleRequest(), TextTexts, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, QStringLiteral("quake"));
    EXPECT_EQ(Lines(), QStringList{fetching});
}

// An answer whose body stops after the headers, or comes a blank at a time, ends at the client's
// time-out in every service, in both frames, as a time-out.
TEST_F(WeatherAlertFrameTest, StalledOrTricklingBodiesEndAtTheClientTimeOut)
{
    struct Case
    {
        const char *Name;
        std::function<bool(const WeatherAlertService &)> Call; // whether it gave an answer
        QString Line;                                          // its one failure line
    };
    // The first five services report a time-out as a warning of their own, as the stream frame
    // does. EMSC and DWD have the single error row of the text frame. Environment Canada and BOM
    // also name the province or state.
    const Case services[] = {
        {"Meteoalarm", [](const auto &s) { return s.GetMeteoalarmAlertsAsync("48.86", "2.35").has_value(); },
         "Warning: Meteoalarm request timed out or was cancelled for (48.86, 2.35) [exception]"},
        {"NWS", [](const auto &s) { return s.GetNwsAlertsAsync("40.71", "-74.01").has_value(); },
         "Warning: NWS request timed out or was cancelled for (40.71, -74.01) [exception]"},
        {"GDACS", [](const auto &s) { return s.GetGdacsAlertsAsync("35.68", "139.69").has_value(); },
         "Warning: GDACS request timed out or was cancelled for (35.68, 139.69) [exception]"},
        {"Environment Canada",
         [](const auto &s) { return s.GetEnvironmentCanadaAlertsAsync("46.81", "-71.21", "QC").has_value(); },
         "Warning: Environment Canada request timed out or was cancelled for (46.81, -71.21) in QC [exception]"},
        {"BOM", [](const auto &s) { return s.GetBomAlertsAsync("-33.87", "151.21", "NSW").has_value(); },
         "Warning: BOM request timed out or was cancelled for (-33.87, 151.21) in NSW [exception]"},
        {"EMSC", [](const auto &s) { return s.GetEmscAlertsAsync("35.2", "24.9").has_value(); },
         "Error: Error fetching EMSC alerts for (35.2, 24.9) [exception]"},
        {"DWD", [](const auto &s) { return s.GetDwdAlertsAsync("50.94", "6.96").has_value(); },
         "Error: Error fetching DWD alerts for (50.94, 6.96) [exception]"},
    };
    // Seven services in two modes make 14 runs, each lasting until the time-out. Trickling matters
    // because a limit that started anew with each received byte would not end such a body.
    for (const auto mode : {StallingBodyTransport::Mode::Stall, StallingBodyTransport::Mode::Trickle}) {
        for (const auto &service : services) {
            SCOPED_TRACE(std::string(service.Name) + (mode == StallingBodyTransport::Mode::Stall ? " stall" : " trickle"));
            auto http = Answering(std::make_shared<StallingBodyTransport>(mode));
            // Set before the service is called, and short so that 14 runs in a row wait only about
            // 1.4 seconds in total.
            http->SetTimeout(std::chrono::milliseconds(100));
            EXPECT_FALSE(service.Call(Service(http)));
            const auto lines = Lines();
            // One row comes before the failure, and the failure is at index 1, so a wrong size has
            // to stop the test here.
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[1], service.Line);
            // The row alone would not prove a time-out: EMSC and DWD log the same text for other
            // failures, and the other services use one text for time-out and cancellation. The
            // message of the recorded exception settles it.
            const auto failure = Logger->Records().back().Exception;
            ASSERT_TRUE(failure);
            EXPECT_TRUE(failure->Message.contains(QStringLiteral("timed out"))) << failure->Message.toStdString();
        }
    }
}

TEST(WeatherAlertAddress, EveryValueIsEscapedForItsPlace)
{
    // In the first value "," becomes %2C, "&" becomes %26 and "=" becomes %3D, so it cannot end
    // its parameter or begin another. The null text leaves "lon=" empty, the region code is put in
    // lower case at both of its places, and the number is written as plain digits.
    EXPECT_EQ(WeatherAlertFrame::Address({"https://h.test/fwo/{2}/{2}.json?lat={0}&lon={1}&r={3}",
                                          {"45,42&x=1", QString(), WeatherAlertUrlValue::RegionCode("Nsw"), 500},
                                          {}}),
              QStringLiteral("https://h.test/fwo/nsw/nsw.json?lat=45%2C42%26x%3D1&lon=&r=500"));
    // The minus sign and the point must not be escaped, so ordinary coordinates reach the service
    // unchanged.
    EXPECT_EQ(WeatherAlertFrame::Address({"https://h.test/?lat={0}", {"-33.87"}, {}}),
              QStringLiteral("https://h.test/?lat=-33.87"));

    for (const QString code : {"NSW", "nsw", "Nsw"})
        EXPECT_EQ(WeatherAlertFrame::LowerCaseLetterCode(code), QStringLiteral("nsw"));
    // Only non-empty codes of plain ASCII letters pass, since a code becomes part of the path. A
    // dot, slash or percent sign could change which path is asked for. The last entry shows that
    // an accented letter is refused as well.
    for (const QString &code : {QString(), QString(""), QString("n.w"), QString(".."), QString("n/w"), QString("nsw1"),
                               QString(" nsw"), QString("qc%2F"), QString::fromUtf8("qé")})
        EXPECT_THROW(WeatherAlertFrame::LowerCaseLetterCode(code), std::invalid_argument) << code.toStdString();
}

} // namespace
