// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Corvanel::Tools {

// One generated answer of a fake service: status and JSON body.
struct FakeAnswer {
    int Status = 200;
    std::string Body;
};

// The decoded query values of one request (the last value wins for a repeated key).
using FakeQuery = std::map<std::string, std::string>;

inline std::optional<std::string> QueryValue(const FakeQuery &query, const std::string &key)
{
    const auto it = query.find(key);
    if (it == query.end())
        return std::nullopt;
    return it->second;
}

} // namespace Corvanel::Tools
