// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlContractError.h"
#include "platform/Xml/XmlDocument.h"
#include "platform/Xml/XmlElement.h"
#include "platform/Xml/XmlMembers.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvanel::Platform {

namespace XmlDetail {

// Maps a parsed XML document onto plain records described at compile time by their XmlMembers
// tuple. ReadXmlContract parses the bytes, checks the root element and calls Fill, which offers
// the element's attributes and children to every member. ReadChild picks an XmlValue reader by
// field type, and for nested records that reader calls Fill again. Elements and attributes that
// match no member are ignored, and members without a match keep their defaults, so neither is an
// error.
inline QLatin1StringView Latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
}

// Compares resolved namespaces, not prefixes, so the prefix a document chose does not matter.
inline bool Matches(const XmlElement& element, std::string_view name, std::string_view ns)
{
    return element.LocalName == Latin1(name) && element.NamespaceUri == Latin1(ns);
}

template <class T>
    requires XmlRecord<T>
void Fill(const XmlElement& element, T& record, std::string_view ns);

// Left undefined, so an element member with an unsupported field type fails to compile.
template <class T>
struct XmlValue;

template <>
struct XmlValue<QString>
{
    // A repeated element overwrites the earlier text: the last one wins.
    static void Read(const XmlElement& element, QString& slot, std::string_view) { slot = element.Text; }
};

template <class R>
    requires XmlRecord<R>
struct XmlValue<std::optional<R>>
{
    static void Read(const XmlElement& element, std::optional<R>& slot, std::string_view ns)
    {
        // emplace discards a record read from an earlier element, so repeats replace it and do not
        // merge.
        Fill(element, slot.emplace(), ns);
    }
};

template <class R>
    requires XmlRecord<R>
struct XmlValue<std::vector<R>>
{
    static void Read(const XmlElement& element, std::vector<R>& slot, std::string_view ns)
    {
        Fill(element, slot.emplace_back(), ns);
    }
};

template <>
struct XmlValue<std::vector<QString>>
{
    static void Read(const XmlElement& element, std::vector<QString>& slot, std::string_view)
    {
        // An empty element still adds an entry, so the count matches the elements.
        slot.push_back(element.Text);
    }
};

template <class T, auto Field>
void ReadChild(const XmlElement& child, T& record, const XmlElementMember<Field>& member, std::string_view ns)
{
    // A member's own namespace also becomes the default for the record below it: a member in
    // "urn:b" within "urn:a" has its children looked up in "urn:b".
    const std::string_view memberNs = member.Namespace.empty() ? ns : member.Namespace;
    if (Matches(child, member.Name, memberNs))
        XmlValue<std::remove_cvref_t<decltype(record.*Field)>>::Read(child, record.*Field, memberNs);
}

// Fill offers every member to both readers; this overload and its ReadAttribute counterpart make
// the kind that does not apply a no-op.
template <class T, auto Field>
void ReadChild(const XmlElement&, T&, const XmlAttributeMember<Field>&, std::string_view)
{
}

template <class T, auto Field>
void ReadAttribute(const XmlElement&, T&, const XmlElementMember<Field>&)
{
}

template <class T, auto Field>
void ReadAttribute(const XmlElement& element, T& record, const XmlAttributeMember<Field>& member)
{
    for (const XmlAttribute& attribute : element.Attributes) {
        // Only attributes without a namespace match, whatever namespace the record's elements
        // have.
        if (attribute.LocalName == Latin1(member.Name) && attribute.NamespaceUri.isEmpty())
            record.*Field = attribute.Value;
    }
}

template <class T>
    requires XmlRecord<T>
void Fill(const XmlElement& element, T& record, std::string_view ns)
{
    static constexpr auto members = T::XmlMembers();
    std::apply(
        [&](const auto&... member) {
            (ReadAttribute(element, record, member), ...);
            // Children form the outer loop, so repeated elements reach a field in document order.
            for (const XmlElement& child : element.Children)
                (ReadChild(child, record, member, ns), ...);
        },
        members);
}

} // namespace XmlDetail

// Reads a whole document into T, whose root element must be T::XmlRoot. Throws
// XmlContractError for a document that XmlDocument refuses or whose root is another element.
template <class T>
    requires XmlRecord<T>
T ReadXmlContract(QByteArrayView bytes)
{
    const XmlElement root = XmlDocument::Parse(bytes);
    constexpr XmlRootName expected = T::XmlRoot;
    if (!XmlDetail::Matches(root, expected.Name, expected.Namespace))
        throw XmlContractError("the root element is '" + root.LocalName.toStdString() + "' in the namespace '"
                               + root.NamespaceUri.toStdString() + "', not '" + std::string(expected.Name)
                               + "' in '" + std::string(expected.Namespace) + "'");
    T record{};
    XmlDetail::Fill(root, record, expected.Namespace);
    return record;
}

} // namespace Corvanel::Platform
