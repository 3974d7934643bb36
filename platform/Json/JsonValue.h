// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonFrames.h"
#include "platform/Json/JsonMembers.h"
#include "platform/Json/JsonReaderCore.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The value kinds a contract member may have. Every kind offers
//   Scalar(reader, slot, value): a null, bool, number or string arrives for the slot;
//   Start(reader, slot, kind):   an object or array opens for the slot (pushes its frame).
// Wrong JSON kinds fail the read with the path of the value.
namespace Corvanel::Platform::JsonDetail {

QString TextFromUtf8(const std::string& text);

// Kinds that never take a container.
struct JsonScalarOnly
{
    [[noreturn]] static void FailStart(JsonReaderCore& reader, const char* expected, JsonContainer kind)
    {
        reader.FailKind(expected, kind);
    }
};

template <>
struct JsonValue<double>
{
    static void Scalar(JsonReaderCore& reader, double& slot, const JsonScalar& value)
    {
        switch (value.Kind) {
        case JsonScalarKind::Float: slot = value.Float; return;
        case JsonScalarKind::Integer: slot = static_cast<double>(value.Integer); return;
        case JsonScalarKind::Unsigned: slot = static_cast<double>(value.Unsigned); return;
        default: reader.FailKind("a number", value.Kind);
        }
    }
    static void Start(JsonReaderCore& reader, double&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "a number", kind);
    }
};

// Integers take integral JSON numbers only: a fraction or an exponent ("12.0", "1e2") fails,
// as does a value outside the member's range.
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonValue<T>
{
    static void Scalar(JsonReaderCore& reader, T& slot, const JsonScalar& value)
    {
        using Limits = std::numeric_limits<T>;
        switch (value.Kind) {
        case JsonScalarKind::Integer:
            if (std::cmp_less(value.Integer, Limits::min()) || std::cmp_greater(value.Integer, Limits::max()))
                reader.Fail(RangeText());
            slot = static_cast<T>(value.Integer);
            return;
        case JsonScalarKind::Unsigned:
            if (std::cmp_greater(value.Unsigned, Limits::max()))
                reader.Fail(RangeText());
            slot = static_cast<T>(value.Unsigned);
            return;
        case JsonScalarKind::Float:
            reader.Fail("expected an integer, found a number with a fraction or an exponent");
        default: reader.FailKind("an integer", value.Kind);
        }
    }
    static void Start(JsonReaderCore& reader, T&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "an integer", kind);
    }

private:
    static std::string RangeText()
    {
        return "integer outside the " + std::to_string(sizeof(T) * 8) + "-bit range";
    }
};

template <>
struct JsonValue<bool>
{
    static void Scalar(JsonReaderCore& reader, bool& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::Bool)
            reader.FailKind("true/false", value.Kind);
        slot = value.Bool;
    }
    static void Start(JsonReaderCore& reader, bool&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "true/false", kind);
    }
};

// A text; JSON null gives a null QString, "" an empty but non-null one.
template <>
struct JsonValue<QString>
{
    static void Scalar(JsonReaderCore& reader, QString& slot, const JsonScalar& value)
    {
        if (value.Kind == JsonScalarKind::Null)
            slot = QString();
        else if (value.Kind == JsonScalarKind::String)
            slot = TextFromUtf8(*value.Text);
        else
            reader.FailKind("a string", value.Kind);
    }
    static void Start(JsonReaderCore& reader, QString&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "a string", kind);
    }
};

// A UTF-8 text that cannot be null; use std::optional<std::string> or QString where null is
// allowed.
template <>
struct JsonValue<std::string>
{
    static void Scalar(JsonReaderCore& reader, std::string& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::String)
            reader.FailKind("a string", value.Kind);
        slot = std::move(*value.Text);
    }
    static void Start(JsonReaderCore& reader, std::string&, JsonContainer kind)
    {
        JsonScalarOnly::FailStart(reader, "a string", kind);
    }
};

// Filled types: created empty, then member by member through their table. A plain (not
// optional, not pointer) nested object rejects null.
template <class T>
    requires JsonFilledType<T>
struct JsonValue<T>
{
    static void Scalar(JsonReaderCore& reader, T&, const JsonScalar& value)
    {
        reader.FailKind("an object", value.Kind);
    }
    static void Start(JsonReaderCore& reader, T& slot, JsonContainer kind)
    {
        if (kind != JsonContainer::Object)
            reader.FailKind("an object", kind);
        slot = T{}; // a repeated key replaces the whole object
        reader.Push<JsonObjectFrame>(&slot, JsonMemberTableOf<T>());
    }
    static void ScalarInto(JsonReaderCore& reader, std::vector<T>&, const JsonScalar& value)
    {
        reader.FailKind("an object", value.Kind);
    }
    template <class TSlot>
    static void StartInto(JsonReaderCore& reader, TSlot& slot, JsonContainer kind)
    {
        if (kind != JsonContainer::Object)
            reader.FailKind("an object", kind);
        reader.Push<JsonObjectFrame>(&JsonCreatedStore<T, TSlot>::Prepare(slot), JsonMemberTableOf<T>());
    }
};

// One-step types: their values are collected per parameter (all starting empty) and the
// object is created when its closing brace is read.
template <class T>
    requires JsonCreatedType<T>
struct JsonValue<T>
{
    static void Scalar(JsonReaderCore& reader, T&, const JsonScalar& value)
    {
        reader.FailKind("an object", value.Kind);
    }
    static void Start(JsonReaderCore& reader, T& slot, JsonContainer kind)
    {
        StartInto(reader, slot, kind);
    }
    static void ScalarInto(JsonReaderCore& reader, std::vector<T>&, const JsonScalar& value)
    {
        reader.FailKind("an object", value.Kind);
    }
    template <class TSlot>
    static void StartInto(JsonReaderCore& reader, TSlot& slot, JsonContainer kind)
    {
        if (kind != JsonContainer::Object)
            reader.FailKind("an object", kind);
        reader.Push<JsonCreatorFrame<T, TSlot>>(slot);
    }
};

template <class T>
concept JsonObjectType = JsonFilledType<T> || JsonCreatedType<T>;

template <class T>
struct JsonCreatedStore<T, T>
{
    static T& Prepare(T& slot)
    {
        slot = T{};
        return slot;
    }
    template <class TValues>
    static void Store(T& slot, TValues&& values)
    {
        std::apply([&slot](auto&&... v) { slot = T(std::move(v)...); }, std::forward<TValues>(values));
    }
};

template <class T>
struct JsonCreatedStore<T, std::optional<T>>
{
    static T& Prepare(std::optional<T>& slot) { return slot.emplace(); }
    template <class TValues>
    static void Store(std::optional<T>& slot, TValues&& values)
    {
        std::apply([&slot](auto&&... v) { slot.emplace(std::move(v)...); }, std::forward<TValues>(values));
    }
};

template <class T>
struct JsonCreatedStore<T, std::shared_ptr<T>>
{
    static T& Prepare(std::shared_ptr<T>& slot)
    {
        slot = std::make_shared<T>();
        return *slot;
    }
    template <class TValues>
    static void Store(std::shared_ptr<T>& slot, TValues&& values)
    {
        std::apply([&slot](auto&&... v) { slot = std::make_shared<T>(std::move(v)...); },
                   std::forward<TValues>(values));
    }
};

template <class T>
struct JsonCreatedStore<T, std::unique_ptr<T>>
{
    static T& Prepare(std::unique_ptr<T>& slot)
    {
        slot = std::make_unique<T>();
        return *slot;
    }
    template <class TValues>
    static void Store(std::unique_ptr<T>& slot, TValues&& values)
    {
        std::apply([&slot](auto&&... v) { slot = std::make_unique<T>(std::move(v)...); },
                   std::forward<TValues>(values));
    }
};

template <class T>
struct JsonCreatedStore<T, std::vector<T>>
{
    static T& Prepare(std::vector<T>& items) { return items.emplace_back(); }
    template <class TValues>
    static void Store(std::vector<T>& items, TValues&& values)
    {
        std::apply([&items](auto&&... v) { items.emplace_back(std::move(v)...); },
                   std::forward<TValues>(values));
    }
};

// JSON null empties the optional; anything else is read as T.
template <class T>
struct JsonValue<std::optional<T>>
{
    static void Scalar(JsonReaderCore& reader, std::optional<T>& slot, const JsonScalar& value)
    {
        if (value.Kind == JsonScalarKind::Null) {
            slot.reset();
            return;
        }
        if constexpr (JsonObjectType<T>)
            reader.FailKind("an object", value.Kind);
        else
            JsonValue<T>::Scalar(reader, slot.emplace(), value);
    }
    static void Start(JsonReaderCore& reader, std::optional<T>& slot, JsonContainer kind)
    {
        if constexpr (JsonObjectType<T>)
            JsonValue<T>::StartInto(reader, slot, kind);
        else
            JsonValue<T>::Start(reader, slot.emplace(), kind);
    }
};

template <class T>
    requires JsonObjectType<T>
struct JsonValue<std::shared_ptr<T>>
{
    static void Scalar(JsonReaderCore& reader, std::shared_ptr<T>& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::Null)
            reader.FailKind("an object", value.Kind);
        slot.reset();
    }
    static void Start(JsonReaderCore& reader, std::shared_ptr<T>& slot, JsonContainer kind)
    {
        JsonValue<T>::StartInto(reader, slot, kind);
    }
};

template <class T>
    requires JsonObjectType<T>
struct JsonValue<std::unique_ptr<T>>
{
    static void Scalar(JsonReaderCore& reader, std::unique_ptr<T>& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::Null)
            reader.FailKind("an object", value.Kind);
        slot.reset();
    }
    static void Start(JsonReaderCore& reader, std::unique_ptr<T>& slot, JsonContainer kind)
    {
        JsonValue<T>::StartInto(reader, slot, kind);
    }
};

// A JSON array, read entry by entry into a new sequence. JSON null gives an empty sequence;
// use std::optional<std::vector<T>> where null must stay distinct from [].
template <class T>
struct JsonValue<std::vector<T>>
{
    static void Scalar(JsonReaderCore& reader, std::vector<T>& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::Null)
            reader.FailKind("an array", value.Kind);
        slot.clear();
    }
    static void Start(JsonReaderCore& reader, std::vector<T>& slot, JsonContainer kind)
    {
        if (kind != JsonContainer::Array)
            reader.FailKind("an array", kind);
        slot.clear();
        reader.Push<JsonArrayFrame<T>>(slot);
    }
};

// Reads the members of one object into a dictionary: every key is kept, in document order.
template <class V>
class JsonDictionaryFrame final : public JsonFrame
{
public:
    explicit JsonDictionaryFrame(JsonDictionary<V>& dictionary) noexcept
        : _dictionary(dictionary)
    {
    }

    void OnKey(JsonReaderCore& /*reader*/, std::string& key) override { _key = TextFromUtf8(key); }
    void OnScalar(JsonReaderCore& reader, const JsonScalar& value) override
    {
        JsonValue<V>::Scalar(reader, _dictionary[_key], value);
    }
    void OnStart(JsonReaderCore& reader, JsonContainer kind) override
    {
        JsonValue<V>::Start(reader, _dictionary[_key], kind);
    }

private:
    JsonDictionary<V>& _dictionary;
    QString _key;
};

// JSON null gives an empty dictionary; use std::optional<JsonDictionary<V>> to keep null apart.
template <class V>
struct JsonValue<JsonDictionary<V>>
{
    static void Scalar(JsonReaderCore& reader, JsonDictionary<V>& slot, const JsonScalar& value)
    {
        if (value.Kind != JsonScalarKind::Null)
            reader.FailKind("an object", value.Kind);
        slot.Clear();
    }
    static void Start(JsonReaderCore& reader, JsonDictionary<V>& slot, JsonContainer kind)
    {
        if (kind != JsonContainer::Object)
            reader.FailKind("an object", kind);
        slot.Clear();
        reader.Push<JsonDictionaryFrame<V>>(slot);
    }
};

} // namespace Corvanel::Platform::JsonDetail
