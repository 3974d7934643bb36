// SPDX-License-Identifier: MIT
// Asks GDACS once through the process's shared alert helper and exits 0 when it answered. The
// test runs a copy of it in a folder of its own, beside a settings/endpoints.json.
#include "alerts/Helpers/Services/WeatherAlertHelper.h"

#include "platform/Logging/NullLogger.h"

int main()
{
    const auto logger = std::make_shared<Corvanel::Platform::NullLogger>();
    const auto answer =
        Corvanel::Weather::Helpers::Services::WeatherAlertHelper::Shared().BuildGdacsAlertsAsync("35.68", "139.69", logger);
    return answer ? 0 : 1;
}
