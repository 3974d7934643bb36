// SPDX-License-Identifier: MIT
#include "platform/Http/RecordingTransport.h"

namespace Corvanel::Platform {

// Keeps a copy of each request under a mutex, then lets the inner transport answer it.
RecordingTransport::RecordingTransport(std::shared_ptr<IHttpTransport> inner) : inner_(std::move(inner)) {}

std::unique_ptr<HttpResponse> RecordingTransport::Send(const HttpRequest &request, const CancellationToken &token) {
    {
        // The lock ends before the inner Send, so a slow exchange does not block other callers.
        // Recording first means that a request whose send throws is counted too.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    return inner_->Send(request, token);
}

std::vector<HttpRequest> RecordingTransport::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t RecordingTransport::Count() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void RecordingTransport::Clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

} // namespace Corvanel::Platform
