// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Services/OpenMeteoJsonContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace OpenMeteoTestSupport {

// Reads JSON texts through the default OpenMeteoJsonContext for tests of the answer types. Read
// leaves both special outcomes to its caller: an empty optional for the literal null and a
// JsonContractError for a refused body. ReadAccepted turns either one into a test failure, while
// ExpectRejected demands the error.
template <class T>
std::optional<T> Read(const std::string &json)
{
    return Corvanel::Weather::Services::OpenMeteoJsonContext::Default().Read<T>(std::string_view(json));
}

// Reads a body that must be accepted and must not be the literal null.
template <class T>
T ReadAccepted(const std::string &json)
{
    try {
        auto result = Read<T>(json);
        if (!result) {
            ADD_FAILURE() << "read as null: " << json;
            // ADD_FAILURE does not stop the test, so the caller goes on with a default value. T
            // therefore needs a default constructor.
            return T{};
        }
        return std::move(*result);
    } catch (const Corvanel::Platform::JsonContractError &e) {
        ADD_FAILURE() << "rejected (" << e.what() << "): " << json;
        return T{};
    }
}

// Prints the body with a failure, since all bodies of the list share one assertion line.
template <class T>
void ExpectRejected(const std::vector<std::string> &bodies)
{
    for (const auto &body : bodies)
        EXPECT_THROW(Read<T>(body), Corvanel::Platform::JsonContractError) << body;
}

inline std::vector<QString> Texts(std::initializer_list<const char *> items)
{
    std::vector<QString> texts;
    for (const char *item : items)
        texts.push_back(QString::fromUtf8(item));
    return texts;
}

} // namespace OpenMeteoTestSupport
