// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Corvanel::Tools {

// One generated answer of a fake service: status, body and its type.
struct FakeAnswer {
    FakeAnswer(int status = 200, std::string body = {}, std::string contentType = {})
        : Status(status), Body(std::move(body)), ContentType(std::move(contentType)) {}

    int Status;
    std::string Body;
    std::string ContentType;  // empty: JSON in UTF-8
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
