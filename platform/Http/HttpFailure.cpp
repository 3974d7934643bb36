// SPDX-License-Identifier: MIT
#include "platform/Http/HttpFailure.h"

namespace Corvanel::Platform {

QString ToString(HttpFailureKind kind) {
    switch (kind) {
    case HttpFailureKind::InvalidRequest: return QStringLiteral("InvalidRequest");
    case HttpFailureKind::RequestFailed: return QStringLiteral("RequestFailed");
    case HttpFailureKind::Cancelled: return QStringLiteral("Cancelled");
    case HttpFailureKind::TimedOut: return QStringLiteral("TimedOut");
    case HttpFailureKind::BodyFailed: return QStringLiteral("BodyFailed");
    case HttpFailureKind::BodyTooLarge: return QStringLiteral("BodyTooLarge");
    }
    return QStringLiteral("Unknown");
}

HttpFailure::HttpFailure(HttpFailureKind kind, const QString &message)
    : std::runtime_error(message.toStdString()), kind_(kind) {}

} // namespace Corvanel::Platform
