// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Xml/XmlElement.h"

#include <QByteArrayView>

namespace Corvanel::Platform {

// Reads a whole XML document into its root element. The encoding comes from a byte-order mark
// or the XML declaration (UTF-8 without either).
//
// The reader never touches anything outside the bytes it is given: a document type declaration
// is refused (so no entity can be declared, internal or external), and the only references are
// the five built-in entities and character references; any other reference is an error.
// Namespace prefixes must be declared; nesting deeper than MaxDepth elements is refused.
// Every failure throws XmlContractError.
class XmlDocument
{
public:
    static constexpr int MaxDepth = 64;

    static XmlElement Parse(QByteArrayView bytes);
};

} // namespace Corvanel::Platform
