// SPDX-License-Identifier: MIT
#include "platform/Json/JsonAnyValue.h"

namespace Corvanel::Platform::JsonDetail {

JsonAnyValue ToAnyValue(const JsonScalar& value)
{
    switch (value.Kind) {
    case JsonScalarKind::Null: return nullptr;
    case JsonScalarKind::Bool: return value.Bool;
    case JsonScalarKind::Integer: return value.Integer;
    case JsonScalarKind::Unsigned: return value.Unsigned;
    case JsonScalarKind::Float: return value.Float;
    case JsonScalarKind::String: return *value.Text;
    }
    return nullptr;
}

void JsonAnyFrame::OnKey(JsonReaderCore& /*reader*/, std::string& key)
{
    _key.assign(key);
}

JsonAnyValue& JsonAnyFrame::Next()
{
    if (_target.is_object())
        return _target[_key];
    _target.push_back(nullptr);
    return _target.back();
}

void JsonAnyFrame::OnScalar(JsonReaderCore& /*reader*/, const JsonScalar& value)
{
    Next() = ToAnyValue(value);
}

void JsonAnyFrame::OnStart(JsonReaderCore& reader, JsonContainer kind)
{
    JsonAnyValue& child = Next();
    child = kind == JsonContainer::Object ? JsonAnyValue::object() : JsonAnyValue::array();
    reader.Push<JsonAnyFrame>(child);
}

} // namespace Corvanel::Platform::JsonDetail
