// SPDX-License-Identifier: MIT
#include "ApiTestSupport.h"

#include <chrono>

namespace ApiTests {

using namespace Corvanel;

namespace {
class TestPlace : public AddressLocationModel {
public:
    void Finish() { UpdateKey(); }
};
} // namespace

std::shared_ptr<AddressLocationModel> Place(const QString &city, const QString &state, const QString &latitude,
                                            const QString &longitude) {
    auto place = std::make_shared<TestPlace>();
    place->SetCity(city);
    place->SetState(state);
    place->SetCountry(QStringLiteral("Canada"));
    place->SetLatitude(latitude);
    place->SetLongitude(longitude);
    // Comes last so that the key is updated with all the fields in place.
    place->Finish();
    return place;
}

ThreadDispatcher::ThreadDispatcher() {
    _thread = std::thread([this] {
        std::unique_lock lock(_mutex);
        while (true) {
            // The predicate is checked before sleeping and after each wake, so work posted early
            // is not missed and a spurious wake does no harm.
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // An empty queue here means that stopping was requested. Work still queued at that
            // moment runs first: with three items left, all three run before the thread returns.
            if (_queue.empty())
                return;
            auto work = std::move(_queue.front());
            _queue.pop_front();
            // The lock is released while the work runs, so the work can itself call Post without a
            // deadlock.
            lock.unlock();
            // An exception leaving the thread function would terminate the process, so it is
            // dropped and the next item runs.
            try {
                work();
            } catch (...) {
            }
            lock.lock();
        }
    });
}

ThreadDispatcher::~ThreadDispatcher() {
    {
        // Setting the flag under the mutex keeps it from falling between the worker's check and
        // its sleep, where the wake would be lost.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void ThreadDispatcher::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_all();
}

// The hook and matches are copied under the lock, but the hook runs outside it, so it may call
// SetMatches or Calls. Matches set by the hook apply to the next search, since this one already
// has its copy.
Platform::Task<Matches> FakeAddressSearch::BuildAddressLocationsAsync(const QString &query, const QString &countryCode,
                                                                      std::shared_ptr<Platform::ILogger>,
                                                                      const Platform::CancellationToken &) {
    std::function<void()> hook;
    Matches matches;
    {
        std::lock_guard lock(_mutex);
        _calls.push_back({query, countryCode});
        hook = _duringSearch;
        matches = _matches;
    }
    if (hook)
        hook();
    return Platform::Task<Matches>::FromResult(std::move(matches));
}

Weather::Services::AddressSearch FakeAddressSearch::Of(std::shared_ptr<FakeAddressSearch> fake) {
    // The function owns a share of the fake, which therefore lives as long as the service can call
    // it.
    return [fake = std::move(fake)](const QString &query, const QString &countryCode,
                                    std::shared_ptr<Platform::ILogger> logger, const Platform::CancellationToken &token) {
        return fake->BuildAddressLocationsAsync(query, countryCode, std::move(logger), token);
    };
}

void FakeAddressSearch::SetMatches(Matches matches) {
    std::lock_guard lock(_mutex);
    _matches = std::move(matches);
}

void FakeAddressSearch::SetDuringSearch(std::function<void()> hook) {
    std::lock_guard lock(_mutex);
    _duringSearch = std::move(hook);
}

std::vector<FakeAddressSearch::Call> FakeAddressSearch::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

void FakePreferencesStore::SetCurrentLocation(std::shared_ptr<AddressLocationModel> location) {
    std::lock_guard lock(_mutex);
    // Recorded before the possible throw, so a rejected call still shows which thread made it,
    // while the location and count stay unchanged.
    _setterThread = std::this_thread::get_id();
    if (_throwOnSet)
        throw std::runtime_error("store rejected the location: secret detail");
    _current = std::move(location);
    ++_setCount;
}

std::shared_ptr<AddressLocationModel> FakePreferencesStore::CurrentLocation() const {
    std::lock_guard lock(_mutex);
    return _current;
}

int FakePreferencesStore::SetCount() const {
    std::lock_guard lock(_mutex);
    return _setCount;
}

std::thread::id FakePreferencesStore::SetterThread() const {
    std::lock_guard lock(_mutex);
    return _setterThread;
}

Weather::Services::Api::ApiHostOptions RunningService::DefaultOptions() {
    Weather::Services::Api::ApiHostOptions options;
    // Port 0 asks for any free port, so tests do not collide on a fixed one; WaitListening tells
    // which was chosen.
    options.Port = 0;
    options.StopLimit = std::chrono::seconds(10);
    return options;
}

RunningService::RunningService(std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                               Weather::Services::Api::ApiHostOptions options, bool useBackendApi)
    : Logger(std::make_shared<Platform::CapturingLogger>(
          QString::fromLatin1(Weather::Services::Api::ApiHostService::LoggerCategory))),
      ServerLogger(std::make_shared<Platform::CapturingLogger>(QStringLiteral("Microsoft.AspNetCore.Server"))),
      Clock(std::make_shared<Platform::FakeClock>(QDateTime(QDate(2024, 3, 4), QTime(14, 0, 5, 120), Qt::UTC))),
      Store(std::make_shared<FakePreferencesStore>(useBackendApi)),
      Dispatcher(dispatcher ? std::move(dispatcher) : std::make_shared<ThreadDispatcher>()),
      Search(std::make_shared<FakeAddressSearch>()) {
    // Only unset values are filled in, so a test can pass its own clock or server logger.
    if (!options.Clock)
        options.Clock = Clock;
    if (!options.ServerLogger)
        options.ServerLogger = ServerLogger;
    Service = std::make_unique<Weather::Services::Api::ApiHostService>(
        Logger, Weather::Services::Api::ApiPreferences::FromStore(Store), Dispatcher, FakeAddressSearch::Of(Search),
        std::move(options));
    // Waits for the start but not for the bind, whose result comes later through Listening().
    Service->StartAsync({}).Get();
}

RunningService::~RunningService() { Stop(); }

void RunningService::Stop() {
    if (Stopped)
        return;
    // Set before the stop, so the destructor does not stop the service again after a test has done
    // so, even if StopAsync fails.
    Stopped = true;
    Service->StopAsync({}).Get();
}

int RunningService::WaitListening() {
    auto listening = Service->Listening();
    // Validity is tested first because a service that is switched off has no task to wait for.
    // That case, a timeout and a failed bind all give -1 and leave Port unchanged.
    if (!listening.IsValid() || !listening.WaitFor(std::chrono::seconds(20)) || listening.IsFaulted()) {
        if (listening.IsValid())
            listening.Exception();
        return -1;
    }
    Port = listening.Get();
    return Port;
}

// Uses the port stored by WaitListening; before that succeeds, Port is still -1.
httplib::Client RunningService::Client(const std::string &address) const {
    httplib::Client client(address, Port);
    client.set_connection_timeout(std::chrono::seconds(10));
    client.set_read_timeout(std::chrono::seconds(30));
    return client;
}

// Keeps the logging order and one entry per record, so positions match those in Records().
std::vector<int> RunningService::EventIds() const {
    std::vector<int> ids;
    for (const auto &record : Logger->Records())
        ids.push_back(record.Id ? record.Id->Id : -1);
    return ids;
}

} // namespace ApiTests
