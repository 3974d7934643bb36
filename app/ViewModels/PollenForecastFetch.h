// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Threading/Task.h"
#include "weather/Models/Implementation/Pollen/PollenInformation.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Corvanel::Weather::ViewModels {

using PollenInformation = Models::Implementation::Pollen::PollenInformation;

// The pollen service's forecast for a place: key, latitude and longitude texts, the first day
// ("yyyy-MM-dd") and the number of days, or none when the service gave nothing (the client logs
// that itself). A network failure fails the task with a Platform::HttpFailure.
using PollenForecastFetch = std::function<Platform::Task<std::optional<PollenInformation>>(
    const QString &apiKey, const QString &latitude, const QString &longitude, const QString &startDate,
    int days, std::shared_ptr<Platform::ILogger> logger)>;

} // namespace Corvanel::Weather::ViewModels
