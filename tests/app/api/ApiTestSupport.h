// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiHostService.h"
#include "app/Services/Api/ApiPreferences.h"
#include "app/Services/AddressSearch.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ApiTests {

using AddressLocationModel = Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel;
using Matches = Corvanel::Weather::Services::AddressMatches;

std::shared_ptr<AddressLocationModel> Place(const QString &city, const QString &state, const QString &latitude,
                                            const QString &longitude);

// Runs posted work in order on a thread of its own, standing in for the UI thread.
class ThreadDispatcher final : public Corvanel::Extensions::MVVM::V2::IDispatcher {
public:
    ThreadDispatcher();
    ~ThreadDispatcher() override;
    void Post(std::function<void()> work) override;
    std::thread::id ThreadId() const { return _thread.get_id(); }

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    std::thread _thread;
};

// Answers every search with the configured matches and records what it was asked.
class FakeAddressSearch final {
public:
    struct Call {
        QString Query;
        QString CountryCode;
    };

    Corvanel::Platform::Task<Matches> BuildAddressLocationsAsync(const QString &query, const QString &countryCode,
                                                                 std::shared_ptr<Corvanel::Platform::ILogger> logger,
                                                                 const Corvanel::Platform::CancellationToken &token);
    // The search as the service takes it (holding the fake).
    static Corvanel::Weather::Services::AddressSearch Of(std::shared_ptr<FakeAddressSearch> fake);
    void SetMatches(Matches matches);
    // Runs inside each search, on the request's thread, before the answer.
    void SetDuringSearch(std::function<void()> hook);
    std::vector<Call> Calls() const;

private:
    mutable std::mutex _mutex;
    Matches _matches;
    std::function<void()> _duringSearch;
    std::vector<Call> _calls;
};

// The two preferences the service uses, shaped like the program's store.
class FakePreferencesStore {
public:
    explicit FakePreferencesStore(bool useBackendApi) : _useBackendApi(useBackendApi) {}
    bool UseBackendApi() const { return _useBackendApi; }
    void SetUseBackendApi(bool value) { _useBackendApi = value; }
    void SetCurrentLocation(std::shared_ptr<AddressLocationModel> location);
    std::shared_ptr<AddressLocationModel> CurrentLocation() const;
    int SetCount() const;
    std::thread::id SetterThread() const;
    void ThrowOnSet(bool value) { _throwOnSet = value; }

private:
    bool _useBackendApi;
    bool _throwOnSet = false;
    mutable std::mutex _mutex;
    std::shared_ptr<AddressLocationModel> _current;
    int _setCount = 0;
    std::thread::id _setterThread;
};

// A started service on a free loopback port with fakes around it.
struct RunningService {
    explicit RunningService(std::shared_ptr<Corvanel::Extensions::MVVM::V2::IDispatcher> dispatcher = nullptr,
                            Corvanel::Weather::Services::Api::ApiHostOptions options = DefaultOptions(),
                            bool useBackendApi = true);
    ~RunningService();

    static Corvanel::Weather::Services::Api::ApiHostOptions DefaultOptions();
    // Waits (bounded) until both listeners are bound; the port, or -1 on failure.
    int WaitListening();
    httplib::Client Client(const std::string &address = "127.0.0.1") const;
    std::string HostHeader() const { return "127.0.0.1:" + std::to_string(Port); }
    std::vector<Corvanel::Platform::LogRecord> Records() const { return Logger->Records(); }
    std::vector<int> EventIds() const;

    std::shared_ptr<Corvanel::Platform::CapturingLogger> Logger;
    std::shared_ptr<Corvanel::Platform::CapturingLogger> ServerLogger;
    std::shared_ptr<Corvanel::Platform::FakeClock> Clock;
    std::shared_ptr<FakePreferencesStore> Store;
    std::shared_ptr<Corvanel::Extensions::MVVM::V2::IDispatcher> Dispatcher;
    std::shared_ptr<FakeAddressSearch> Search;
    std::unique_ptr<Corvanel::Weather::Services::Api::ApiHostService> Service;
    int Port = -1;
    bool Stopped = false;
    void Stop();
};

} // namespace ApiTests
