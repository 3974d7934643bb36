// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiResponseModels.h"

namespace Corvanel::Weather::Services::Api {

namespace {
// Writes the reply records as one-line text such as "IsAliveResponse { Alive = True }", separate
// from their JSON form. Flag supplies the words for the bool members.
QString Flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

QString ApiResponseModels::HealthResponse::ToString() const {
    // All values go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside Status would be taken for the next place.
    return QStringLiteral("HealthResponse { Status = %1, Application = %2, Version = %3, Timestamp = %4 }")
        .arg(Status, Application, Version, Timestamp.toString(Qt::ISODateWithMs));
}

QString ApiResponseModels::IsAliveResponse::ToString() const {
    return QStringLiteral("IsAliveResponse { Alive = %1 }").arg(Flag(Alive));
}

QString ApiResponseModels::ErrorResponse::ToString() const {
    return QStringLiteral("ErrorResponse { Error = %1 }").arg(Error);
}

QString ApiResponseModels::LocationNotFoundResponse::ToString() const {
    return QStringLiteral("LocationNotFoundResponse { Error = %1, Query = %2 }").arg(Error, Query);
}

QString ApiResponseModels::SuccessResponse::ToString() const {
    return QStringLiteral("SuccessResponse { Success = %1, Message = %2 }").arg(Flag(Success), Message);
}

} // namespace Corvanel::Weather::Services::Api
