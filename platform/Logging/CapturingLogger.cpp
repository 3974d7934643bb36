// SPDX-License-Identifier: MIT
#include "platform/Logging/CapturingLogger.h"

#include "platform/Logging/MessageTemplate.h"

namespace Corvanel::Platform {

// Keeps log events in memory as records, in a store that several loggers may share. Log filters by
// level, renders the message and appends the record; the reading methods return copies, which
// later logging does not change. The store's mutex guards each access to the list.
CapturingLogger::CapturingLogger(QString category, LogLevel minimumLevel, std::shared_ptr<Store> store)
    : category_(std::move(category)), minimumLevel_(minimumLevel),
      store_(store ? std::move(store) : std::make_shared<Store>()) {}

bool CapturingLogger::IsEnabled(LogLevel level) const {
    // An event logged at level None is refused whatever the minimum is.
    return level != LogLevel::None && level >= minimumLevel_;
}

void CapturingLogger::Log(LogLevel level, const std::optional<EventId> &eventId,
                          const QString &messageTemplate, std::vector<LogValue> args,
                          const std::optional<LogException> &exception) {
    if (!IsEnabled(level))
        return;
    // Rendering needs the arguments, so they are moved into the record only afterwards; both
    // happen before the lock is taken.
    LogRecord record{category_, level, eventId, messageTemplate, {}, exception,
                     MessageTemplate::Render(messageTemplate, args)};
    record.Args = std::move(args);
    std::lock_guard lock(store_->Mutex);
    store_->Records.push_back(std::move(record));
}

std::vector<LogRecord> CapturingLogger::Records() const {
    std::lock_guard lock(store_->Mutex);
    return store_->Records;
}

std::vector<LogRecord> CapturingLogger::RecordsAt(LogLevel level) const {
    std::lock_guard lock(store_->Mutex);
    std::vector<LogRecord> matching;
    for (const auto &record : store_->Records)
        if (record.Level == level)
            matching.push_back(record);
    return matching;
}

void CapturingLogger::Clear() {
    std::lock_guard lock(store_->Mutex);
    store_->Records.clear();
}

} // namespace Corvanel::Platform
