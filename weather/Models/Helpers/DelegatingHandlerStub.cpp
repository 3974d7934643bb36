// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/DelegatingHandlerStub.h"

#include "platform/Http/MemoryBodyStream.h"

namespace Corvanel::Weather::Models::Helpers {

// Answers each request from one stored response, which is fixed at construction and only read
// afterwards.
DelegatingHandlerStub::DelegatingHandlerStub(std::optional<Response> response)
    : _response(std::move(response))
{
}

std::unique_ptr<Platform::HttpResponse> DelegatingHandlerStub::Send(const Platform::HttpRequest & /*request*/,
                                                                    const Platform::CancellationToken & /*cancellationToken*/)
{
    // A null response is how callers see that none was configured.
    if (!_response)
        return nullptr;
    // Each call gets a new stream over the stored body, so reading one response to its end leaves
    // the next one complete.
    return std::make_unique<Platform::HttpResponse>(_response->StatusCode, _response->Headers,
                                                    std::make_unique<Platform::MemoryBodyStream>(_response->Body));
}

} // namespace Corvanel::Weather::Models::Helpers
