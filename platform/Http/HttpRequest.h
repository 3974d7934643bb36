// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpHeaders.h"

#include <QString>

namespace Corvanel::Platform {

// A GET request. Url is the complete, already percent-encoded address, sent as it stands.
struct HttpRequest {
    QString Url;
    HttpHeaders Headers;
};

} // namespace Corvanel::Platform
