// SPDX-License-Identifier: MIT
#include "platform/Http/HttpResponse.h"

#include "platform/Http/MemoryBodyStream.h"

namespace Corvanel::Platform {

// Holds an answer's status and headers and drains its body in chunks; a null body is replaced by
// an empty stream, so Body() has an object to refer to.
HttpResponse::HttpResponse(int statusCode, HttpHeaders headers, std::unique_ptr<IHttpBodyStream> body)
    : statusCode_(statusCode), headers_(std::move(headers)),
      body_(body ? std::move(body) : std::make_unique<MemoryBodyStream>(QByteArray())) {}

QByteArray HttpResponse::ReadAll(const CancellationToken &token) {
    QByteArray all;
    char chunk[16384];
    for (;;) {
        const qsizetype got = body_->Read(chunk, sizeof chunk, token);
        // If Read throws instead, the bytes gathered so far are lost.
        if (got <= 0)
            return all;
        all.append(chunk, got);
    }
}

} // namespace Corvanel::Platform
