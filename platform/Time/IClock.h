// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateTime>

namespace Corvanel::Platform {

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime UtcNow() const = 0;   // Qt::UTC
    virtual QDateTime LocalNow() const = 0; // the machine's local time
    virtual QDate LocalToday() const = 0;
};

} // namespace Corvanel::Platform
