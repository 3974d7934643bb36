// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiSocket.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Services::Api::ApiSocket {

// Hides the differences between Windows and POSIX sockets. Ready waits for a socket, Receive and
// Send each do one transfer and hand back the system's count, and LastCallWouldBlock reads the
// error that transfer left behind. It must therefore be asked right after a failed call, before
// another call can change the error.
bool Ready(socket_t socket, bool forReading, int timeoutMs) {
#ifdef _WIN32
    WSAPOLLFD entry{socket, static_cast<short>(forReading ? POLLRDNORM : POLLWRNORM), 0};
    return WSAPoll(&entry, 1, timeoutMs) > 0;
#else
    pollfd entry{socket, static_cast<short>(forReading ? POLLIN : POLLOUT), 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up also counts as ready; the transfer that follows then shows it.
    return ready > 0;
#endif
}

ssize_t Receive(socket_t socket, char *buffer, std::size_t size) {
#ifdef _WIN32
    return ::recv(socket, buffer, static_cast<int>(size), 0);
#else
    ssize_t count = 0;
    do {
        // The flag makes just this call non-blocking and leaves the socket's own mode alone.
        count = ::recv(socket, buffer, size, MSG_DONTWAIT);
    } while (count < 0 && errno == EINTR);
    return count;
#endif
}

ssize_t Send(socket_t socket, const char *data, std::size_t size) {
#ifdef _WIN32
    return ::send(socket, data, static_cast<int>(size), 0);
#else
    ssize_t count = 0;
    do {
        count = ::send(socket, data, size, MSG_NOSIGNAL);
    } while (count < 0 && errno == EINTR);
    return count;
#endif
}

bool LastCallWouldBlock() {
#ifdef _WIN32
    return WSAGetLastError() == WSAEWOULDBLOCK;
#else
    // POSIX allows these two codes to differ, so both are checked.
    return errno == EAGAIN || errno == EWOULDBLOCK;
#endif
}

// The system may give the same number to a new socket afterwards, so the caller must not use it
// again.
void Close(socket_t socket) {
#ifdef _WIN32
    ::shutdown(socket, SD_BOTH);
    ::closesocket(socket);
#else
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
#endif
}

} // namespace Corvanel::Weather::Services::Api::ApiSocket
