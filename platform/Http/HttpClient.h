// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpHeaders.h"
#include "platform/Http/HttpRequest.h"
#include "platform/Http/HttpResponse.h"
#include "platform/Http/IHttpTransport.h"
#include "platform/Threading/CancellationToken.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace Corvanel::Platform {

// The HTTP client handed to the service clients: default headers, a time-out and a body size
// limit over a transport (CurlTransport for the network, FixedResponseTransport in tests).
// One client may be shared by many concurrent calls; changing its settings never disturbs a
// call in flight (each call takes a copy when it starts).
class HttpClient {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{100'000};
    static constexpr std::chrono::milliseconds InfiniteTimeout = std::chrono::milliseconds::max();
    static constexpr qsizetype DefaultMaxBodyBytes = 16 * 1024 * 1024;

    explicit HttpClient(std::shared_ptr<IHttpTransport> transport);

    // Bounds each request's whole exchange, from the send to the body's last byte (the body's
    // reads end with TimedOut once it has passed).
    void SetTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds Timeout() const;

    void SetMaxBodyBytes(qsizetype maxBytes);
    qsizetype MaxBodyBytes() const;

    HttpHeaders DefaultHeaders() const;
    void SetDefaultHeader(const QString &name, const QString &value);
    // Adds only when no default header of that name exists; true when added.
    bool TryAddDefaultHeader(const QString &name, const QString &value);
    void RemoveDefaultHeader(const QString &name);
    // true sends "Connection: close" with every request; false (or never set) keeps
    // connections open for reuse.
    void SetConnectionClose(bool close);
    std::optional<bool> ConnectionClose() const;

    // Sends a GET with the default headers, then extraHeaders (which replace defaults of the same
    // name). Returns at the response headers; read the body from the response.
    // Throws HttpFailure: InvalidRequest (bad address, header name or value; checked before
    // anything is sent), RequestFailed, Cancelled (token), TimedOut (this client's time-out);
    // reading the body may throw Cancelled (the token given to Get or to the read), TimedOut,
    // BodyFailed or BodyTooLarge. A transport that answers with no response at all is a
    // std::logic_error.
    std::unique_ptr<HttpResponse> Get(const QString &url, const CancellationToken &token = {},
                                      const HttpHeaders &extraHeaders = {});

    // Checks a header for sending: the name an HTTP token, the value free of CR, LF and other
    // control characters (tab allowed). The failure text names the header, never its value.
    static void ValidateHeader(const QString &name, const QString &value);
    // Checks an address for sending: http or https with a host, no blanks or control characters.
    static void ValidateUrl(const QString &url);

private:
    std::shared_ptr<IHttpTransport> transport_;
    mutable std::mutex mutex_;
    std::chrono::milliseconds timeout_ = DefaultTimeout;
    qsizetype maxBodyBytes_ = DefaultMaxBodyBytes;
    HttpHeaders defaultHeaders_;
    std::optional<bool> connectionClose_;
};

} // namespace Corvanel::Platform
