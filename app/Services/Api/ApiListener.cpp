// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiListener.h"

#include "app/Services/Api/ApiHttpServer.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Services::Api {

namespace {

// The library's default socket options set SO_REUSEPORT, which would let another process of the
// same user bind the port too and take over connections; address reuse alone is enough.
void ExclusiveSocketOptions(socket_t socket) {
    int yes = 1;
#ifdef _WIN32
    // On Windows SO_REUSEADDR would itself let another socket take a port in use, so the exclusive
    // option is set there instead.
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char *>(&yes), sizeof(yes));
#else
    // Lets a restarted program bind the port again while old connections still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
#endif
}

} // namespace

// What the listener and its server thread share. Both hold it through a shared_ptr, so a thread
// that Stop had to detach can go on using it after the ApiListener is gone. Mutex guards Done and
// StopRequested.
struct ApiListener::State {
    State(std::shared_ptr<ApiEndpoints> endpoints, std::chrono::milliseconds requestHeadLimit)
        : Endpoints(std::move(endpoints)), Server(requestHeadLimit) {}
    // Declared before Server, so it is destroyed after it.
    std::shared_ptr<ApiEndpoints> Endpoints; // the handlers point into it
    ApiHttpServer Server;
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Done = false;
    bool StopRequested = false;
};

ApiListener::ApiListener(std::shared_ptr<ApiEndpoints> endpoints, std::string address,
                         std::chrono::milliseconds requestHeadLimit)
    : _state(std::make_shared<State>(std::move(endpoints), requestHeadLimit)), _address(std::move(address)) {
    _state->Server.set_socket_options(ExclusiveSocketOptions);
    // Replies are written in more than one piece; without this each waits for a delayed ACK.
    _state->Server.set_tcp_nodelay(true);
    _state->Endpoints->Configure(_state->Server);
}

// A std::thread that is still joinable when destroyed ends the program, so a running one goes
// through Stop first. With the current time as deadline, Stop does not wait for the server to
// finish and detaches the thread if it has not.
ApiListener::~ApiListener() {
    if (_thread.joinable())
        Stop(std::chrono::steady_clock::now());
    else
        _state->Server.CloseBoundSocket();
}

int ApiListener::Bind(int port) {
    // Cleared so that a failure which sets no errno is not reported with the text of an earlier
    // one.
    errno = 0;
    int bound = -1;
    if (port == 0)
        bound = _state->Server.bind_to_any_port(_address);
    else if (_state->Server.bind_to_port(_address, port))
        bound = port;
    if (bound <= 0) {
        // Copied at once, because building the message may change errno.
        const int error = errno;
        std::string message = "Could not listen on " + _address + " port " + std::to_string(port);
        if (error != 0)
            message += ": " + std::string(std::strerror(error));
#ifdef _WIN32
        const int socketError = WSAGetLastError();
        const bool unavailable = socketError == WSAEAFNOSUPPORT || socketError == WSAEADDRNOTAVAIL;
#else
        const bool unavailable = error == EAFNOSUPPORT || error == EADDRNOTAVAIL;
#endif
        // This type derives from ApiBindException, so a caller that treats the two differently
        // must catch it first, as BindAll does.
        if (unavailable)
            throw ApiAddressUnavailableException(message);
        throw ApiBindException(message);
    }
    _state->Server.WidenAcceptQueue();
    return bound;
}

void ApiListener::Start(std::function<void(std::exception_ptr)> stoppedUnexpectedly) {
    // The thread captures copies and the shared state, not this, because it may outlive the
    // listener.
    _thread = std::thread([state = _state, address = _address, report = std::move(stoppedUnexpectedly)] {
        const bool clean = state->Server.listen_after_bind();
        bool requested = false;
        {
            // One lock covers reading StopRequested and setting Done, so a Stop that comes later
            // finds Done already set.
            std::lock_guard lock(state->Mutex);
            requested = state->StopRequested;
            state->Done = true;
        }
        state->Ended.notify_all();
        // Called after the lock is released, so the callback does not run while Mutex is held.
        if (!requested && report) {
            report(std::make_exception_ptr(std::runtime_error(
                "The listener on " + address + (clean ? " ended" : " failed") + " without being stopped")));
        }
    });
}

bool ApiListener::Stop(std::chrono::steady_clock::time_point deadline) {
    if (!_thread.joinable()) {
        _state->Server.CloseBoundSocket();
        return true;
    }
    std::unique_lock lock(_state->Mutex);
    // Set before stop() is called, so that the thread sees the end of its loop as requested and
    // does not report it.
    _state->StopRequested = true;
    // The library ignores stop() until its loop has begun, so wait for that first.
    while (!_state->Done && !_state->Server.is_running() && std::chrono::steady_clock::now() < deadline)
        _state->Ended.wait_for(lock, std::chrono::milliseconds(1));
    if (!_state->Done && _state->Server.is_running())
        _state->Server.stop();
    // The wait gives up the lock, which the thread needs in order to set Done.
    const bool ended = _state->Ended.wait_until(lock, deadline, [this] { return _state->Done; });
    lock.unlock();
    if (ended)
        _thread.join();
    else
        _thread.detach();
    return ended;
}

} // namespace Corvanel::Weather::Services::Api
