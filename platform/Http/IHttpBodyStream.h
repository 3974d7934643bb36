// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Threading/CancellationToken.h"

#include <QByteArray>

namespace Corvanel::Platform {

// The body of a response, read as it arrives. Read and the destructor release nothing the
// caller must clean up; destroying an unfinished stream aborts the transfer.
class IHttpBodyStream {
public:
    virtual ~IHttpBodyStream() = default;
    // Copies up to maxSize bytes into data, blocking until some arrive. Returns 0 at the end of
    // the body. Throws HttpFailure (Cancelled, BodyFailed, BodyTooLarge).
    virtual qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) = 0;
};

} // namespace Corvanel::Platform
