// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/Constants.h"
#include "platform/Logging/ILogger.h"
#include "platform/Time/IClock.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Corvanel::Weather::Services::Api {

// Where and how the local API listens. The defaults are the program's; tests pick port 0 (a free
// port, read back from ApiHostService::Listening) and shorter limits.
struct ApiHostOptions {
    int Port = Assets::Constants::ApiPort;
    std::vector<std::string> Addresses{"127.0.0.1", "::1"};
    // How long a connection may take to send a whole request head, from its accept or from the
    // end of its last answer; a connection that takes longer is closed. The heads are read apart
    // from the workers that answer, so slow or silent clients never keep the others waiting.
    std::chrono::milliseconds RequestHeadLimit{5000};
    // How long a location request waits for the UI thread to apply the change.
    std::chrono::milliseconds UiThreadLimit{10000};
    // How long stopping waits for the server's threads (less when the stop token's deadline is
    // nearer).
    std::chrono::milliseconds StopLimit{5000};
    // The source of the health reply's time stamp; the system clock when empty.
    std::shared_ptr<Platform::IClock> Clock;
    // The embedded server's own messages (requests served, handler failures); none when empty.
    // Meant for a category under the web-server prefix, whose level table keeps warnings only.
    std::shared_ptr<Platform::ILogger> ServerLogger;
};

} // namespace Corvanel::Weather::Services::Api
