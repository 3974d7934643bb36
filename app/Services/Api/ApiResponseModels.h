// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

namespace Corvanel::Weather::Services::Api {

// The reply records of the local API. Immutable, built whole, compared by value; their JSON form
// comes from ApiJsonSerializerContext.
struct ApiResponseModels {
    // The const members fix a record once it is built: it can be copied but not assigned. Moving a
    // record copies its texts, which stays cheap because QString shares its data.
    struct HealthResponse {
        HealthResponse(QString status, QString application, QString version, QDateTime timestamp)
            : Status(std::move(status)), Application(std::move(application)), Version(std::move(version)),
              Timestamp(std::move(timestamp)) {}
        const QString Status;
        const QString Application;
        const QString Version;
        const QDateTime Timestamp; // UTC
        // Compares member by member. QDateTime compares moments, so the same time given in two
        // zones is equal. QString treats null and empty as equal, although the JSON form writes
        // them as null and "".
        bool operator==(const HealthResponse &) const = default;
        QString ToString() const;
    };

    struct IsAliveResponse {
        // Explicit, so that a plain bool passed to Serialize is not silently turned into this
        // reply.
        explicit IsAliveResponse(bool alive) : Alive(alive) {}
        const bool Alive;
        bool operator==(const IsAliveResponse &) const = default;
        QString ToString() const;
    };

    struct ErrorResponse {
        explicit ErrorResponse(QString error) : Error(std::move(error)) {}
        const QString Error;
        bool operator==(const ErrorResponse &) const = default;
        QString ToString() const;
    };

    struct LocationNotFoundResponse {
        LocationNotFoundResponse(QString error, QString query) : Error(std::move(error)), Query(std::move(query)) {}
        // Has the same name as the member of ErrorResponse, so a client can read "Error" from
        // either reply.
        const QString Error;
        const QString Query;
        bool operator==(const LocationNotFoundResponse &) const = default;
        QString ToString() const;
    };

    struct SuccessResponse {
        SuccessResponse(bool success, QString message) : Success(success), Message(std::move(message)) {}
        const bool Success;
        const QString Message;
        bool operator==(const SuccessResponse &) const = default;
        QString ToString() const;
    };
};

} // namespace Corvanel::Weather::Services::Api
