// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILoggerFactory.h"

#include <memory>

namespace Corvanel::Weather::Logging {

class LoggingCore;

// The container's logging abstraction: every category's logger writes into the same pipeline
// as the global logger.
class LoggerFactory final : public Corvanel::Platform::ILoggerFactory {
public:
    explicit LoggerFactory(std::shared_ptr<LoggingCore> core);
    std::shared_ptr<Corvanel::Platform::ILogger> CreateLogger(const QString &category) override;

private:
    std::shared_ptr<LoggingCore> core_;
};

} // namespace Corvanel::Weather::Logging
