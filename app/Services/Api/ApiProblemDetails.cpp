// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiProblemDetails.h"

namespace Corvanel::Weather::Services::Api {

// Builds the fixed reply by aggregate initialisation, so the four values must stay in the
// declaration order of Type, Title, Status and Detail.
ApiProblemDetails ApiProblemDetails::LocationUpdateFailed() {
    return {QStringLiteral("https://tools.ietf.org/html/rfc9110#section-15.6.1"),
            QStringLiteral("Failed to update location"), 500,
            QStringLiteral("An unexpected error occurred while updating the location.")};
}

} // namespace Corvanel::Weather::Services::Api
