// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/UrlArgument.h"

#include <QString>

#include <vector>

namespace Corvanel::Platform {

// A request address with numbered placeholders "{0}", "{1}", ... filled in at run time.
class UrlTemplate
{
public:
    // Throws std::invalid_argument when a placeholder has no value; the text names neither the
    // address nor a value, since addresses can carry keys.
    static QString Fill(const QString& pattern, const std::vector<UrlArgument>& values);

    // Every byte of the UTF-8 form outside RFC 3986's unreserved set (letters, digits, "-",
    // ".", "_", "~") becomes "%XX" with upper-case hex digits, so a value can neither add
    // query keys nor path steps.
    static QString EncodeQueryValue(const QString& text);
    // The same with "." encoded as well ("%2E"), so a value can never be a dot step of a path.
    static QString EncodePathSegment(const QString& text);
};

} // namespace Corvanel::Platform
