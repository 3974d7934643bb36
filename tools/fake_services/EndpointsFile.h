// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace Corvanel::Tools {

// Writes a settings/endpoints.json that points every service (alerts too) at one base address, in
// the format the platform's ServiceEndpoints reads. The file is replaced atomically.
class EndpointsFile {
public:
    static std::string Render(const std::string &baseUrl);
    // False (with `error` set) when the file cannot be written.
    static bool Write(const std::string &path, const std::string &baseUrl, std::string &error);
};

} // namespace Corvanel::Tools
