// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpRequest.h"
#include "platform/Http/HttpResponse.h"
#include "platform/Threading/CancellationToken.h"

#include <memory>

namespace Corvanel::Platform {

// The message-handler slot of HttpClient: sends one complete GET (all headers already merged
// and checked) and returns as soon as the status line and headers have arrived. Must allow
// concurrent calls from several threads.
//
// Throws HttpFailure: RequestFailed when no response came, Cancelled when the token fired or
// its deadline passed before the headers (HttpClient turns its own time-out into TimedOut).
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual std::unique_ptr<HttpResponse> Send(const HttpRequest &request, const CancellationToken &token) = 0;
};

} // namespace Corvanel::Platform
