// SPDX-License-Identifier: MIT
#include "tools/fake_services/EndpointsFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Corvanel::Tools {

namespace {

// The service keys of ServiceEndpoints that the fake answers for.
const char *const ServiceKeys[] = {"forecast", "archive", "airQuality", "addressSearch", "sunMoon",
                                   "pollen", "geocoding", "astronomy", "meteoalarm", "nws",
                                   "gdacs", "environmentCanada", "bom", "emsc", "dwd"};

} // namespace

std::string EndpointsFile::Render(const std::string &baseUrl)
{
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const char *key : ServiceKeys)
        file[key] = baseUrl;
    return file.dump(2) + "\n";
}

bool EndpointsFile::Write(const std::string &path, const std::string &baseUrl, std::string &error)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    const fs::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Render(baseUrl);
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Corvanel::Tools
