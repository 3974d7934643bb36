// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace Corvanel::Platform {

// A child element read into a data member: XmlElementField<&Type::Member>("name"), or with a
// namespace of its own: XmlElementField<&Type::Member>("name", "urn:..."). Without one, the
// member is in the namespace of the element that holds it. The member's type says how it is read:
//   QString              the element's text (empty element: empty text; absent: stays null)
//   std::optional<R>     a nested record; when the element occurs again, the last one wins
//   std::vector<R>       every occurrence, in document order (no wrapper element)
//   std::vector<QString> the text of every occurrence
template <auto Field>
struct XmlElementMember
{
    std::string_view Name;
    std::string_view Namespace;
};

template <auto Field>
constexpr XmlElementMember<Field> XmlElementField(std::string_view name, std::string_view ns = {})
{
    return {name, ns};
}

// An attribute without a namespace read into a QString member (absent: stays null):
// XmlAttributeField<&Type::Member>("href").
template <auto Field>
struct XmlAttributeMember
{
    std::string_view Name;
};

template <auto Field>
constexpr XmlAttributeMember<Field> XmlAttributeField(std::string_view name)
{
    return {name};
}

// The element a document's root must be: a record read as a whole document declares
//   static constexpr XmlRootName XmlRoot{"feed", "http://www.w3.org/2005/Atom"};
struct XmlRootName
{
    std::string_view Name;
    std::string_view Namespace;
};

// A record lists its members once:  static constexpr auto XmlMembers() { return std::tuple{...}; }
// Elements and attributes it does not name are skipped.
template <class T>
concept XmlRecord = requires { T::XmlMembers(); };

} // namespace Corvanel::Platform
