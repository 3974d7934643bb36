// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpHeaders.h"
#include "platform/Http/IHttpTransport.h"

#include <QByteArray>

#include <optional>

namespace Corvanel::Weather::Models::Helpers {

// A handler for an HTTP client that answers every request with one fixed response, so a
// provider client can be driven without the network. It never looks at the request or the
// token, never waits and never fails; without a response it hands back none.
class DelegatingHandlerStub final : public Platform::IHttpTransport
{
public:
    struct Response
    {
        int StatusCode = 200;
        QByteArray Body;
        Platform::HttpHeaders Headers;
    };

    explicit DelegatingHandlerStub(std::optional<Response> response);

    // Each call answers with the same status, headers and body.
    std::unique_ptr<Platform::HttpResponse> Send(const Platform::HttpRequest &request,
                                                 const Platform::CancellationToken &cancellationToken) override;

private:
    const std::optional<Response> _response;
};

} // namespace Corvanel::Weather::Models::Helpers
