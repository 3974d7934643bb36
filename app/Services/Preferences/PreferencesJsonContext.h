// SPDX-License-Identifier: MIT
#pragma once

#include "app/Models/DTO/PreferencesDto.h"

#include <QByteArray>

#include <optional>

namespace Corvanel::Weather::Services {

// The preferences file's JSON form, fixed at build time: the member tables of the two records
// for reading (names matched without regard to letter case, strict value types, no comments or
// trailing commas, one BOM accepted) and the indented writer for writing every key in order.
class PreferencesJsonContext
{
public:
    PreferencesJsonContext() = delete;

    // The record of a document; none for the literal null. Throws Platform::JsonContractError
    // on anything else that is not a valid preferences document.
    static std::optional<Models::DTO::PreferencesDto> Read(const QByteArray& utf8);

    // The indented document (UTF-8 without BOM, no final line end).
    static QByteArray Write(const Models::DTO::PreferencesDto& record,
                            const QByteArray& lineEnd = DefaultLineEnd());

    static QByteArray DefaultLineEnd();
};

} // namespace Corvanel::Weather::Services
