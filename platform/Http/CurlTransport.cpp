// SPDX-License-Identifier: MIT
#include "platform/Http/CurlTransport.h"

#include "platform/Http/HttpFailure.h"

namespace Corvanel::Platform {

struct CurlTransport::Shared {};

CurlTransport::CurlTransport() : shared_(std::make_shared<Shared>()) {}
CurlTransport::~CurlTransport() = default;

std::unique_ptr<HttpResponse> CurlTransport::Send(const HttpRequest &, const CancellationToken &) {
    throw HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("not yet available"));
}

} // namespace Corvanel::Platform
