// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Platform {

// A body that is not JSON or does not fit its contract. Path() names the offending value in
// the document's own spelling, e.g. "$.hourly.temperature_2m[3]".
class JsonContractError : public std::runtime_error
{
public:
    JsonContractError(std::string path, std::string reason);

    const std::string& Path() const noexcept { return _path; }
    const std::string& Reason() const noexcept { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

} // namespace Corvanel::Platform
