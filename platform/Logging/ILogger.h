// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/EventId.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/LogLevel.h"
#include "platform/Logging/LogValue.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Corvanel::Platform {

// Structured logging: a level, an optional event id, a message template with named
// placeholders, its typed arguments in placeholder order, and an optional exception.
class ILogger {
public:
    virtual ~ILogger() = default;

    // Read on its own through the interface; Log is not handed the category.
    virtual QString Category() const = 0;
    virtual bool IsEnabled(LogLevel level) const = 0;
    // Takes the arguments by value, so an implementation can move them into a stored record. The
    // Write forms test the level before they get here; a direct call has had no such test.
    virtual void Log(LogLevel level, const std::optional<EventId> &eventId,
                     const QString &messageTemplate, std::vector<LogValue> args,
                     const std::optional<LogException> &exception) = 0;

    // Convenience forms; arguments convert to LogValue (wrap status or enum names in LogToken).
    template <typename... Args>
    void Write(LogLevel level, const QString &messageTemplate, Args &&...args) {
        // The test comes before MakeArgs, so a disabled level builds no LogValue vector. The
        // caller's own argument expressions have been evaluated by then all the same.
        if (IsEnabled(level))
            Log(level, std::nullopt, messageTemplate, MakeArgs(std::forward<Args>(args)...), std::nullopt);
    }
    // Chosen by the type of the first argument after the level. The exception therefore goes
    // before the template; placed after it, it would be taken as a placeholder argument, which
    // LogValue has no constructor for.
    template <typename... Args>
    void Write(LogLevel level, const LogException &exception, const QString &messageTemplate, Args &&...args) {
        if (IsEnabled(level))
            Log(level, std::nullopt, messageTemplate, MakeArgs(std::forward<Args>(args)...), exception);
    }
    template <typename... Args>
    void Write(LogLevel level, const EventId &eventId, const QString &messageTemplate, Args &&...args) {
        if (IsEnabled(level))
            Log(level, eventId, messageTemplate, MakeArgs(std::forward<Args>(args)...), std::nullopt);
    }
    // With both extras the order is fixed: event id, exception, template, then arguments.
    template <typename... Args>
    void Write(LogLevel level, const EventId &eventId, const LogException &exception,
               const QString &messageTemplate, Args &&...args) {
        if (IsEnabled(level))
            Log(level, eventId, messageTemplate, MakeArgs(std::forward<Args>(args)...), exception);
    }

    // The level-named forms forward everything, so overload choice happens in Write. A braced list
    // cannot be deduced through Args, so an event id has to be spelled as EventId{7, name}.
    template <typename... Args> void LogTrace(Args &&...args) { Write(LogLevel::Trace, std::forward<Args>(args)...); }
    template <typename... Args> void LogDebug(Args &&...args) { Write(LogLevel::Debug, std::forward<Args>(args)...); }
    template <typename... Args> void LogInformation(Args &&...args) { Write(LogLevel::Information, std::forward<Args>(args)...); }
    template <typename... Args> void LogWarning(Args &&...args) { Write(LogLevel::Warning, std::forward<Args>(args)...); }
    template <typename... Args> void LogError(Args &&...args) { Write(LogLevel::Error, std::forward<Args>(args)...); }
    template <typename... Args> void LogCritical(Args &&...args) { Write(LogLevel::Critical, std::forward<Args>(args)...); }

private:
    // The comma fold appends from left to right, so the first argument fills the first
    // placeholder. With no arguments the result is an empty vector.
    template <typename... Args>
    static std::vector<LogValue> MakeArgs(Args &&...args) {
        std::vector<LogValue> values;
        values.reserve(sizeof...(Args));
        (values.emplace_back(std::forward<Args>(args)), ...);
        return values;
    }
};

} // namespace Corvanel::Platform
