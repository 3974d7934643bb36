// SPDX-License-Identifier: MIT
// Feeds bytes to the reader of one of the four cache files, chosen by the first byte. A text it
// takes must write back to a file that reads again and writes the same text a second time; a
// refused text may only raise the reader's own errors (a JSON syntax error, a number out of range,
// or CacheFormatError).
// Identifiers aside, which every reading makes anew.
// Anything else thrown, a crash, or data that do not survive their own file is a finding.
#include "app/Services/Caching/CacheJsonReader.h"
#include "app/Services/Caching/PollenCacheService.h"
#include "app/Services/Caching/SunMoonCacheService.h"
#include "app/Services/Caching/YesterdayDailyCacheService.h"
#include "app/Services/Caching/YesterdayHourlyCacheService.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace Corvanel::Weather::Services::Caching;

// Records get a new identifier whenever they are read, so two writings differ there alone. (The
// writer escapes every quote inside a text, so the member name cannot occur inside a value.)
std::string WithoutIdentifiers(std::string text)
{
    static const std::string name = "\"Identifier\":\"";
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        text.replace(at + name.size(), text.find('"', at + name.size()) - at - name.size(), "");
    return text;
}

template <class Cache>
void RoundTrip(const Cache &cache, const QByteArray &text)
{
    std::optional<typename Cache::Envelope> envelope;
    try {
        envelope = cache.Deserialize(text);
    } catch (const CacheFormatError &) {
        return;
    } catch (const nlohmann::json::parse_error &) {
        return;
    } catch (const nlohmann::json::out_of_range &) {
        return; // a number too large for a double ("444e446")
    }
    if (!envelope)
        return;
    const std::string written = cache.Serialize(*envelope);
    const auto again = cache.Deserialize(QByteArray::fromStdString(written));
    if (!again || WithoutIdentifiers(cache.Serialize(*again)) != WithoutIdentifiers(written))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const SunMoonCacheService sunMoon(QStringLiteral("s.json"), nullptr, QStringLiteral("."));
    static const YesterdayHourlyCacheService hourly(QStringLiteral("h.json"), nullptr, QStringLiteral("."));
    static const YesterdayDailyCacheService daily(QStringLiteral("d.json"), nullptr, QStringLiteral("."));
    static const PollenCacheService pollen(QStringLiteral("p.json"), nullptr, QStringLiteral("."));
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 4) {
    case 0: RoundTrip(sunMoon, text); break;
    case 1: RoundTrip(hourly, text); break;
    case 2: RoundTrip(daily, text); break;
    case 3: RoundTrip(pollen, text); break;
    }
    return 0;
}
