// SPDX-License-Identifier: MIT
#include "LoopbackServer.h"
#include "TestCertificate.h"

#include "platform/Client/ProviderFetch.h"
#include "platform/Http/CurlTransport.h"
#include "platform/Http/HttpClient.h"
#include "platform/Json/JsonContract.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Threading/CancellationTokenSource.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

using namespace Corvanel::Platform;
using namespace std::chrono_literals;

namespace {

// Drives CurlTransport, mostly through HttpClient, against servers on the loopback interface. This
// fixture offers routes that answer, stall, trickle or break off, and notes the requests so that a
// test can check what really arrived. Two later tests use raw sockets, where the exact request
// head or a refused port matters, and the redirect tests add servers that must stay unvisited.
// Handlers run on server threads, so shared state sits behind a mutex, a gate or an atomic, and
// teardown frees blocked handlers and closes clients before it stops the servers.
class CurlTransportTest : public ::testing::Test {
protected:
    CurlTransportTest() {
        auto &routes = server_.Routes();
        routes.Get("/hello", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.set_header("X-Answer", "42");
            response.set_content("hello body", "text/plain");
        });
        routes.Get("/missing", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        routes.Get("/slow-headers", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            // Opened before the handler blocks, so a test can wait for the moment when the request
            // is in and the answer is not.
            arrived_.Open();
            // No test opens this gate; the destructor does. Until then the client sees no headers
            // at all.
            release_.Wait();
            response.set_content("late", "text/plain");
        });
        routes.Get("/stalled-body", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink &sink) {
                // The offset is the number of body bytes sent so far. The first call sends 5
                // bytes, and the next, at offset 5, blocks, so the client gets its headers and a
                // first piece and then silence.
                if (offset == 0) {
                    sink.write("first", 5);
                    return true;
                }
                release_.Wait();
                sink.write("rest", 4);
                sink.done();
                return true;
            });
        });
        routes.Get("/trickle", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            // A byte every 50 ms; it ends after 10 s, so a client that waits for ever fails the test.
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink &sink) {
                if (offset >= 200) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(50ms);
                // The result of write is passed on, so the handler ends early once the client has
                // gone.
                return sink.write(".", 1);
            });
        });
        routes.Get("/cut", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            // Promises 1000 bytes, sends 10, then drops the connection.
            response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink &sink) {
                sink.write("0123456789", 10);
                // Returning false ends the answer 990 bytes short of the promised length.
                return false;
            });
        });
        routes.Get("/big", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.set_content(std::string(5000, 'x'), "text/plain");
        });
        routes.Get("/redirect", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.set_redirect("/hello");
        });
    }

    ~CurlTransportTest() override {
        // Has to come first: a handler still waiting at the gate would keep Stop from finishing.
        release_.Open();
        client_.reset(); // closes the idle connections, so the server need not wait for them
        // The fixture holds its own reference to the transport, so resetting the client alone
        // would leave it, and its open connections, alive.
        transport_.reset();
        server_.Stop(); // no handler runs once the members below it go
    }

    // Appends to all three lists under one lock, so the same index in each means the same request.
    void Record(const httplib::Request &request) {
        std::lock_guard lock(mutex_);
        paths_.push_back(request.path);
        headers_.push_back(request.headers);
        ports_.push_back(request.remote_port);
    }
    // Returns a copy made under the lock, which the caller can look through while handlers go on
    // recording.
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    // Gives an empty set when no request has arrived, so count() works on the result either way.
    httplib::Headers LastHeaders() {
        std::lock_guard lock(mutex_);
        return headers_.empty() ? httplib::Headers() : headers_.back();
    }
    std::vector<int> Ports() {
        std::lock_guard lock(mutex_);
        return ports_;
    }

    // Runs the call and returns the kind of HttpFailure it threw. If it throws none, the failure
    // is recorded here, because the RequestFailed returned then is just a filler and could match
    // what a test expects. Exceptions of other types pass through.
    static HttpFailureKind KindOf(const std::function<void()> &call) {
        try {
            call();
        } catch (const HttpFailure &failure) {
            return failure.Kind();
        }
        ADD_FAILURE() << "no HttpFailure";
        return HttpFailureKind::RequestFailed;
    }

    LoopbackServer server_;
    // The two gates work in opposite directions: a handler opens arrived_ for the test, and the
    // fixture opens release_ for the handlers.
    Gate arrived_;
    Gate release_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<httplib::Headers> headers_;
    std::vector<int> ports_;
    // Declared last: destroyed (closing its idle connections) before the server stops.
    std::shared_ptr<CurlTransport> transport_ = std::make_shared<CurlTransport>();
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>(transport_);
};

} // namespace

TEST_F(CurlTransportTest, StatusHeadersAndBody) {
    auto response = client_->Get(server_.Url("/hello"));
    EXPECT_EQ(response->StatusCode(), 200);
    // The server sent "X-Answer"; the lookup must not depend on case.
    EXPECT_EQ(response->Headers().Value(QStringLiteral("x-answer")), QStringLiteral("42"));
    EXPECT_EQ(response->ReadAll(), QByteArray("hello body"));

    // A 404 is a response like others and not an HttpFailure, so the caller has to look at the
    // status.
    auto missing = client_->Get(server_.Url("/missing"));
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_FALSE(missing->IsSuccessStatusCode());
}

TEST_F(CurlTransportTest, DefaultAndPerRequestHeadersArrive) {
    client_->SetDefaultHeader(QStringLiteral("User-Agent"), QStringLiteral("TaveloForecast/1.3 (test)"));
    client_->SetDefaultHeader(QStringLiteral("Accept"), QStringLiteral("*/*"));
    client_->SetConnectionClose(false);
    client_->Get(server_.Url("/hello"), {},
                {{QStringLiteral("x-api-key"), QStringLiteral("k-1")}, {QStringLiteral("accept"), QStringLiteral("application/json")}})
        ->ReadAll();
    const auto headers = LastHeaders();
    EXPECT_EQ(headers.find("User-Agent")->second, "TaveloForecast/1.3 (test)");
    EXPECT_EQ(headers.find("x-api-key")->second, "k-1");
    // The default was "Accept" and the request gave "accept". The server's header map ignores case
    // and keeps duplicates, so a count of 1 shows that the request's value replaced the default
    // instead of being sent beside it.
    ASSERT_EQ(headers.count("Accept"), 1u);
    EXPECT_EQ(headers.find("Accept")->second, "application/json");
    // Switching connection close off must add no header of its own.
    EXPECT_EQ(headers.count("Connection"), 0u);

    // libcurl adds an Accept header by itself unless told not to, so a count of 0 below shows that
    // this one is held back too, not just the client's default.
    client_->RemoveDefaultHeader(QStringLiteral("Accept"));
    client_->Get(server_.Url("/hello"))->ReadAll();
    EXPECT_EQ(LastHeaders().count("Accept"), 0u); // only the headers the request was given
}

TEST_F(CurlTransportTest, ConnectionIsReusedAndRedirectsFollowed) {
    // Reading the body to its end is what frees the connection for the next request.
    client_->Get(server_.Url("/hello"))->ReadAll();
    client_->Get(server_.Url("/hello"))->ReadAll();
    auto redirected = client_->Get(server_.Url("/redirect"));
    EXPECT_EQ(redirected->StatusCode(), 200);
    EXPECT_EQ(redirected->ReadAll(), QByteArray("hello body"));
    const auto ports = Ports();
    // Three calls make four requests, since the redirect adds a second /hello.
    ASSERT_EQ(ports.size(), 4u);
    // The recorded port is the client's end of the connection, so equal ports mean that no new
    // connection was made.
    EXPECT_EQ(ports[0], ports[1]); // the same client socket
    EXPECT_EQ(Paths().back(), "/hello");
}

// All threads share one client and its transport: 8 threads with 5 requests each must give 40
// complete bodies.
TEST_F(CurlTransportTest, ConcurrentRequestsFromManyThreads) {
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (int j = 0; j < 5; ++j)
                if (client_->Get(server_.Url("/hello"))->ReadAll() == "hello body")
                    ++ok;
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(ok, 40);
}

TEST_F(CurlTransportTest, TimeOutBeforeTheHeaders) {
    // The handler holds its answer until teardown, so the timeout is the only thing that can end
    // this call.
    client_->SetTimeout(200ms);
    EXPECT_EQ(KindOf([&] { client_->Get(server_.Url("/slow-headers")); }), HttpFailureKind::TimedOut);
}

TEST_F(CurlTransportTest, TimeOutCoversTheBody) {
    client_->SetTimeout(300ms);
    for (const char *path : {"/stalled-body", "/trickle"}) {
        SCOPED_TRACE(path);
        // Get returns once the headers are in, with the body still on its way, so the status can
        // be checked before the read fails.
        auto response = client_->Get(server_.Url(path));
        EXPECT_EQ(response->StatusCode(), 200);
        // The trickle case sends a byte every 50 ms, about six within the 300 ms. A timeout that
        // began anew with each byte would not fire, and the body would end normally after 10 s.
        EXPECT_EQ(KindOf([&] { response->ReadAll(); }), HttpFailureKind::TimedOut);
    }
}

TEST_F(CurlTransportTest, CancellationDuringTheSend) {
    CancellationTokenSource source;
    std::thread canceller([&] {
        // Waits until the handler has the request, so the stop falls in the middle of the exchange
        // and not before it.
        arrived_.Wait();
        source.Cancel();
    });
    EXPECT_EQ(KindOf([&] { client_->Get(server_.Url("/slow-headers"), source.Token()); }), HttpFailureKind::Cancelled);
    canceller.join();
}

TEST_F(CurlTransportTest, CancellationAndDeadlineDuringTheBody) {
    // Get receives no token here; the one passed to ReadAll must be able to end the read by
    // itself.
    auto response = client_->Get(server_.Url("/stalled-body"));
    CancellationTokenSource source;
    std::thread canceller([&] {
        // Gives the read time to get going and to run into the stalled body.
        std::this_thread::sleep_for(100ms);
        source.Cancel();
    });
    EXPECT_EQ(KindOf([&] { response->ReadAll(source.Token()); }), HttpFailureKind::Cancelled);
    canceller.join();

    auto second = client_->Get(server_.Url("/stalled-body"));
    // A deadline carried by the caller's token counts as Cancelled, whereas the client's own
    // SetTimeout gives TimedOut.
    EXPECT_EQ(KindOf([&] { second->ReadAll(CancellationToken().WithTimeout(100ms)); }), HttpFailureKind::Cancelled);
}

TEST_F(CurlTransportTest, BodyCutShort) {
    // The headers arrive whole, so the status is good, and the short body shows only when it is
    // read.
    auto response = client_->Get(server_.Url("/cut"));
    EXPECT_EQ(response->StatusCode(), 200);
    EXPECT_EQ(KindOf([&] { response->ReadAll(); }), HttpFailureKind::BodyFailed);
}

TEST_F(CurlTransportTest, OversizedBodyFails) {
    client_->SetMaxBodyBytes(1000);
    // Get succeeds although the body is larger than allowed; the limit bites in ReadAll.
    auto response = client_->Get(server_.Url("/big"));
    EXPECT_EQ(KindOf([&] { response->ReadAll(); }), HttpFailureKind::BodyTooLarge);
    // A new limit applies to later requests, and a body of exactly the limit, 5000 bytes, still
    // passes.
    client_->SetMaxBodyBytes(5000);
    EXPECT_EQ(client_->Get(server_.Url("/big"))->ReadAll().size(), 5000);
}

TEST_F(CurlTransportTest, HeaderWithLineBreakIsNeverSent) {
    // Written out as it stands, this value would end its line and begin a header of its own,
    // X-Evil.
    EXPECT_EQ(KindOf([&] {
                  client_->Get(server_.Url("/hello"), {}, {{QStringLiteral("x-api-key"), QStringLiteral("k\r\nX-Evil: 1")}});
              }),
              HttpFailureKind::InvalidRequest);
    // Also when the transport is used without a client.
    HttpRequest request{server_.Url("/hello"), {{QStringLiteral("X-Test"), QStringLiteral("a\nb")}}};
    // A lone line feed is enough to be refused, without a carriage return.
    EXPECT_EQ(KindOf([&] { transport_->Send(request, {}); }), HttpFailureKind::InvalidRequest);
    // The /hello handler records whatever reaches it, so an empty list shows that both requests
    // were refused before they were sent.
    EXPECT_TRUE(Paths().empty());
}

// The request head exactly as it arrives (the loopback server's parser drops empty values).
TEST(CurlTransport, HeaderWithAnEmptyValueIsStillSent) {
    // A hand-made server for a single connection, which keeps the bytes as they come.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind lets the system choose a free one, and getsockname below reads
    // back which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    // Written by the server thread and read here only after the join, so it needs no lock.
    std::string head;
    std::thread server([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        char buffer[4096];
        // The head may come in several pieces, so they are collected until the blank line that
        // ends it. A closed connection or an error also ends the loop.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(connection);
    });

    HttpClient client(std::make_shared<CurlTransport>());
    client.SetTimeout(30s);
    const QString url = QStringLiteral("http://127.0.0.1:%1/empty").arg(ntohs(address.sin_port));
    // libcurl reads a header line with nothing after the colon as an order to leave that header
    // out, so an empty value needs special handling to be sent. A null QString stands for the
    // empty value here.
    EXPECT_EQ(client.Get(url, {}, {{QStringLiteral("x-api-key"), QString()}})->StatusCode(), 200);
    server.join();
    ::close(listener);
    // The leading line break ties the match to the start of a header line, and stopping at the
    // colon leaves open whether a space follows.
    EXPECT_NE(head.find("\r\nx-api-key:"), std::string::npos) << head;
}

TEST(CurlTransport, RefusedConnectionIsARequestFailure) {
    // A port that was just free: bound without listening, then released.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Without a listen call the port refuses connections, and binding it first makes sure that no
    // other server holds it.
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socketFd, reinterpret_cast<sockaddr *>(&address), &length);
    const int port = ntohs(address.sin_port);
    ::close(socketFd);
    HttpClient client(std::make_shared<CurlTransport>());
    client.SetTimeout(30s); // a refusal is immediate; this only bounds a broken run
    const QString url = QStringLiteral("http://127.0.0.1:%1/x?api_key=SECRET").arg(port);
    // Catches the failure by hand instead of through KindOf because its text matters too: the key
    // in the query must not show up there.
    try {
        client.Get(url);
        ADD_FAILURE() << "no failure";
    } catch (const HttpFailure &failure) {
        EXPECT_EQ(failure.Kind(), HttpFailureKind::RequestFailed);
        EXPECT_EQ(std::string(failure.what()).find("SECRET"), std::string::npos) << failure.what();
    }
}

TEST(CurlTransport, RedirectsNeverLeaveHttps) {
    TestCertificate certificate;
    QTemporaryDir dir;
    // The transport gets this file as its option further down, so that it accepts the test
    // server's certificate.
    const QString bundle = dir.filePath(QStringLiteral("ca.pem"));
    ASSERT_TRUE(certificate.WritePem(bundle));

    LoopbackServer plain;
    plain.Routes().Get("/hello", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("plain", "text/plain");
    });

    httplib::SSLServer secure(certificate.Certificate(), certificate.Key());
    const int securePort = secure.bind_to_any_port("127.0.0.1");
    // Keeps idle connections from holding up the stop for long.
    secure.set_keep_alive_timeout(1);
    const std::string plainTarget = QStringLiteral("http://127.0.0.1:%1/hello").arg(plain.Port()).toStdString();
    secure.Get("/to-http", [&](const httplib::Request &, httplib::Response &response) { response.set_redirect(plainTarget); });
    secure.Get("/to-https", [](const httplib::Request &, httplib::Response &response) { response.set_redirect("/hello"); });
    secure.Get("/hello", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("secure", "text/plain");
    });
    std::thread listener([&] { secure.listen_after_bind(); });
    // Waits for the server loop, so that the requests and the later stop() meet a running server.
    while (!secure.is_running())
        std::this_thread::sleep_for(1ms);

    {
        // The client lives in its own block so that it and its connections are gone before the
        // server is stopped.
        HttpClient client(std::make_shared<CurlTransport>(CurlTransport::Options{bundle}));
        client.SetTimeout(30s);
        const QString base = QStringLiteral("https://127.0.0.1:%1").arg(securePort);
        // This and the next call prove that the certificate is accepted and that redirects within
        // https are followed. That leaves the change of scheme as the reason when the third call
        // fails, since the plain server would have answered /hello.
        EXPECT_EQ(client.Get(base + QStringLiteral("/hello"))->ReadAll(), QByteArray("secure"));
        EXPECT_EQ(client.Get(base + QStringLiteral("/to-https"))->ReadAll(), QByteArray("secure"));
        try {
            client.Get(base + QStringLiteral("/to-http"));
            ADD_FAILURE() << "followed a redirect from https to http";
        } catch (const HttpFailure &failure) {
            EXPECT_EQ(failure.Kind(), HttpFailureKind::RequestFailed);
        }
    }
    // Makes listen_after_bind return; without it the join would wait for ever.
    secure.stop();
    listener.join();
}

namespace {

// The contract that FetchContract fills from the JSON body. The server at home sends "home" and
// the others "elsewhere", so Name tells which of them answered.
struct Answer {
    QString Name;
    static constexpr auto JsonMembers() { return std::tuple{JsonField<&Answer::Name>("name")}; }
};

// A server at home that redirects wherever its "to" parameter says, and two servers elsewhere: the
// same host on another port and another host (127.0.0.2). Every request carries a key in a header
// and in its query; the servers elsewhere must never see a request.
class CurlRedirectTest : public ::testing::Test {
protected:
    CurlRedirectTest() {
        // The pattern matches every path, so a GET to either server is counted whatever address it
        // was sent to.
        for (auto *server : {&otherPort_, &otherHost_})
            server->Routes().Get(".*", [this](const httplib::Request &, httplib::Response &response) {
                // Two servers with threads of their own count here, hence the atomic.
                ++elsewhere_;
                response.set_content(R"({"name":"elsewhere"})", "application/json");
            });
        auto &home = home_.Routes();
        home.Get("/hello", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(R"({"name":"home"})", "application/json");
        });
        home.Get("/go", [](const httplib::Request &request, httplib::Response &response) {
            // The parameter arrives decoded and goes into the redirect as it is, so a test
            // controls the exact text of the target.
            response.set_redirect(request.get_param_value("to"));
        });
        home.Get("/hop-home", [](const httplib::Request &, httplib::Response &response) { response.set_redirect("/hello"); });
        home.Get("/hop-away", [this](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(Elsewhere());
        });
    }
    ~CurlRedirectTest() override {
        // The client goes first, so that its idle connections do not delay the servers. They are
        // stopped here, while the counter their handlers use still exists.
        http_.reset();
        for (auto *server : {&home_, &otherPort_, &otherHost_})
            server->Stop();
    }

    // A second loopback address, so the test has a truly different host without leaving the
    // machine.
    std::string Elsewhere() const { return "http://127.0.0.2:" + std::to_string(otherHost_.Port()) + "/hello"; }
    // The address of a request that the server at home answers with a redirect to location.
    QString Through(const std::string &location) const {
        // Percent-encoding keeps characters such as ":", "/" and "&" inside the "to" value, so
        // they cannot end it or add parameters of their own.
        return home_.Url("/go") + QStringLiteral("?to=") +
               QString::fromLatin1(QByteArray::fromStdString(location).toPercentEncoding()) +
               QStringLiteral("&api_key=SECRET");
    }

    LoopbackServer home_;
    LoopbackServer otherPort_;
    LoopbackServer otherHost_{"127.0.0.2"};
    std::atomic<int> elsewhere_{0};
    const HttpHeaders key_{{QStringLiteral("x-api-key"), QStringLiteral("SECRET")}};
    std::unique_ptr<HttpClient> http_ = [] {
        auto client = std::make_unique<HttpClient>(std::make_shared<CurlTransport>());
        client->SetTimeout(30s); // only bounds a broken run
        return client;
    }();
};

} // namespace

TEST_F(CurlRedirectTest, RedirectsStayOnTheRequestsSchemeHostAndPort) {
    const std::string home = "127.0.0.1:" + std::to_string(home_.Port());
    const std::string otherHost = "127.0.0.2:" + std::to_string(otherHost_.Port());
    struct Case {
        const char *name;
        std::string location;
        bool followed;
    };
    // What counts is scheme, host and port after proper parsing. In the user information case the
    // address begins with home's host and port, yet everything before the "@" is a user name and
    // password, and the host is 127.0.0.2. "localhost" is refused although it leads to this same
    // machine, because it is another host name. The last case takes one allowed step first, so the
    // check has to be made at each step and not just on the first.
    const Case cases[] = {
        {"a path", "/hello", true},
        {"this origin spelled out", "http://" + home + "/hello", true},
        {"this origin in capitals", "HTTP://" + home + "/hello", true},
        {"two steps at home", "/hop-home", true},
        {"another host", Elsewhere(), false},
        {"another host without a scheme", "//" + otherHost + "/hello", false},
        {"another host behind user information", "http://" + home + "@" + otherHost + "/hello", false},
        {"another port", "http://127.0.0.1:" + std::to_string(otherPort_.Port()) + "/hello", false},
        {"another name of this machine", "http://localhost:" + std::to_string(home_.Port()) + "/hello", false},
        {"https on this host and port", "https://" + home + "/hello", false},
        {"a step at home, then another host", "/hop-away", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            auto response = http_->Get(Through(c.location), {}, key_);
            // Reached only if Get did not throw, so a refused target that was followed after all
            // fails here; the catch block covers the opposite mistake.
            EXPECT_TRUE(c.followed) << "followed to " << c.location;
            EXPECT_EQ(response->ReadAll(), QByteArray(R"({"name":"home"})"));
        } catch (const HttpFailure &failure) {
            EXPECT_FALSE(c.followed) << failure.what();
            EXPECT_EQ(failure.Kind(), HttpFailureKind::RequestFailed);
            const std::string message = failure.what();
            // The kind alone would not do: https to a port that speaks plain http fails as
            // RequestFailed too. The word shows that the call failed because of the redirect
            // itself.
            EXPECT_NE(message.find("redirected"), std::string::npos) << message;
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        }
    }
    // Refusing must come before the next request goes out; throwing after the other server had
    // answered would leave a count above 0.
    EXPECT_EQ(elsewhere_, 0);
}

TEST_F(CurlRedirectTest, RefusedRedirectIsAFailedCallWithOneClearLine) {
    // The named placeholders are filled from the request's log values, here 52.52 for Latitude.
    const ProviderLogTexts texts{"Fetching {Latitude}", "Returned {StatusCode} for {Latitude}",
                                 "HTTP request failed while fetching {Latitude}", "Timed out for {Latitude}",
                                 "Failed to deserialize {Latitude}", "Unexpected error fetching {Latitude}"};
    // {0} and {1} take the address values in order: the redirect target, then the key. The log
    // values come in a separate list, which is how the key stays out of the messages.
    const ProviderRequest request{home_.Url("/go") + QStringLiteral("?to={0}&api_key={1}"),
                                  {QString::fromStdString(Elsewhere()), QStringLiteral("SECRET")},
                                  {QStringLiteral("52.52")},
                                  key_};
    CapturingLogger logger;
    // A failed fetch comes back as an empty result, not as an exception, so the cause has to be
    // looked up in the log.
    EXPECT_FALSE(FetchContract<Answer>(*http_, logger, request, texts));

    const auto records = logger.Records();
    // Two records in all: one before the failure and the failure itself, so a refused redirect is
    // not logged twice.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Level, LogLevel::Error);
    EXPECT_EQ(records[1].Message, QStringLiteral("HTTP request failed while fetching 52.52"));
    ASSERT_TRUE(records[1].Exception);
    // Both ends are named by scheme, host and port, enough to find the cause.
    const QString expected = QStringLiteral("redirected the request from http://127.0.0.1:%1 to http://127.0.0.2:%2")
                                 .arg(home_.Port())
                                 .arg(otherHost_.Port());
    EXPECT_TRUE(records[1].Exception->Message.contains(expected)) << records[1].Exception->Message.toStdString();
    for (const auto &record : records) {
        EXPECT_FALSE(record.Message.contains(QStringLiteral("SECRET")));
        // A record need not carry an exception, so the pointer is tested before its message is
        // read.
        EXPECT_FALSE(record.Exception && record.Exception->Message.contains(QStringLiteral("SECRET")));
    }
    EXPECT_EQ(elsewhere_, 0);

    // Redirects at home keep working through the same sequence.
    const ProviderRequest atHome{home_.Url("/go") + QStringLiteral("?to={0}&api_key={1}"),
                                 {QStringLiteral("/hop-home"), QStringLiteral("SECRET")},
                                 {QStringLiteral("52.52")},
                                 key_};
    const auto answer = FetchContract<Answer>(*http_, logger, atHome, texts);
    // Has to stop the test on failure, because the next line dereferences the result.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Name, QStringLiteral("home"));
}
