// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrame.h"
#include "platform/Json/JsonReaderCore.h"
#include "platform/Json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Corvanel::Platform {

// A member that takes any JSON value as it stands, members kept in document order (a repeated
// key replaces its value in place).
using JsonAnyValue = nlohmann::ordered_json;

} // namespace Corvanel::Platform

namespace Corvanel::Platform::JsonDetail {

JsonAnyValue ToAnyValue(const JsonScalar& value);

// Builds one container of an any-value; nested containers get a frame of their own.
class JsonAnyFrame final : public JsonFrame
{
public:
    explicit JsonAnyFrame(JsonAnyValue& target) noexcept
        : _target(target)
    {
    }

    void OnKey(JsonReaderCore& reader, std::string& key) override;
    void OnScalar(JsonReaderCore& reader, const JsonScalar& value) override;
    void OnStart(JsonReaderCore& reader, JsonContainer kind) override;

private:
    JsonAnyValue& Next();

    JsonAnyValue& _target;
    std::string _key;
};

template <>
struct JsonValue<JsonAnyValue>
{
    static void Scalar(JsonReaderCore&, JsonAnyValue& slot, const JsonScalar& value) { slot = ToAnyValue(value); }
    static void Start(JsonReaderCore& reader, JsonAnyValue& slot, JsonContainer kind)
    {
        slot = kind == JsonContainer::Object ? JsonAnyValue::object() : JsonAnyValue::array();
        reader.Push<JsonAnyFrame>(slot);
    }
};

} // namespace Corvanel::Platform::JsonDetail
