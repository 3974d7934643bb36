// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/IHttpTransport.h"

#include <QString>

#include <memory>

namespace Corvanel::Platform {

// libcurl transport. Requests run on the calling thread (a worker), concurrently from any
// number of threads. DNS and TLS sessions are shared through one share handle with a lock per
// data kind; connections are reused through a pool of idle transfer handles, since curl does
// not support sharing its connection cache between concurrent threads. Redirects are followed
// only on the request's own scheme, host and port: one that points elsewhere fails the request
// (RequestFailed) before anything is sent there, so a key in a header or the query never leaves
// for another server. Cancellation and deadlines are checked in the transfer-progress callback
// and wake the transfer's poll at once.
class CurlTransport final : public IHttpTransport {
public:
    struct Options {
        // PEM file of the certificate authorities to trust in place of the system's (a local
        // fake server with its own certificate); empty: the system store.
        QString CaBundlePath;
    };

    CurlTransport();
    explicit CurlTransport(Options options);
    ~CurlTransport() override;

    std::unique_ptr<HttpResponse> Send(const HttpRequest &request, const CancellationToken &token) override;

    struct Shared; // internal

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace Corvanel::Platform
