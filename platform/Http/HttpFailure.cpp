// SPDX-License-Identifier: MIT
#include "platform/Http/HttpFailure.h"

#include "platform/Logging/ControlCharacters.h"

namespace Corvanel::Platform {

// Turns failure kinds into their enumerator names and builds the exception thrown by the HTTP
// layer, whose text has its control characters escaped before std::runtime_error stores it, so
// what() returns the escaped form.
QString ToString(HttpFailureKind kind) {
    switch (kind) {
    case HttpFailureKind::InvalidRequest: return QStringLiteral("InvalidRequest");
    case HttpFailureKind::RequestFailed: return QStringLiteral("RequestFailed");
    case HttpFailureKind::Cancelled: return QStringLiteral("Cancelled");
    case HttpFailureKind::TimedOut: return QStringLiteral("TimedOut");
    case HttpFailureKind::BodyFailed: return QStringLiteral("BodyFailed");
    case HttpFailureKind::BodyTooLarge: return QStringLiteral("BodyTooLarge");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return QStringLiteral("Unknown");
}

// curl's detail text can quote what the server sent.
HttpFailure::HttpFailure(HttpFailureKind kind, const QString &message)
    : std::runtime_error(EscapeControlCharacters(message).toStdString()), kind_(kind) {}

} // namespace Corvanel::Platform
