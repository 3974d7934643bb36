// SPDX-License-Identifier: MIT
// Feeds bytes to the preferences file's reader. A text it takes must write back to a document
// that reads again and writes the same bytes a second time; a refused text may only raise
// JsonContractError. Anything else thrown, a crash, or a record that does not survive its own
// file is a finding.
#include "app/Services/Preferences/PreferencesJsonContext.h"

#include "platform/Json/JsonContractError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using Corvanel::Weather::Services::PreferencesJsonContext;
    std::optional<Corvanel::Weather::Models::DTO::PreferencesDto> record;
    try {
        record = PreferencesJsonContext::Read(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const Corvanel::Platform::JsonContractError &) {
        return 0;
    }
    if (!record)
        return 0;
    const QByteArray written = PreferencesJsonContext::Write(*record, "\n");
    std::optional<Corvanel::Weather::Models::DTO::PreferencesDto> again;
    try {
        again = PreferencesJsonContext::Read(written);
    } catch (const Corvanel::Platform::JsonContractError &) {
        std::abort();
    }
    if (!again || PreferencesJsonContext::Write(*again, "\n") != written)
        std::abort();
    return 0;
}
