// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace Corvanel::Platform {

// An attribute with its name resolved: an unprefixed attribute has no namespace (the default
// namespace never applies to attributes).
struct XmlAttribute
{
    QString LocalName;
    QString NamespaceUri;
    QString Value;
};

// One element of a read document, its name resolved through the namespace declarations in
// scope. Text is the element's own character data (text and CDATA sections, entities decoded);
// text inside child elements belongs to those children. It is empty, never null, when the
// element holds none.
struct XmlElement
{
    QString LocalName;
    QString NamespaceUri;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;
    QString Text;
};

} // namespace Corvanel::Platform
