// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <cstddef>

namespace Corvanel::Weather::Services::Api::ApiSocket {

// True when the socket can be read (or written) within timeoutMs; 0 only looks.
bool Ready(socket_t socket, bool forReading, int timeoutMs);
// One receive or send, retried when a signal interrupts it; a send never raises SIGPIPE. On
// POSIX neither waits; on Windows call Receive only once Ready says there is something to read.
ssize_t Receive(socket_t socket, char *buffer, std::size_t size);
ssize_t Send(socket_t socket, const char *data, std::size_t size);
// True when the last Receive or Send failed only because nothing could be done at once.
bool LastCallWouldBlock();
// Ends both directions and releases the socket.
void Close(socket_t socket);

} // namespace Corvanel::Weather::Services::Api::ApiSocket
