// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Platform {

// A body that is not well-formed XML, breaks the document rules (a document type declaration,
// an undeclared entity or namespace prefix) or does not fit its contract (another root element).
class XmlContractError : public std::runtime_error
{
public:
    explicit XmlContractError(const std::string& reason)
        : std::runtime_error(reason)
    {
    }
};

} // namespace Corvanel::Platform
