// SPDX-License-Identifier: MIT
#include "app/Logging/LoggerFactory.h"

#include "app/Logging/CoreLogger.h"

namespace Corvanel::Weather::Logging {

// Keeps one shared core and passes it to a new CoreLogger on each request; asking twice for a
// category gives two objects.
LoggerFactory::LoggerFactory(std::shared_ptr<LoggingCore> core) : core_(std::move(core)) {}

std::shared_ptr<Corvanel::Platform::ILogger> LoggerFactory::CreateLogger(const QString &category) {
    return std::make_shared<CoreLogger>(category, core_);
}

} // namespace Corvanel::Weather::Logging
