// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiWakeup.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Services::Api {

#ifdef _WIN32

// Lets one thread end another's wait in poll by making a descriptor readable. Signal puts one byte
// in and Drain takes out whatever has gathered, so several signals may be seen as one wake-up. The
// waiting thread should therefore look for work after Drain, not before it. If the constructor
// fails, both ends stay INVALID_SOCKET.
ApiWakeup::ApiWakeup() {
    const SOCKET udp = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (udp == INVALID_SOCKET)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so bind picks a free one. getsockname then reads it back, and connect
    // makes the socket its own peer.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    u_long nonBlocking = 1;
    if (::bind(udp, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::getsockname(udp, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        ::connect(udp, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::ioctlsocket(udp, FIONBIO, &nonBlocking) != 0) {
        ::closesocket(udp);
        return;
    }
    _read = udp;
    _write = udp;
}

// Both ends are the same socket here, so it is closed once.
ApiWakeup::~ApiWakeup() {
    if (_read != INVALID_SOCKET)
        ::closesocket(_read);
}

void ApiWakeup::Signal() {
    const char byte = 1;
    ::send(_write, &byte, 1, 0);
}

void ApiWakeup::Drain() {
    char buffer[64];
    while (::recv(_read, buffer, sizeof buffer, 0) > 0) {
    }
}

#else

ApiWakeup::ApiWakeup() {
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    // Non-blocking ends let Drain stop at an empty pipe and keep Signal from waiting on a full
    // one. FD_CLOEXEC keeps the pipe out of programs started by exec.
    for (const int end : ends) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    _read = ends[0];
    _write = ends[1];
}

ApiWakeup::~ApiWakeup() {
    if (_read != INVALID_SOCKET)
        ::close(_read);
    if (_write != INVALID_SOCKET)
        ::close(_write);
}

void ApiWakeup::Signal() {
    const char byte = 1;
    // A full pipe already wakes the reader.
    [[maybe_unused]] const ssize_t written = ::write(_write, &byte, 1);
}

void ApiWakeup::Drain() {
    char buffer[64];
    while (::read(_read, buffer, sizeof buffer) > 0) {
    }
}

#endif

} // namespace Corvanel::Weather::Services::Api
