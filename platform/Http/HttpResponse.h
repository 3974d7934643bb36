// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpHeaders.h"
#include "platform/Http/IHttpBodyStream.h"

#include <QByteArray>

#include <memory>

namespace Corvanel::Platform {

// A response whose status line and headers have arrived; the body is read through Body().
class HttpResponse {
public:
    HttpResponse(int statusCode, HttpHeaders headers, std::unique_ptr<IHttpBodyStream> body);

    int StatusCode() const { return statusCode_; }
    bool IsSuccessStatusCode() const { return statusCode_ >= 200 && statusCode_ <= 299; }
    const HttpHeaders &Headers() const { return headers_; }
    IHttpBodyStream &Body() { return *body_; }
    // Reads the rest of the body into memory (still under the client's size limit).
    QByteArray ReadAll(const CancellationToken &token = {});

private:
    int statusCode_;
    HttpHeaders headers_;
    std::unique_ptr<IHttpBodyStream> body_;
};

} // namespace Corvanel::Platform
