// SPDX-License-Identifier: MIT
#include "platform/Http/FixedResponseTransport.h"

#include "platform/Http/MemoryBodyStream.h"

namespace Corvanel::Platform {

// Keeps one answer, a response or a failure, set by the constructor and left unchanged by Send, so
// calls can repeat it. Send throws a stored failure, or else builds a new HttpResponse with its
// own body stream from the stored parts.
FixedResponseTransport::FixedResponseTransport(Response response) : answer_(std::move(response)) {}

FixedResponseTransport::FixedResponseTransport(HttpFailure failure) : answer_(std::move(failure)) {}

std::shared_ptr<FixedResponseTransport> FixedResponseTransport::WithBody(int statusCode, QByteArray body) {
    return std::make_shared<FixedResponseTransport>(Response{statusCode, std::move(body), {}, std::nullopt});
}

std::unique_ptr<HttpResponse> FixedResponseTransport::Send(const HttpRequest &, const CancellationToken &token) {
    // Checked first, so a cancelled token wins over a stored failure.
    if (token.IsCancellationRequested())
        throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The request was cancelled."));
    if (const auto *failure = std::get_if<HttpFailure>(&answer_))
        throw *failure;
    const auto &response = std::get<Response>(answer_);
    // BodyFailure does not throw here; it goes to the stream along with the body.
    return std::make_unique<HttpResponse>(response.StatusCode, response.Headers,
                                          std::make_unique<MemoryBodyStream>(response.Body, response.BodyFailure));
}

} // namespace Corvanel::Platform
