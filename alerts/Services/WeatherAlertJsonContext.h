// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonContract.h"

#include <optional>
#include <string_view>

namespace Corvanel::Weather::Services {

// The reading rules of every alert service's JSON answer: member names matched ignoring case,
// unknown members skipped, numbers only as JSON numbers, no comments or trailing commas, at
// most 64 levels, a missing member keeps its default and a repeated one takes the later value.
// The contracts' member tables are fixed at build time, built on first use and shared by every
// thread.
class WeatherAlertJsonContext
{
public:
    static const WeatherAlertJsonContext& Default()
    {
        static const WeatherAlertJsonContext instance;
        return instance;
    }

    // The document as T, or none for the JSON literal null; throws Platform::JsonContractError.
    template <class T>
        requires Platform::JsonFilledType<T>
    std::optional<T> Read(std::string_view utf8) const
    {
        return Platform::ReadJsonContract<T>(utf8);
    }

    template <class T>
        requires Platform::JsonFilledType<T>
    std::optional<T> Read(const Platform::JsonChunkSource& source) const
    {
        return Platform::ReadJsonContract<T>(source);
    }
};

} // namespace Corvanel::Weather::Services
