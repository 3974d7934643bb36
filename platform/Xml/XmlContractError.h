// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ControlCharacters.h"

#include <stdexcept>
#include <string>

namespace Corvanel::Platform {

// A body that is not well-formed XML, breaks the document rules (a document type declaration,
// an undeclared entity or namespace prefix) or does not fit its contract (another root element).
// The reason may quote names and namespaces of the document; they reach the log, so their
// control characters are escaped.
class XmlContractError : public std::runtime_error
{
public:
    explicit XmlContractError(const std::string& reason)
        : std::runtime_error(EscapeControlCharacters(reason))
    {
    }
};

} // namespace Corvanel::Platform
