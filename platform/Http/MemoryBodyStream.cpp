// SPDX-License-Identifier: MIT
#include "platform/Http/MemoryBodyStream.h"

#include <cstring>

namespace Corvanel::Platform {

// Serves a byte array in pieces, with position_ marking how much has been handed out, and checks
// the token before each piece.
MemoryBodyStream::MemoryBodyStream(QByteArray data, std::optional<HttpFailure> failAtEnd)
    : data_(std::move(data)), failAtEnd_(std::move(failAtEnd)) {}

qsizetype MemoryBodyStream::Read(char *data, qsizetype maxSize, const CancellationToken &token) {
    if (token.IsCancellationRequested())
        throw HttpFailure(HttpFailureKind::Cancelled, QStringLiteral("The body read was cancelled."));
    // With 10 bytes held and a maxSize of 4, successive reads return 4, 4, 2 and then 0.
    const qsizetype count = std::min(maxSize, data_.size() - position_);
    if (count <= 0) {
        // The stored failure stays set, so a further read throws it again.
        if (failAtEnd_)
            throw *failAtEnd_;
        return 0;
    }
    std::memcpy(data, data_.constData() + position_, static_cast<std::size_t>(count));
    position_ += count;
    return count;
}

} // namespace Corvanel::Platform
