// SPDX-License-Identifier: MIT
#pragma once

#include "app/Logging/LogEvent.h"

namespace Corvanel::Weather::Logging {

// Where events end up. Emit may be called from any thread and never throws: a sink that cannot
// write loses the event.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Emit(const LogEvent &event) = 0;
    // Flushes and releases the sink; later events are dropped.
    virtual void Close() = 0;
};

} // namespace Corvanel::Weather::Logging
