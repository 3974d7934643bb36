// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace Corvanel::Platform::JsonDetail {

enum class JsonScalarKind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String };

enum class JsonContainer : std::uint8_t { Object, Array };

// One non-container value as the parser delivers it; Text points into the parser's buffer
// and may be moved from. A fraction or exponent number also carries its text as read.
struct JsonScalar
{
    JsonScalarKind Kind = JsonScalarKind::Null;
    bool Bool = false;
    std::int64_t Integer = 0;
    std::uint64_t Unsigned = 0;
    double Float = 0.0;
    std::string* Text = nullptr;
    const std::string* NumberText = nullptr; // Float only
};

const char* DescribeScalar(JsonScalarKind kind) noexcept;
const char* DescribeContainer(JsonContainer kind) noexcept;

} // namespace Corvanel::Platform::JsonDetail
