// SPDX-License-Identifier: MIT
#include "platform/Json/JsonContractError.h"

#include "platform/Logging/ControlCharacters.h"

namespace Corvanel::Platform {

// Both parts can hold text of the body (a member name, the token the parser stopped at), and
// the message ends up in the log.
JsonContractError::JsonContractError(std::string path, std::string reason)
    : std::runtime_error(EscapeControlCharacters(reason) + " (at " + EscapeControlCharacters(path) + ")")
    , _path(EscapeControlCharacters(path))
    , _reason(EscapeControlCharacters(reason))
{
}

} // namespace Corvanel::Platform
