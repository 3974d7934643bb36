// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::DTO {

// What a cache file holds: the local day it was written, the location key its data belong to,
// and the data. A new envelope is dated 1 January of the year 1, so it never counts as today.
template <typename T>
struct CacheDto {
    QDate CacheDate{1, 1, 1};
    QString Location;       // null: no location
    std::optional<T> Data;  // none: no data
};

} // namespace Corvanel::Weather::Models::DTO
