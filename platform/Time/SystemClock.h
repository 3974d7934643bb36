// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Time/IClock.h"

#include <memory>

namespace Corvanel::Platform {

// Declares an IClock without state of its own; Instance() hands out a shared one as the interface
// type.
class SystemClock final : public IClock {
public:
    static std::shared_ptr<IClock> Instance();

    QDateTime UtcNow() const override;
    QDateTime LocalNow() const override;
    QDate LocalToday() const override;
};

} // namespace Corvanel::Platform
