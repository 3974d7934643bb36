// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Atmospore/Response/PollenResponse.h"
#include "weather/Services/ProviderJsonContext.h"

namespace Corvanel::Weather::Services {

// Ties the shared provider JSON context to the pollen answer; the class names itself as first
// template argument and adds no members.
class AtmosporeJsonContext final : public ProviderJsonContext<AtmosporeJsonContext, Models::Services::Atmospore::Response::PollenResponse>
{
};

} // namespace Corvanel::Weather::Services
