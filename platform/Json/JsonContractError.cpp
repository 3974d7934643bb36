// SPDX-License-Identifier: MIT
#include "platform/Json/JsonContractError.h"

namespace Corvanel::Platform {

JsonContractError::JsonContractError(std::string path, std::string reason)
    : std::runtime_error(reason + " (at " + path + ")")
    , _path(std::move(path))
    , _reason(std::move(reason))
{
}

} // namespace Corvanel::Platform
