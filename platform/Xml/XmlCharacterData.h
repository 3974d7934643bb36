// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Platform::XmlDetail {

// Decodes the references in raw character data (text or an attribute value, UTF-8): the five
// built-in entities and decimal or hexadecimal character references naming an XML character.
// Any other reference, and a '&' that starts none, throws XmlContractError: no entity can be
// declared in the documents we read, so there is nothing else it could stand for.
QString DecodeCharacterData(const char* raw);

} // namespace Corvanel::Platform::XmlDetail
