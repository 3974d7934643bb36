// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Assets {

// The application's fixed texts and numbers.
struct Constants {
    static inline const QString AppName = QStringLiteral("Tavelo Forecast");
    static inline const QString AppVersion = QStringLiteral("1.3.0");
    static inline const QString AboutHeader = QStringLiteral("About Tavelo Forecast");
    static constexpr int ApiPort = 37001;
    static inline const QString SunMoonDataUnavailable = QStringLiteral("This data is currently unavailable.");
};

} // namespace Corvanel::Weather::Assets
