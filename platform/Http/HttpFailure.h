// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

namespace Corvanel::Platform {

enum class HttpFailureKind {
    InvalidRequest,  // the request was refused before sending (bad address, unsafe header value)
    RequestFailed,   // no response: name resolution, connection, TLS or protocol failure before the headers
    Cancelled,       // the caller's token fired (during the send or the body read)
    TimedOut,        // the client's own time-out elapsed before the whole answer, body included, arrived
    BodyFailed,      // the transfer broke off while the body was read
    BodyTooLarge,    // the body exceeded the client's size limit
};

QString ToString(HttpFailureKind kind);

// The one exception type of the HTTP layer. Its message never contains the request address or
// a header value (addresses can carry keys).
class HttpFailure : public std::runtime_error {
public:
    HttpFailure(HttpFailureKind kind, const QString &message);

    HttpFailureKind Kind() const { return kind_; }
    // Cancelled or TimedOut: the "timed out or was cancelled" branch of a client.
    bool IsCancellation() const { return kind_ == HttpFailureKind::Cancelled || kind_ == HttpFailureKind::TimedOut; }

private:
    HttpFailureKind kind_;
};

} // namespace Corvanel::Platform
