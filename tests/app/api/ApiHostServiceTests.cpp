// SPDX-License-Identifier: MIT
#include "ApiTestSupport.h"

#include "app/Services/Api/ApiListener.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

using namespace ApiTests;
using Corvanel::Platform::LogLevel;

namespace {

// A plain listening socket on 127.0.0.1 (no port sharing), standing in for another program.
class PortHolder {
public:
    // The constructor has no way to report failure. If bind or listen fails, _port keeps its
    // initial 0, which is why a test checks Port() > 0 before relying on the holder.
    PortHolder() {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one it
        // chose.
        address.sin_port = 0;
        if (::bind(_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(_socket, 1) != 0)
            return;
        socklen_t length = sizeof(address);
        ::getsockname(_socket, reinterpret_cast<sockaddr *>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    // Closing the socket gives the port back, so a holder has to outlive the service that is meant
    // to find the port taken.
    ~PortHolder() { ::close(_socket); }
    int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

TEST(ApiHostService, RunsFromStartToStopWithItsLogLines) {
    RunningService service;
    // WaitListening also stores the port that Client() connects to, so it has to come before the
    // first request.
    const int port = service.WaitListening();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(service.Client().Get("/api/isalive"));
    service.Stop();

    // The whole sequence is compared, so a missing, extra or reordered record fails the test.
    EXPECT_EQ(service.EventIds(), (std::vector<int>{3012, 3035, 3013, 3037, 3014, 3015}));
    const auto records = service.Records();
    // Index 2 is the record with id 3013 in the list above. The port in its text is the one really
    // bound, not the 0 that was asked for.
    EXPECT_EQ(records[2].Message, QStringLiteral("Service started successfully on http://localhost:%1").arg(port));
    EXPECT_EQ(records[0].Category, "Corvanel.Weather.Services.Api.ApiHostService");

    // A new client has no connection left over from before the stop, so the failed Get shows that
    // the port no longer serves.
    httplib::Client after("127.0.0.1", port);
    after.set_connection_timeout(std::chrono::seconds(5));
    EXPECT_FALSE(after.Get("/api/isalive"));
}

TEST(ApiHostService, SwitchedOffAtStartNothingListensAndStopStillLogs) {
    RunningService service(nullptr, RunningService::DefaultOptions(), false);
    // With the preference off, no listening task is created at all, so the handle is invalid
    // rather than faulted.
    EXPECT_FALSE(service.Service->Listening().IsValid());
    service.Store->SetUseBackendApi(true); // a later change starts nothing
    service.Stop();
    EXPECT_EQ(service.EventIds(), (std::vector<int>{3020, 3014, 3015}));
}

TEST(ApiHostService, APortInUseIsLoggedAndTheProgramRunsOn) {
    // Declared before the service and therefore destroyed after it, so the port stays taken for
    // the service's whole life.
    PortHolder holder;
    ASSERT_GT(holder.Port(), 0);
    auto options = RunningService::DefaultOptions();
    options.Port = holder.Port();
    RunningService service(nullptr, options); // the start itself succeeds

    auto listening = service.Service->Listening();
    // The bind outcome arrives after the start has returned. Without this bounded wait, IsFaulted
    // could be asked while the task is still pending.
    ASSERT_TRUE(listening.WaitFor(std::chrono::seconds(20)));
    ASSERT_TRUE(listening.IsFaulted());
    EXPECT_THROW(listening.Get(), Corvanel::Weather::Services::Api::ApiBindException);

    service.Stop();
    EXPECT_EQ(service.EventIds(), (std::vector<int>{3012, 3035, 3021, 3014, 3015}));
    // Index 2 is id 3021, which stands where a successful start logs 3013.
    const auto failure = service.Records()[2];
    EXPECT_EQ(failure.Level, LogLevel::Error);
    ASSERT_TRUE(failure.Exception);
    EXPECT_TRUE(failure.Exception->Message.contains(QStringLiteral("in use"))) << failure.Exception->Message.toStdString();
}

TEST(ApiHostService, AnAddressTheHostLacksIsLeftOutAndLogged) {
    // 2001:db8::/32 is for documentation only, so no host carries it: binding it fails as ::1
    // does where IPv6 is switched off (address not available, or the family not supported).
    auto options = RunningService::DefaultOptions();
    // One address that can be bound and one that cannot: the service must still start on the
    // first.
    options.Addresses = {"127.0.0.1", "2001:db8::1"};
    RunningService service(nullptr, options);
    const int port = service.WaitListening();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(service.Client().Get("/api/isalive"));
    service.Stop();

    // The warning (no event id) comes before the start is logged as successful.
    EXPECT_EQ(service.EventIds(), (std::vector<int>{3012, 3035, -1, 3013, 3037, 3014, 3015}));
    const auto warnings = service.Logger->RecordsAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].Message.contains(QStringLiteral("2001:db8::1"))) << warnings[0].Message.toStdString();

    // With no address left there is nothing to serve on: a bind failure as before.
    options.Addresses = {"2001:db8::1"};
    // The first service received its own copy of the options, so changing and reusing them here
    // does not affect it.
    RunningService none(nullptr, options);
    auto listening = none.Service->Listening();
    ASSERT_TRUE(listening.WaitFor(std::chrono::seconds(20)));
    EXPECT_TRUE(listening.IsFaulted());
    none.Stop();
}

// The service is built by hand because RunningService starts with an empty token in its
// constructor, leaving no chance to cancel beforehand.
TEST(ApiHostService, AStartAlreadyCancelledBindsNothing) {
    auto logger = std::make_shared<Corvanel::Platform::CapturingLogger>();
    auto store = std::make_shared<FakePreferencesStore>(true);
    Corvanel::Weather::Services::Api::ApiHostService service(
        logger, Corvanel::Weather::Services::Api::ApiPreferences::FromStore(store),
        std::make_shared<ThreadDispatcher>(), FakeAddressSearch::Of(std::make_shared<FakeAddressSearch>()),
        RunningService::DefaultOptions());
    Corvanel::Platform::CancellationTokenSource source;
    source.Cancel();
    // The start's own task completes normally even though the token is already cancelled. The
    // cancellation is reported through Listening(), as the next checks show.
    service.StartAsync(source.Token()).Get();
    ASSERT_TRUE(service.Listening().IsFaulted());
    EXPECT_THROW(service.Listening().Get(), Corvanel::Platform::OperationCanceledException);
    service.StopAsync({}).Get();
    std::vector<int> ids;
    for (const auto &record : logger->Records())
        ids.push_back(record.Id->Id);
    // The list begins and ends like a normal run, but holds neither 3013 for success nor 3021 for
    // a failed bind.
    EXPECT_EQ(ids, (std::vector<int>{3012, 3035, 3014, 3015}));
}

TEST(ApiHostService, StopReleasesARequestWaitingForTheUiThread) {
    auto dispatcher = std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>();
    auto options = RunningService::DefaultOptions();
    // An hour is far longer than the test runs, so only the stop, and not this limit, can end the
    // request's wait.
    options.UiThreadLimit = std::chrono::hours(1);
    RunningService service(dispatcher, options);
    ASSERT_GT(service.WaitListening(), 0);
    service.Search->SetMatches(std::vector{Place("Ottawa", "Ontario", "45.42", "-75.69")});

    // Written by the client thread and read only after the join, so it needs no lock. It stays 0
    // if no response arrives.
    int status = 0;
    // Get blocks until the service answers, which here happens only once it stops, so the request
    // needs a thread of its own.
    std::thread client([&] {
        if (auto result = service.Client().Get("/api/location?query=Ottawa&country=Canada"))
            status = result->status;
    });
    // Pending work proves that the request has reached the dispatcher. Stopping earlier could end
    // it before it began to wait.
    while (dispatcher->PendingCount() == 0)
        std::this_thread::yield();
    service.Stop();
    client.join();

    EXPECT_EQ(status, 500);
    const auto ids = service.EventIds();
    EXPECT_EQ(ids.back(), 3015);
    // Id 3034 may stand anywhere in the list, while 3015 has to be the last.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 3034), ids.end());
    // The released request's work may still be queued. Running it now checks that it no longer
    // changes the store once the request has been given up.
    dispatcher->RunPending();
    EXPECT_FALSE(service.Store->CurrentLocation());
}

} // namespace
