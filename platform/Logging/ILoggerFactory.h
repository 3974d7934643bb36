// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"

#include <QString>

#include <memory>

namespace Corvanel::Platform {

class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;
    // One logger per category (usually the class name, e.g. "Corvanel.Weather.Services.OpenMeteoService").
    virtual std::shared_ptr<ILogger> CreateLogger(const QString &category) = 0;
};

} // namespace Corvanel::Platform
