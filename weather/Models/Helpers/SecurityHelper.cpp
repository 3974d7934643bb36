// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/SecurityHelper.h"

#include <QByteArray>

#include <stdexcept>

namespace Corvanel::Weather::Models::Helpers {

QString SecurityHelper::Base64Encode(const QString &plainText)
{
    if (plainText.isNull())
        throw std::invalid_argument("plainText must not be null");
    return QString::fromLatin1(plainText.toUtf8().toBase64(QByteArray::Base64Encoding));
}

QString SecurityHelper::Base64Decode(const QString &base64EncodedData)
{
    if (base64EncodedData.isNull())
        throw std::invalid_argument("base64EncodedData must not be null");
    const auto result = QByteArray::fromBase64Encoding(
        base64EncodedData.toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Latin-1 conversion would turn other characters into '?', which the strict decoder then
    // rejects, so no non-Base64 input slips through.
    if (!result)
        throw std::invalid_argument("The input is not a valid Base64 text.");
    return QString::fromUtf8(*result);
}

} // namespace Corvanel::Weather::Models::Helpers
