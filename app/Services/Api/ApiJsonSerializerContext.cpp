// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiJsonSerializerContext.h"

#include <nlohmann/json.hpp>

namespace Corvanel::Weather::Services::Api {

namespace {

using Json = nlohmann::ordered_json;

// Turns the reply records into JSON text. Each Serialize fills an ordered object one member at a
// time and ends in Dump, so the order of the assignments is the order of the members in the reply.
// Text keeps null and empty apart: a null QString becomes JSON null, an empty one becomes "".
// Times pass through FormatUtc first.
Json Text(const QString &value) {
    if (value.isNull())
        return nullptr;
    return value.toStdString();
}

std::string Dump(const Json &json) {
    // Texts come from QString and so are valid UTF-8; replace guards the rest.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

QString ApiJsonSerializerContext::FormatUtc(const QDateTime &value) {
    const QDateTime utc = value.toUTC();
    QString text = utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (const int ms = utc.time().msec(); ms != 0) {
        // Padding to three digits keeps the leading zeros, which carry the value: 5 ms becomes
        // "005" and is written as ".005", while 120 ms becomes "120" and is trimmed to ".12".
        QString fraction = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
        // The loop stops before the text is empty, because ms is not 0 here and so leaves at least
        // one other digit.
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text + QLatin1Char('Z');
}

std::string ApiJsonSerializerContext::Serialize(const ApiResponseModels::HealthResponse &value) {
    Json json;
    json["Status"] = Text(value.Status);
    json["Application"] = Text(value.Application);
    json["Version"] = Text(value.Version);
    json["Timestamp"] = FormatUtc(value.Timestamp).toStdString();
    return Dump(json);
}

std::string ApiJsonSerializerContext::Serialize(const ApiResponseModels::IsAliveResponse &value) {
    Json json;
    json["Alive"] = value.Alive;
    return Dump(json);
}

std::string ApiJsonSerializerContext::Serialize(const ApiResponseModels::ErrorResponse &value) {
    Json json;
    json["Error"] = Text(value.Error);
    return Dump(json);
}

std::string ApiJsonSerializerContext::Serialize(const ApiResponseModels::LocationNotFoundResponse &value) {
    Json json;
    json["Error"] = Text(value.Error);
    json["Query"] = Text(value.Query);
    return Dump(json);
}

std::string ApiJsonSerializerContext::Serialize(const ApiResponseModels::SuccessResponse &value) {
    Json json;
    json["Success"] = value.Success;
    json["Message"] = Text(value.Message);
    return Dump(json);
}

std::string ApiJsonSerializerContext::Serialize(const ApiProblemDetails &value) {
    Json json;
    // These names are lower case, unlike those of the other replies, because the problem-details
    // form defines them so and JSON names are case-sensitive.
    json["type"] = Text(value.Type);
    json["title"] = Text(value.Title);
    json["status"] = value.Status;
    json["detail"] = Text(value.Detail);
    return Dump(json);
}

} // namespace Corvanel::Weather::Services::Api
