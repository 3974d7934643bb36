// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Weather::Helpers {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of UTF-8 text, as the
// location keys are formed. The keys themselves are made by the weather model's helper.
class SecurityHelper {
public:
    // Throws std::invalid_argument for a null text.
    static QString Base64Encode(const QString &plainText);
    // Throws std::invalid_argument for a null text or one that is not standard Base64.
    static QString Base64Decode(const QString &base64EncodedData);

    SecurityHelper() = delete;
};

} // namespace Corvanel::Weather::Helpers
