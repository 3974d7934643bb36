// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonContract.h"

#include <QByteArray>

#include <concepts>
#include <optional>
#include <string_view>

namespace Corvanel::Weather::Services {

// The JSON contract of one provider: reads only its own top-level answers, under the reading
// rules shared by every provider (tables fixed at build time, built once and then shared).
template <class Self, class... Answers>
class ProviderJsonContext
{
public:
    static const Self &Default()
    {
        static const Self instance;
        return instance;
    }

    // The answer, or none for the JSON literal null; throws Platform::JsonContractError.
    template <class T>
        requires(std::same_as<T, Answers> || ...)
    std::optional<T> Read(std::string_view utf8) const
    {
        return Platform::ReadJsonContract<T>(utf8);
    }

    template <class T>
        requires(std::same_as<T, Answers> || ...)
    std::optional<T> Read(const Platform::JsonChunkSource &source) const
    {
        return Platform::ReadJsonContract<T>(source);
    }
};

} // namespace Corvanel::Weather::Services
