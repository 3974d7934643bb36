// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpFailure.h"
#include "platform/Http/HttpHeaders.h"
#include "platform/Http/IHttpTransport.h"

#include <QByteArray>

#include <optional>
#include <variant>

namespace Corvanel::Platform {

// The handler slot for tests: answers every request with the same fixed response, or fails
// every request with the same failure, without touching the network. A fixed response may
// also break off after its body (bodyFailure), like a transfer cut short.
class FixedResponseTransport final : public IHttpTransport {
public:
    struct Response {
        int StatusCode = 200;
        QByteArray Body;
        HttpHeaders Headers;
        std::optional<HttpFailure> BodyFailure;
    };

    explicit FixedResponseTransport(Response response);
    explicit FixedResponseTransport(HttpFailure failure);
    static std::shared_ptr<FixedResponseTransport> WithBody(int statusCode, QByteArray body);

    // Honours a token that is already cancelled, as a real transport would.
    std::unique_ptr<HttpResponse> Send(const HttpRequest &request, const CancellationToken &token) override;

private:
    std::variant<Response, HttpFailure> answer_;
};

} // namespace Corvanel::Platform
