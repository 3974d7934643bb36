// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Services::Api {

// An error reply in the problem-details form (RFC 9457), written as application/problem+json.
struct ApiProblemDetails {
    QString Type;
    QString Title;
    int Status = 500;
    QString Detail;

    // The 500 reply of a failed location change. The detail is fixed: exception texts go to the
    // log only, never to a caller.
    static ApiProblemDetails LocationUpdateFailed();
};

} // namespace Corvanel::Weather::Services::Api
