// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Platform {

// Pairs a number with a name; ids are equal only when both match.
struct EventId {
    int Id = 0;
    QString Name;

    friend bool operator==(const EventId &, const EventId &) = default;
};

} // namespace Corvanel::Platform
