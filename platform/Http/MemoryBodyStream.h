// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpFailure.h"
#include "platform/Http/IHttpBodyStream.h"

#include <QByteArray>

#include <optional>

namespace Corvanel::Platform {

// A body held in memory; optionally fails with a given failure once its bytes are read,
// to stand in for a transfer that breaks off.
class MemoryBodyStream final : public IHttpBodyStream {
public:
    explicit MemoryBodyStream(QByteArray data, std::optional<HttpFailure> failAtEnd = std::nullopt);
    qsizetype Read(char *data, qsizetype maxSize, const CancellationToken &token) override;

private:
    QByteArray data_;
    qsizetype position_ = 0;
    std::optional<HttpFailure> failAtEnd_;
};

} // namespace Corvanel::Platform
