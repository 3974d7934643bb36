// SPDX-License-Identifier: MIT
#include "platform/Json/JsonAnyValue.h"

#include "platform/Json/JsonFrame.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Corvanel::Platform {

using Document = nlohmann::ordered_json;

// Stores a JSON value behind a pointer and fills it from the reader's events. An empty pointer
// stands for JSON null, so Kind, Dump, copying and comparison treat that case apart. While
// parsing, a scalar goes straight into the slot, whereas a container is created empty and a
// JsonAnyFrame is pushed to fill it. Nested containers push further frames, which write in place
// into the same document.
struct JsonAnyValue::Data
{
    Document Value;
};

JsonAnyValue::JsonAnyValue() noexcept = default;
JsonAnyValue::JsonAnyValue(std::nullptr_t) noexcept {}
JsonAnyValue::JsonAnyValue(bool value) : _data(new Data{value}) {}
JsonAnyValue::JsonAnyValue(std::int64_t value) : _data(new Data{value}) {}
JsonAnyValue::JsonAnyValue(std::uint64_t value) : _data(new Data{value}) {}
JsonAnyValue::JsonAnyValue(double value) : _data(new Data{value}) {}
JsonAnyValue::JsonAnyValue(std::string value) : _data(new Data{std::move(value)}) {}
// Without this overload a string literal would choose the bool constructor, since pointer to bool
// is a standard conversion and beats the one to std::string. The pointer must not be null.
JsonAnyValue::JsonAnyValue(const char* value) : JsonAnyValue(std::string(value)) {}

JsonAnyValue::JsonAnyValue(const JsonAnyValue& other)
    : _data(other._data ? new Data(*other._data) : nullptr)
{
}

JsonAnyValue::JsonAnyValue(JsonAnyValue&& other) noexcept = default;

JsonAnyValue& JsonAnyValue::operator=(const JsonAnyValue& other)
{
    // The copy is built before reset frees the old value, so if copying throws, this object is
    // unchanged.
    if (this != &other)
        _data.reset(other._data ? new Data(*other._data) : nullptr);
    return *this;
}

JsonAnyValue& JsonAnyValue::operator=(JsonAnyValue&& other) noexcept = default;
// Defaulted here, where Data is complete, because unique_ptr cannot delete an incomplete type.
JsonAnyValue::~JsonAnyValue() = default;

JsonAnyValue::ValueKind JsonAnyValue::Kind() const noexcept
{
    if (!_data)
        return ValueKind::Null;
    switch (_data->Value.type()) {
    case nlohmann::json::value_t::boolean: return ValueKind::Bool;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return ValueKind::Number;
    case nlohmann::json::value_t::string: return ValueKind::String;
    case nlohmann::json::value_t::array: return ValueKind::Array;
    case nlohmann::json::value_t::object: return ValueKind::Object;
    // Covers a Data whose document is still null, as it is when first created.
    default: return ValueKind::Null;
    }
}

std::string JsonAnyValue::Dump() const
{
    // dump throws the library's type_error if a string holds invalid UTF-8.
    return _data ? _data->Value.dump() : std::string("null");
}

bool operator==(const JsonAnyValue& left, const JsonAnyValue& right)
{
    // Lets an empty pointer equal a Data that holds null. Objects with the same members in a
    // different order compare unequal, as ordered_json keeps members in a sequence.
    static const Document null;
    return (left._data ? left._data->Value : null) == (right._data ? right._data->Value : null);
}

} // namespace Corvanel::Platform

namespace Corvanel::Platform::JsonDetail {

// The parser's value inside an any-value, made on first use.
struct JsonAnyValueAccess
{
    static Document& Of(JsonAnyValue& value)
    {
        if (!value._data)
            value._data = std::make_unique<JsonAnyValue::Data>();
        return value._data->Value;
    }
};

namespace {

Document ToDocument(const JsonScalar& value)
{
    switch (value.Kind) {
    case JsonScalarKind::Null: return nullptr;
    case JsonScalarKind::Bool: return value.Bool;
    case JsonScalarKind::Integer: return value.Integer;
    case JsonScalarKind::Unsigned: return value.Unsigned;
    case JsonScalarKind::Float: return value.Float;
    // Text must be set for a String scalar; the document takes its own copy.
    case JsonScalarKind::String: return *value.Text;
    }
    return nullptr;
}

// Builds one container of an any-value; nested containers get a frame of their own.
class JsonAnyFrame final : public JsonFrame
{
public:
    explicit JsonAnyFrame(Document& target) noexcept
        : _target(target)
    {
    }

    // Kept until the member's value arrives and Next looks it up.
    void OnKey(JsonReaderCore& /*reader*/, std::string& key) override { _key.assign(key); }

    void OnScalar(JsonReaderCore& /*reader*/, const JsonScalar& value) override { Next() = ToDocument(value); }

    void OnStart(JsonReaderCore& reader, JsonContainer kind) override
    {
        // The parent stores its children in a vector, so adding another may move this one. The
        // pushed frame must therefore be finished before this frame takes its next value.
        Document& child = Next();
        child = kind == JsonContainer::Object ? Document::object() : Document::array();
        reader.Push<JsonAnyFrame>(child);
    }

private:
    Document& Next()
    {
        // A repeated key finds its existing member: {"a":1,"b":2,"a":3} ends with a as 3, still
        // ahead of b. In an array, a null is appended as a place for the caller to overwrite.
        if (_target.is_object())
            return _target[_key];
        _target.push_back(nullptr);
        return _target.back();
    }

    Document& _target;
    std::string _key;
};

} // namespace

void JsonValue<JsonAnyValue>::Scalar(JsonReaderCore& /*reader*/, JsonAnyValue& slot, const JsonScalar& value)
{
    // Drops whatever the slot held, so a parsed null has the same empty pointer as a
    // default-constructed value.
    if (value.Kind == JsonScalarKind::Null)
        slot = nullptr;
    else
        JsonAnyValueAccess::Of(slot) = ToDocument(value);
}

void JsonValue<JsonAnyValue>::Start(JsonReaderCore& reader, JsonAnyValue& slot, JsonContainer kind)
{
    // The frame keeps a reference into the slot's Data, so the slot must not be reassigned or
    // destroyed until the container is complete.
    Document& document = JsonAnyValueAccess::Of(slot);
    document = kind == JsonContainer::Object ? Document::object() : Document::array();
    reader.Push<JsonAnyFrame>(document);
}

} // namespace Corvanel::Platform::JsonDetail
