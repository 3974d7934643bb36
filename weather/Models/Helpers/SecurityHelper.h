// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Helpers {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of UTF-8 text; used for
// the location key.
class SecurityHelper
{
public:
    // Throws std::invalid_argument for a null text.
    static QString Base64Encode(const QString &plainText);
    // Throws std::invalid_argument for text that is not standard Base64.
    static QString Base64Decode(const QString &base64EncodedData);

    SecurityHelper() = delete;
};

} // namespace Corvanel::Weather::Models::Helpers
