// SPDX-License-Identifier: MIT
#include "app/Logging/LoggingConfiguration.h"

#include "app/Logging/LoggingCore.h"

#include <QDir>

namespace Corvanel::Weather::Logging {

// Assembles the logging pipeline: CreateDefault sets the directory, leaves the other file options
// at their defaults and hands over to Create, which builds the file sink and the core. A null
// clock travels through to LoggingCore, which then takes the system clock.
std::shared_ptr<LoggingCore> LoggingConfiguration::CreateDefault(
    const QString &logDirectory, std::shared_ptr<const Corvanel::Platform::IClock> clock) {
    DailyRollingFileSink::Options options;
    options.Directory = logDirectory;
    return Create(std::move(options), std::move(clock));
}

std::shared_ptr<LoggingCore> LoggingConfiguration::Create(
    DailyRollingFileSink::Options fileOptions, std::shared_ptr<const Corvanel::Platform::IClock> clock) {
    // Has to run before the options are moved into the sink, after which fileOptions.Directory
    // can't be relied on.
    QDir().mkpath(fileOptions.Directory);
    std::vector<std::shared_ptr<ILogSink>> sinks{std::make_shared<DailyRollingFileSink>(std::move(fileOptions))};
    return std::make_shared<LoggingCore>(LogLevelTable::Default(), std::move(sinks), std::move(clock));
}

} // namespace Corvanel::Weather::Logging
