// SPDX-License-Identifier: MIT
#include "platform/Http/FixedResponseTransport.h"
#include "platform/Http/HttpClient.h"
#include "platform/Http/RecordingTransport.h"
#include "platform/Http/UrlRedaction.h"
#include "platform/Threading/CancellationTokenSource.h"

#include "tests/StallingBodyTransport.h"

#include <gtest/gtest.h>

using namespace Corvanel::Platform;

namespace {

// Checks an HTTP client against in-process transports: which headers it sends, what it refuses to
// send, and how failures, time-outs, cancellation and the body limit reach the caller. A recording
// transport wraps a fixed response, so a test can read back the request as it left the client.
// KindOf and MessageOf run a call and turn its exception into a value to compare. Many failures
// appear only when the body is read, so those tests call Get outside KindOf and wrap just ReadAll.
// The last test covers the masking of key-like query values in URLs.
HttpFailureKind KindOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const HttpFailure &failure) {
        return failure.Kind();
    }
    ADD_FAILURE() << "no HttpFailure";
    return HttpFailureKind::RequestFailed;
}

// Gives an empty string when nothing is thrown, so a search for expected text in the result then
// fails the test.
std::string MessageOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(HttpClient, MergesDefaultAndPerRequestHeaders) {
    auto recorder = std::make_shared<RecordingTransport>(FixedResponseTransport::WithBody(200, "{}"));
    HttpClient client(recorder);
    client.SetDefaultHeader(QStringLiteral("User-Agent"), QStringLiteral("Tavelo/1.3"));
    client.SetDefaultHeader(QStringLiteral("Accept"), QStringLiteral("*/*"));
    // Header names compare without regard to case, so this finds the existing User-Agent and must
    // leave its value alone; the recorded request below confirms that.
    EXPECT_FALSE(client.TryAddDefaultHeader(QStringLiteral("user-agent"), QStringLiteral("other")));
    client.SetConnectionClose(false);

    auto response = client.Get(QStringLiteral("https://example.test/v1?a=1"), {},
                               {{QStringLiteral("accept"), QStringLiteral("application/json")},
                                {QStringLiteral("x-api-key"), QStringLiteral("k")}});
    EXPECT_EQ(response->StatusCode(), 200);
    EXPECT_EQ(response->ReadAll(), QByteArray("{}"));

    const auto requests = recorder->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Url, QStringLiteral("https://example.test/v1?a=1"));
    const auto &headers = requests[0].Headers;
    EXPECT_EQ(headers.Value(QStringLiteral("User-Agent")), QStringLiteral("Tavelo/1.3"));
    EXPECT_EQ(headers.Value(QStringLiteral("Accept")), QStringLiteral("application/json"));
    EXPECT_EQ(headers.Value(QStringLiteral("X-Api-Key")), QStringLiteral("k"));
    // With the close setting off, no Connection header is sent at all; switching it on below adds
    // the value close to the next request, recorded at index 1.
    EXPECT_FALSE(headers.Contains(QStringLiteral("Connection")));

    client.SetConnectionClose(true);
    client.Get(QStringLiteral("https://example.test/"));
    EXPECT_EQ(recorder->Requests()[1].Headers.Value(QStringLiteral("connection")), QStringLiteral("close"));
}

TEST(HttpClient, RejectsUnsafeHeadersAndAddressesBeforeSending) {
    auto recorder = std::make_shared<RecordingTransport>(FixedResponseTransport::WithBody(200, ""));
    HttpClient client(recorder);
    // Sent as it stands, the CR LF would end this header line and make the rest a second header.
    const QString secret = QStringLiteral("s3cret\r\nX-Injected: 1");
    EXPECT_EQ(KindOf([&] { client.Get(QStringLiteral("https://a.test/"), {}, {{QStringLiteral("x-api-key"), secret}}); }),
              HttpFailureKind::InvalidRequest);
    const std::string message = MessageOf(
        [&] { client.Get(QStringLiteral("https://a.test/"), {}, {{QStringLiteral("x-api-key"), secret}}); });
    // The error has to name the header at fault without repeating its value, which may be a key
    // that would then end up in a log.
    EXPECT_EQ(message.find("s3cret"), std::string::npos);
    EXPECT_NE(message.find("x-api-key"), std::string::npos);

    // Covers line feed and carriage return, another C0 control, DEL, both ends of the C1 range
    // (U+0080 and U+009F) with U+0085 between them, and the Unicode line and paragraph separators.
    for (const QString &bad : {QStringLiteral("a\nb"), QStringLiteral("a\rb"), QStringLiteral("a\x01"), QStringLiteral("a\x7f"),
                               QStringLiteral("a\u0080"), QStringLiteral("a\u0085b"), QStringLiteral("a\u009f"),
                               QStringLiteral("a\u2028b"), QStringLiteral("a\u2029b")})
        EXPECT_EQ(KindOf([&] { client.Get(QStringLiteral("https://a.test/"), {}, {{QStringLiteral("X-Test"), bad}}); }),
                  HttpFailureKind::InvalidRequest);
    // Names are checked as well as values: a space cannot be part of a header name.
    EXPECT_EQ(KindOf([&] { client.Get(QStringLiteral("https://a.test/"), {}, {{QStringLiteral("Bad Name"), QStringLiteral("v")}}); }),
              HttpFailureKind::InvalidRequest);
    // Setting a bad default does not throw here; the failure comes from the Get that would send
    // it.
    client.SetDefaultHeader(QStringLiteral("User-Agent"), QStringLiteral("app (mail\n@x)"));
    EXPECT_EQ(KindOf([&] { client.Get(QStringLiteral("https://a.test/")); }), HttpFailureKind::InvalidRequest);
    // Without this removal the URL cases below would fail because of the header, whatever their
    // address, and the accepted values at the end would be refused too.
    client.RemoveDefaultHeader(QStringLiteral("User-Agent"));

    // In order: a scheme other than http or https, no host, a space in the path, a line feed, and
    // no scheme.
    for (const QString &url : {QStringLiteral("ftp://a.test/"), QStringLiteral("https://"), QStringLiteral("https://a.test/a b"),
                               QStringLiteral("https://a.test/\n"), QStringLiteral("a.test/x")})
        EXPECT_EQ(KindOf([&] { client.Get(url); }), HttpFailureKind::InvalidRequest) << url.toStdString();
    // Zero recorded requests shows that every refusal above came before the transport was called.
    EXPECT_EQ(recorder->Count(), 0u);

    // A tab is allowed inside a value, and so are letters beyond ASCII.
    for (const QString &good : {QStringLiteral("a\tb"), QStringLiteral("Z\u00fcrich \u00a0\u2027")})
        EXPECT_NO_THROW(client.Get(QStringLiteral("https://a.test/"), {}, {{QStringLiteral("X-Test"), good}}));
}

TEST(HttpClient, FixedFailuresAndCancellationPassThrough) {
    // The transport's own failure must come out of Get with its kind unchanged.
    HttpClient failing(std::make_shared<FixedResponseTransport>(
        HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("Could not resolve host"))));
    EXPECT_EQ(KindOf([&] { failing.Get(QStringLiteral("https://a.test/")); }), HttpFailureKind::RequestFailed);

    // The transport would answer 200, so the Cancelled result can only come from the token, which
    // is cancelled before the call.
    HttpClient client(FixedResponseTransport::WithBody(200, "x"));
    EXPECT_EQ(KindOf([&] { client.Get(QStringLiteral("https://a.test/"), CancellationToken::Cancelled()); }),
              HttpFailureKind::Cancelled);

    // Status 200 arrives with part of a body and then a failure. Get therefore succeeds, and the
    // error is raised by ReadAll instead of the partial text being returned as if complete.
    FixedResponseTransport::Response cut{200, "{\"a\":", {}, HttpFailure(HttpFailureKind::BodyFailed, QStringLiteral("cut"))};
    HttpClient broken(std::make_shared<FixedResponseTransport>(cut));
    auto response = broken.Get(QStringLiteral("https://a.test/"));
    EXPECT_EQ(KindOf([&] { response->ReadAll(); }), HttpFailureKind::BodyFailed);
}

// The client's time-out runs from the send to the body's last byte; the caller's own tokens, given
// to Get or to a read, still end it as a cancellation.
TEST(HttpClient, TimeOutBoundsTheBodyAndTokensStillCancelIt) {
    using namespace std::chrono_literals;
    for (const auto mode : {StallingBodyTransport::Mode::Stall, StallingBodyTransport::Mode::Trickle}) {
        SCOPED_TRACE(mode == StallingBodyTransport::Mode::Stall ? "stall" : "trickle");
        HttpClient client(std::make_shared<StallingBodyTransport>(mode));
        client.SetTimeout(50ms);
        // Get sits outside KindOf because it must return normally; the 50 ms run out while the
        // body is being read.
        auto timedOut = client.Get(QStringLiteral("https://a.test/"));
        EXPECT_EQ(KindOf([&] { timedOut->ReadAll(); }), HttpFailureKind::TimedOut);

        // With the client's time-out off, the token given to the read is the one thing left to end
        // it. That token also works by time, yet the result must be Cancelled, as TimedOut is kept
        // for the client's own limit.
        client.SetTimeout(HttpClient::InfiniteTimeout);
        auto byReadToken = client.Get(QStringLiteral("https://a.test/"));
        EXPECT_EQ(KindOf([&] { byReadToken->ReadAll(CancellationToken().WithTimeout(50ms)); }), HttpFailureKind::Cancelled);

        // Ten seconds is long enough that the caller's cancel comes first, and still ends the test
        // if cancellation should stop working.
        client.SetTimeout(10s);
        CancellationTokenSource caller;
        auto byCallerToken = client.Get(QStringLiteral("https://a.test/"), caller.Token());
        char first;
        // Taking one byte first proves that the body is already under way, so the cancel below
        // hits a read in progress and not the send.
        ASSERT_EQ(byCallerToken->Body().Read(&first, 1, {}), 1);
        caller.Cancel();
        EXPECT_EQ(KindOf([&] { byCallerToken->ReadAll(); }), HttpFailureKind::Cancelled);
    }
}

TEST(HttpClient, BodyLimitFailsTheCall) {
    HttpClient client(FixedResponseTransport::WithBody(200, QByteArray(100, 'x')));
    client.SetMaxBodyBytes(100);
    EXPECT_EQ(client.Get(QStringLiteral("https://a.test/"))->ReadAll().size(), 100); // exactly at the limit
    // The limit is inclusive: 100 bytes passed at 100, and the same body is one byte too long at
    // 99. Get still returns, and the read reports the excess.
    client.SetMaxBodyBytes(99);
    auto response = client.Get(QStringLiteral("https://a.test/"));
    EXPECT_EQ(KindOf([&] { response->ReadAll(); }), HttpFailureKind::BodyTooLarge);
    EXPECT_EQ(HttpClient::DefaultMaxBodyBytes, 16 * 1024 * 1024);
}

// Values are masked by parameter name, in any letter case and at any position: api_key, apiKey,
// token and Secret become ***. Other parameters, their order and the fragment stay as they were,
// and a URL without a query comes back unchanged.
TEST(UrlRedaction, HidesKeyLikeQueryValues) {
    struct Case {
        const char *In;
        const char *Out;
    };
    const Case cases[] = {
        {"https://api.geocod.io/v1.9/geocode?q=Berlin&country=DE&api_key=abc123",
         "https://api.geocod.io/v1.9/geocode?q=Berlin&country=DE&api_key=***"},
        {"https://api.ipgeolocation.io/v2/astronomy?apiKey=xyz&lat=1&long=2",
         "https://api.ipgeolocation.io/v2/astronomy?apiKey=***&lat=1&long=2"},
        {"https://a.test/p?token=t&Secret=s#frag", "https://a.test/p?token=***&Secret=***#frag"},
        {"https://a.test/p?latitude=52.5&longitude=13.4", "https://a.test/p?latitude=52.5&longitude=13.4"},
        {"https://a.test/path", "https://a.test/path"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlRedaction::Redact(QString::fromLatin1(c.In)), QString::fromLatin1(c.Out));
}
