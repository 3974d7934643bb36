// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Assets {

// The application's fixed texts and numbers.
struct Constants {
    static inline const QString AppName = QStringLiteral("Tavelo Forecast");
    static inline const QString AppVersion = QStringLiteral("1.3.0");
    // Spells the name out instead of using AppName, so a rename has to change both.
    static inline const QString AboutHeader = QStringLiteral("About Tavelo Forecast");
    static inline const QString AppSubtitle = QStringLiteral("Single-View Weather Dashboard");
    // Gives "Tavelo Forecast - Single-View Weather Dashboard v1.3.0". Its parts must stay declared
    // above it, since they are initialised in that order.
    static inline const QString AppTitle = AppName + QStringLiteral(" - ") + AppSubtitle + QStringLiteral(" v") + AppVersion;
    // The window's size in device-independent pixels, the layouts' reference.
    static constexpr int ReferenceWidth = 1280;
    static constexpr int ReferenceHeight = 800;
    // Both minimums are 7/8 of the reference size, which keeps its 1.6 to 1 shape.
    static constexpr int ReferenceMinWidth = 1120;
    static constexpr int ReferenceMinHeight = 700;
    static constexpr int ApiPort = 37001;
    static inline const QString SunMoonDataUnavailable = QStringLiteral("This data is currently unavailable.");
};

} // namespace Corvanel::Weather::Assets
