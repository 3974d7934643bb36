// SPDX-License-Identifier: MIT
#include "tools/fake_services/EndpointsFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Corvanel::Tools {

namespace {

// The service keys of ServiceEndpoints that the fake answers for.
const char *const ServiceKeys[] = {"forecast", "archive", "airQuality", "addressSearch", "sunMoon",
                                   "pollen", "geocoding", "astronomy", "meteoalarm", "nws",
                                   "gdacs", "environmentCanada", "bom", "emsc", "dwd"};

// Binary mode keeps "\n" as one byte on Windows, and the wide call there takes the path's native
// characters. A leftover temporary file is emptied.
std::FILE *OpenForWriting(const std::filesystem::path &path)
{
#ifdef _WIN32
    std::FILE *file = nullptr;
    return ::_wfopen_s(&file, path.c_str(), L"wb") == 0 ? file : nullptr;
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

// Moves the system's buffers to the disk. The caller must run fflush first, since bytes still held
// by stdio are not covered.
bool SyncToDisk(std::FILE *file)
{
#ifdef _WIN32
    return ::_commit(::_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

std::string SystemError(int error)
{
    return std::generic_category().message(error);
}

} // namespace

std::string EndpointsFile::Render(const std::string &baseUrl)
{
    // The ordered type keeps the keys in the order of ServiceKeys, so the same base address gives
    // the same text.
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
    // An error here is not reported on its own: without the directory, opening the temporary file
    // fails next and fills `error`.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    // The temporary file lies beside the target, so the rename stays within one directory.
    const fs::path temporary = target.string() + ".tmp";
    std::FILE *out = OpenForWriting(temporary);
    if (out == nullptr) {
        error = "cannot create " + temporary.string() + ": " + SystemError(errno);
        return false;
    }
    // Each step is checked: on a full disk the text may fail only in the flush or the sync, and
    // a file cut short must not replace the old one.
    const std::string text = Render(baseUrl);
    bool whole = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0
                 && SyncToDisk(out);
    // Saved at once, because fclose may change errno.
    int reason = errno;
    // fclose stands first so that it runs even after a failed write; `whole` then keeps the
    // earlier reason from being overwritten.
    if (std::fclose(out) != 0 && whole) {
        whole = false;
        reason = errno;
    }
    if (!whole) {
        error = "cannot write " + temporary.string() + ": " + SystemError(reason);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        // This reuses `ec`, so the message above has to be built first.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Corvanel::Tools
