// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

namespace Corvanel::Weather::Services::Api {

// Wakes a thread that waits in poll: the read end is polled with the sockets, Signal makes it
// readable, Drain takes the signals away again. A pipe on POSIX; on Windows, whose poll takes
// sockets only, a UDP socket on the loopback address that sends to itself.
class ApiWakeup {
public:
    ApiWakeup();
    ~ApiWakeup();
    ApiWakeup(const ApiWakeup &) = delete;
    ApiWakeup &operator=(const ApiWakeup &) = delete;

    socket_t ReadEnd() const { return _read; }
    void Signal();
    void Drain();

private:
    socket_t _read = INVALID_SOCKET;
    socket_t _write = INVALID_SOCKET;
};

} // namespace Corvanel::Weather::Services::Api
