// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiProblemDetails.h"
#include "app/Services/Api/ApiResponseModels.h"

#include <QDateTime>

#include <string>

namespace Corvanel::Weather::Services::Api {

// The JSON form of the API replies: member names as declared, in declaration order, compact,
// null texts written as null, times as ISO 8601 UTC with "Z" and a trimmed fraction.
class ApiJsonSerializerContext {
public:
    static std::string Serialize(const ApiResponseModels::HealthResponse &value);
    static std::string Serialize(const ApiResponseModels::IsAliveResponse &value);
    static std::string Serialize(const ApiResponseModels::ErrorResponse &value);
    static std::string Serialize(const ApiResponseModels::LocationNotFoundResponse &value);
    static std::string Serialize(const ApiResponseModels::SuccessResponse &value);
    static std::string Serialize(const ApiProblemDetails &value);

    // "2024-03-04T14:00:05.12Z": the fraction without trailing zeros, left out when zero.
    static QString FormatUtc(const QDateTime &value);
};

} // namespace Corvanel::Weather::Services::Api
