// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Services::Api {

// The application constants the local API reports and listens on.
struct ApiConstants {
    static constexpr int ApiPort = 37001;
    static QString AppName() { return QStringLiteral("Tavelo Forecast"); }
    static QString AppVersion() { return QStringLiteral("1.3.0"); }
};

} // namespace Corvanel::Weather::Services::Api
