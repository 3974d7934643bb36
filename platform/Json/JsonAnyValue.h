// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonReaderCore.h"
#include "platform/Json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Corvanel::Platform {

namespace JsonDetail {
struct JsonAnyValueAccess;
}

// A member that takes any JSON value as it stands, members kept in document order (a repeated
// key replaces its value in place). The parser's own value type stays behind it, so that
// contract headers do not pull the parser into every file that includes them.
class JsonAnyValue
{
public:
    enum class ValueKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    JsonAnyValue() noexcept;
    JsonAnyValue(std::nullptr_t) noexcept;
    JsonAnyValue(bool value);
    JsonAnyValue(std::int64_t value);
    JsonAnyValue(std::uint64_t value);
    JsonAnyValue(double value);
    JsonAnyValue(std::string value);
    JsonAnyValue(const char* value);
    JsonAnyValue(const JsonAnyValue& other);
    JsonAnyValue(JsonAnyValue&& other) noexcept;
    JsonAnyValue& operator=(const JsonAnyValue& other);
    JsonAnyValue& operator=(JsonAnyValue&& other) noexcept;
    ~JsonAnyValue();

    ValueKind Kind() const noexcept;
    bool IsNull() const noexcept { return Kind() == ValueKind::Null; }
    bool IsArray() const noexcept { return Kind() == ValueKind::Array; }
    bool IsObject() const noexcept { return Kind() == ValueKind::Object; }

    // The value as compact JSON text, members in document order.
    std::string Dump() const;

    friend bool operator==(const JsonAnyValue& left, const JsonAnyValue& right);

private:
    friend struct JsonDetail::JsonAnyValueAccess;
    struct Data;

    std::unique_ptr<Data> _data; // none for the JSON null, the usual value of an absent member
};

} // namespace Corvanel::Platform

namespace Corvanel::Platform::JsonDetail {

template <>
struct JsonValue<JsonAnyValue>
{
    static void Scalar(JsonReaderCore& reader, JsonAnyValue& slot, const JsonScalar& value);
    static void Start(JsonReaderCore& reader, JsonAnyValue& slot, JsonContainer kind);
};

} // namespace Corvanel::Platform::JsonDetail
