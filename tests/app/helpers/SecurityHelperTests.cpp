// SPDX-License-Identifier: MIT
#include "app/Helpers/SecurityHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Corvanel::Weather::Helpers::SecurityHelper;

namespace {

// Checks that SecurityHelper converts text to Base64 of its UTF-8 bytes and back, and throws on
// input it cannot convert.
TEST(SecurityHelper, Base64OfUtf8TextBothWays) {
    const struct {
        QString Plain;
        QString Encoded;
    } cases[] = {
        {QStringLiteral("39.4301,-77.80416"), QStringLiteral("MzkuNDMwMSwtNzcuODA0MTY=")},
        {QStringLiteral(""), QStringLiteral("")},
        {QString::fromUtf8("Z\u00FCrich"), QStringLiteral("WsO8cmljaA==")},
    };
    // Each pair runs both ways. Empty text is valid and stays empty; the ü takes two bytes in
    // UTF-8, so "Zürich" is seven bytes and encodes to twelve characters.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Plain.toStdString());
        EXPECT_EQ(SecurityHelper::Base64Encode(c.Plain), c.Encoded);
        EXPECT_EQ(SecurityHelper::Base64Decode(c.Encoded), c.Plain);
    }
}

TEST(SecurityHelper, NullOrMalformedInputIsRefused) {
    // A default QString is null, which is refused, unlike the empty text above.
    EXPECT_THROW(SecurityHelper::Base64Encode(QString()), std::invalid_argument);
    EXPECT_THROW(SecurityHelper::Base64Decode(QString()), std::invalid_argument);
    EXPECT_THROW(SecurityHelper::Base64Decode(QStringLiteral("not base64!")), std::invalid_argument);
    EXPECT_THROW(SecurityHelper::Base64Decode(QString::fromUtf8("\u00E9A==")), std::invalid_argument);
}

} // namespace
