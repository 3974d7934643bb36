// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/IHttpTransport.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Corvanel::Platform {

// Records every request (address and final headers) and passes it on to an inner transport.
class RecordingTransport final : public IHttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<IHttpTransport> inner);

    std::unique_ptr<HttpResponse> Send(const HttpRequest &request, const CancellationToken &token) override;

    std::vector<HttpRequest> Requests() const;
    std::size_t Count() const;
    void Clear();

private:
    std::shared_ptr<IHttpTransport> inner_;
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
};

} // namespace Corvanel::Platform
