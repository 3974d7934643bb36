// SPDX-License-Identifier: MIT
#include "app/Helpers/SecurityHelper.h"

#include <QByteArray>

#include <stdexcept>

namespace Corvanel::Weather::Helpers {

// Converts text to Base64 and back by way of its UTF-8 bytes. Null and empty differ here: a null
// text throws, an empty one encodes to an empty text.
QString SecurityHelper::Base64Encode(const QString &plainText) {
    if (plainText.isNull())
        throw std::invalid_argument("plainText must not be null");
    return QString::fromLatin1(plainText.toUtf8().toBase64(QByteArray::Base64Encoding));
}

QString SecurityHelper::Base64Decode(const QString &base64EncodedData) {
    if (base64EncodedData.isNull())
        throw std::invalid_argument("base64EncodedData must not be null");
    // Characters outside Latin-1 become '?', which the strict decoder rejects.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64EncodedData.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::invalid_argument("The input is not a valid Base64 text.");
    // Bytes that are valid Base64 but not valid UTF-8 do not throw; fromUtf8 puts replacement
    // characters in their place.
    return QString::fromUtf8(*decoded);
}

} // namespace Corvanel::Weather::Helpers
