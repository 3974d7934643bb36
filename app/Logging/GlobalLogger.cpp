// SPDX-License-Identifier: MIT
#include "app/Logging/GlobalLogger.h"

#include "app/Logging/CoreLogger.h"
#include "app/Logging/LoggingCore.h"

#include "platform/Logging/NullLogger.h"

#include <mutex>

namespace Corvanel::Weather::Logging {
namespace {

// Keeps one process-wide core and the logger built on it behind a single mutex. Install replaces
// both together, Logger and Core hand out shared pointers, and CloseAndFlush empties both before
// closing the core.
struct State {
    std::mutex Mutex;
    std::shared_ptr<LoggingCore> Core;
    std::shared_ptr<Corvanel::Platform::ILogger> Logger;
};

State &Global() {
    static State state;
    return state;
}

} // namespace

void GlobalLogger::Install(std::shared_ptr<LoggingCore> core) {
    State &state = Global();
    const std::lock_guard lock(state.Mutex);
    // Must come before the move below, which leaves core null.
    state.Logger = core ? std::make_shared<CoreLogger>(QString(), core) : nullptr;
    state.Core = std::move(core);
}

std::shared_ptr<Corvanel::Platform::ILogger> GlobalLogger::Logger() {
    State &state = Global();
    const std::lock_guard lock(state.Mutex);
    return state.Logger ? state.Logger : Corvanel::Platform::NullLogger::Instance();
}

std::shared_ptr<LoggingCore> GlobalLogger::Core() {
    State &state = Global();
    const std::lock_guard lock(state.Mutex);
    return state.Core;
}

void GlobalLogger::CloseAndFlush() {
    std::shared_ptr<LoggingCore> core;
    {
        State &state = Global();
        const std::lock_guard lock(state.Mutex);
        core = std::move(state.Core);
        state.Core.reset();
        state.Logger.reset();
    }
    // Closed outside the lock, so code that asks for Logger() during the flush gets the null
    // logger instead of deadlocking on the mutex.
    if (core)
        core->CloseAndFlush();
}

} // namespace Corvanel::Weather::Logging
