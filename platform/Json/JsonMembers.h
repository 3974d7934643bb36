// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrames.h"
#include "platform/Json/JsonMemberTable.h"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvanel::Platform {

// A member read straight into a data member: JsonField<&Type::Member>("json_name").
template <auto Field>
struct JsonFieldMember
{
    // A view, not a copy: the table built from it keeps the same view, so the text must outlive
    // the table, as a string literal does.
    std::string_view Name;
};

// The member pointer is part of the returned type, which lets AppendEntry pick the matching
// operations at compile time; only the name is carried as data.
template <auto Field>
constexpr JsonFieldMember<Field> JsonField(std::string_view name)
{
    return {name};
}

// A member assigned through a setter, called when its key is met in document order (the whole
// value read first): JsonSetter<&Type::SetMember>("json_name").
template <auto Setter>
struct JsonSetterMember
{
    std::string_view Name;
};

template <auto Setter>
constexpr JsonSetterMember<Setter> JsonSetter(std::string_view name)
{
    return {name};
}

// One constructor argument of a type that is created in one step: JsonParameter<QString>("time").
template <class T>
struct JsonParameterMember
{
    using Type = T;
    std::string_view Name;
};

template <class T>
constexpr JsonParameterMember<T> JsonParameter(std::string_view name)
{
    return {name};
}

// Customisation point for types that cannot carry the static functions themselves: specialise
// with `static constexpr auto Members()` or `static constexpr auto Parameters()`.
template <class T>
struct JsonContract;

template <class T>
concept JsonFilledType = requires { T::JsonMembers(); } || requires { JsonContract<T>::Members(); };

template <class T>
concept JsonCreatedType = requires { T::JsonParameters(); } || requires { JsonContract<T>::Parameters(); };

} // namespace Corvanel::Platform

namespace Corvanel::Platform::JsonDetail {

// A JsonContract specialisation takes precedence over the type's own function when both exist.
template <class T>
constexpr auto MembersOf()
{
    if constexpr (requires { JsonContract<T>::Members(); })
        return JsonContract<T>::Members();
    else
        return T::JsonMembers();
}

template <class T>
constexpr auto ParametersOf()
{
    if constexpr (requires { JsonContract<T>::Parameters(); })
        return JsonContract<T>::Parameters();
    else
        return T::JsonParameters();
}

template <class M>
struct MemberPointerTraits;

template <class C, class T>
struct MemberPointerTraits<T C::*>
{
    using Value = T;
};

// Left undefined for other setter shapes, so a setter that returns a value or takes two arguments
// fails to compile.
template <class M>
struct SetterTraits;

// Const and reference are stripped because the value is read into storage of its own first: a
// setter taking const QString& gives QString.
template <class C, class A>
struct SetterTraits<void (C::*)(A)>
{
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};

// In C++17 and later noexcept is part of a function's type, so such setters do not match the
// specialisation above.
template <class C, class A>
struct SetterTraits<void (C::*)(A) noexcept>
{
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};

// Restores the type behind the table's void pointer. The object must be passed as a TOwner
// address, even when Field belongs to a base class, since a cast from void* cannot adjust the
// address.
template <class TOwner, auto Field>
struct JsonFieldOps
{
    using Value = typename MemberPointerTraits<decltype(Field)>::Value;

    static void Scalar(JsonReaderCore& reader, void* object, const JsonScalar& value)
    {
        JsonValue<Value>::Scalar(reader, static_cast<TOwner*>(object)->*Field, value);
    }
    static void Start(JsonReaderCore& reader, void* object, JsonContainer kind)
    {
        JsonValue<Value>::Start(reader, static_cast<TOwner*>(object)->*Field, kind);
    }
    static constexpr JsonMemberOps Ops{&Scalar, &Start};
};

template <class TOwner, auto Setter>
struct JsonSetterOps
{
    using Value = typename SetterTraits<decltype(Setter)>::Value;

    static void Scalar(JsonReaderCore& reader, void* object, const JsonScalar& value)
    {
        // Starts from a fresh value on each call; if reading it throws, the setter is not called.
        Value read{};
        JsonValue<Value>::Scalar(reader, read, value);
        // Apply the setter to its own class: g++ 12 misreads a base-class member pointer
        // applied to the derived type as type punning (-Wstrict-aliasing).
        using Class = typename SetterTraits<decltype(Setter)>::Class;
        (static_cast<Class*>(static_cast<TOwner*>(object))->*Setter)(std::move(read));
    }
    static void Start(JsonReaderCore& reader, void* object, JsonContainer kind)
    {
        // Pushed before the value's own frame so that it lies beneath it and is told when the
        // container is complete. The reference to Value stays valid while deeper frames are
        // pushed, because the stack does not move frames.
        auto& frame = reader.Push<JsonSetterFrame<TOwner, Value, Setter>>(*static_cast<TOwner*>(object));
        JsonValue<Value>::Start(reader, frame.Value, kind);
    }
    static constexpr JsonMemberOps Ops{&Scalar, &Start};
};

// Here the void pointer is the tuple of collected values, not the object, which is only created at
// the closing brace.
template <class TSlots, std::size_t Index>
struct JsonParameterOps
{
    using Value = std::tuple_element_t<Index, TSlots>;

    static void Scalar(JsonReaderCore& reader, void* values, const JsonScalar& value)
    {
        JsonValue<Value>::Scalar(reader, std::get<Index>(*static_cast<TSlots*>(values)), value);
    }
    static void Start(JsonReaderCore& reader, void* values, JsonContainer kind)
    {
        JsonValue<Value>::Start(reader, std::get<Index>(*static_cast<TSlots*>(values)), kind);
    }
    static constexpr JsonMemberOps Ops{&Scalar, &Start};
};

template <class T>
struct IsTuple : std::false_type
{
};

template <class... T>
struct IsTuple<std::tuple<T...>> : std::true_type
{
};

template <class TOwner, auto Field>
void AppendEntry(std::vector<JsonMemberEntry>& entries, const JsonFieldMember<Field>& member)
{
    entries.push_back({member.Name, &JsonFieldOps<TOwner, Field>::Ops});
}

template <class TOwner, auto Setter>
void AppendEntry(std::vector<JsonMemberEntry>& entries, const JsonSetterMember<Setter>& member)
{
    entries.push_back({member.Name, &JsonSetterOps<TOwner, Setter>::Ops});
}

// Member lists may nest (a base type's list inside a derived type's); they are flattened.
template <class TOwner, class TTuple>
    requires IsTuple<TTuple>::value
void AppendEntry(std::vector<JsonMemberEntry>& entries, const TTuple& members)
{
    // The comma fold runs left to right, so entries keep their declared order. TOwner stays the
    // derived type for a nested base list too, matching the pointer the operations will receive.
    std::apply([&entries](const auto&... member) { (AppendEntry<TOwner>(entries, member), ...); },
               members);
}

template <class TOwner>
const JsonMemberTable& JsonMemberTableOf()
{
    // Built on first use; C++ guarantees one initialisation even when readings race.
    static const JsonMemberTable table = [] {
        std::vector<JsonMemberEntry> entries;
        AppendEntry<TOwner>(entries, MembersOf<TOwner>());
        // A name used in both a base list and the derived one makes this constructor throw; the
        // static then stays uninitialised and the next call tries again.
        return JsonMemberTable(std::move(entries));
    }();
    return table;
}

// Maps the parameter list to a tuple of plain values: parameters of type QString and int, in that
// order, give a tuple of QString and int.
template <class TOwner>
struct JsonParameterSlots
{
    using List = decltype(ParametersOf<TOwner>());
    template <class L>
    struct SlotsOf;
    template <class... P>
    struct SlotsOf<std::tuple<P...>>
    {
        using Type = std::tuple<typename P::Type...>;
    };
    using Type = typename SlotsOf<List>::Type;
};

template <class TOwner>
const JsonMemberTable& JsonParameterTableOf()
{
    using Slots = typename JsonParameterSlots<TOwner>::Type;
    static const JsonMemberTable table = [] {
        constexpr auto parameters = ParametersOf<TOwner>();
        std::vector<JsonMemberEntry> entries;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (entries.push_back({std::get<I>(parameters).Name, &JsonParameterOps<Slots, I>::Ops}), ...);
        }(std::make_index_sequence<std::tuple_size_v<Slots>>{});
        return JsonMemberTable(std::move(entries));
    }();
    return table;
}

} // namespace Corvanel::Platform::JsonDetail
