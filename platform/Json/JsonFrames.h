// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMemberTable.h"
#include "platform/Json/JsonObjectFrame.h"
#include "platform/Json/JsonReaderCore.h"

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Corvanel::Platform::JsonDetail {

template <class T>
struct JsonValue;

template <class TMemberPointer>
struct SetterTraits;

template <class TOwner>
const JsonMemberTable& JsonMemberTableOf();

template <class TOwner>
const JsonMemberTable& JsonParameterTableOf();

template <class TOwner>
struct JsonParameterSlots;

// Stores a finished one-step object into wherever it belongs.
template <class T, class TSlot>
struct JsonCreatedStore;

// Collects an object's values first and creates the object at the closing brace.
template <class T, class TSlot>
class JsonCreatorFrame final : public JsonObjectFrame
{
public:
    explicit JsonCreatorFrame(TSlot& slot)
        : JsonObjectFrame(&_values, JsonParameterTableOf<T>())
        , _slot(slot)
    {
    }

    void OnEnd(JsonReaderCore& /*reader*/) override
    {
        JsonCreatedStore<T, TSlot>::Store(_slot, std::move(_values));
    }

private:
    typename JsonParameterSlots<T>::Type _values{};
    TSlot& _slot;
};

template <class TElement>
class JsonArrayFrame final : public JsonFrame
{
public:
    explicit JsonArrayFrame(std::vector<TElement>& items) noexcept
        : _items(items)
    {
    }

    void OnScalar(JsonReaderCore& reader, const JsonScalar& value) override
    {
        if constexpr (requires { JsonValue<TElement>::ScalarInto(reader, _items, value); })
            JsonValue<TElement>::ScalarInto(reader, _items, value);
        else
            JsonValue<TElement>::Scalar(reader, _items.emplace_back(), value);
    }

    void OnStart(JsonReaderCore& reader, JsonContainer kind) override
    {
        if constexpr (requires { JsonValue<TElement>::StartInto(reader, _items, kind); })
            JsonValue<TElement>::StartInto(reader, _items, kind);
        else
            JsonValue<TElement>::Start(reader, _items.emplace_back(), kind);
    }

private:
    std::vector<TElement>& _items;
};

// Holds a container value until it is complete, then hands it to a setter, so that setters
// run in document order like plain assignments.
template <class TOwner, class TValue, auto Setter>
class JsonSetterFrame final : public JsonFrame
{
public:
    explicit JsonSetterFrame(TOwner& owner) noexcept
        : _owner(owner)
    {
    }

    TValue Value{};

    void OnScalar(JsonReaderCore& reader, const JsonScalar& /*value*/) override
    {
        reader.Fail("unexpected value");
    }
    void OnStart(JsonReaderCore& reader, JsonContainer /*kind*/) override
    {
        reader.Fail("unexpected value");
    }
    bool OnChildEnd(JsonReaderCore& /*reader*/) override
    {
        // Applied to the setter's own class, as in JsonSetterOps (g++ 12 -Wstrict-aliasing).
        auto& target = static_cast<typename SetterTraits<decltype(Setter)>::Class&>(_owner);
        (target.*Setter)(std::move(Value));
        return true;
    }

private:
    TOwner& _owner;
};

// The document's one top-level value; JSON null leaves Result empty.
template <class T>
class JsonRootFrame final : public JsonFrame
{
public:
    std::optional<T> Result;

    void OnScalar(JsonReaderCore& reader, const JsonScalar& value) override
    {
        JsonValue<std::optional<T>>::Scalar(reader, Result, value);
    }
    void OnStart(JsonReaderCore& reader, JsonContainer kind) override
    {
        JsonValue<std::optional<T>>::Start(reader, Result, kind);
    }
};

} // namespace Corvanel::Platform::JsonDetail
