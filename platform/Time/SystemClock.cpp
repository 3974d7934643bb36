// SPDX-License-Identifier: MIT
#include "platform/Time/SystemClock.h"

namespace Corvanel::Platform {

// Answers from the system clock through Qt and shares one instance for the process. Each call
// reads the clock anew, so two calls can fall on different sides of midnight.
std::shared_ptr<IClock> SystemClock::Instance() {
    static const std::shared_ptr<IClock> instance = std::make_shared<SystemClock>();
    return instance;
}

QDateTime SystemClock::UtcNow() const { return QDateTime::currentDateTimeUtc(); }
QDateTime SystemClock::LocalNow() const { return QDateTime::currentDateTime(); }
QDate SystemClock::LocalToday() const { return QDate::currentDate(); }

} // namespace Corvanel::Platform
