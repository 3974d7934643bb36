// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/LogValue.h"

#include <QString>

namespace Corvanel::Platform {

class HttpStatusCode {
public:
    // The status code's name ("OK", "NotFound", "TooManyRequests"), or its number when it has none.
    static QString Name(int statusCode);
    // The same as an unquoted log value, for "{StatusCode}" placeholders.
    static LogToken AsLogToken(int statusCode) { return {Name(statusCode)}; }
};

} // namespace Corvanel::Platform
