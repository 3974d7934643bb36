// SPDX-License-Identifier: MIT
#include "weather/Models/Helpers/SecurityHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Corvanel::Weather::Models::Helpers::SecurityHelper;

// Pins SecurityHelper's Base64 functions in both directions, including the input they must refuse
// by throwing.
TEST(SecurityHelper, EncodesUtf8AsStandardBase64)
{
    const struct {
        const char *plain;
        const char *encoded;
    } cases[] = {
        {"", ""},
        {"39.4301,-77.80416", "MzkuNDMwMSwtNzcuODA0MTY="},
        {"39.43010,-77.80416", "MzkuNDMwMTAsLTc3LjgwNDE2"},
        {"K\xC3\xB6ln", "S8O2bG4="},            // UTF-8, not Latin-1
        {"\xC3\xBF\xC3\xBE\xC3\xBD?>", "w7/DvsO9Pz4="}, // '/' of the standard alphabet
        {"~~~", "fn5+"},                                  // '+' of the standard alphabet
    };
    // Each row runs both ways. "39.4301,-77.80416" is 17 bytes, two over a multiple of three, so
    // it ends in one '='; one more digit makes 18 bytes and needs no padding.
    for (const auto &c : cases) {
        const QString plain = QString::fromUtf8(c.plain);
        EXPECT_EQ(SecurityHelper::Base64Encode(plain), QString::fromLatin1(c.encoded)) << c.plain;
        EXPECT_EQ(SecurityHelper::Base64Decode(QString::fromLatin1(c.encoded)), plain) << c.encoded;
    }
}

TEST(SecurityHelper, RejectsNullAndMalformedInput)
{
    EXPECT_THROW(SecurityHelper::Base64Encode(QString()), std::invalid_argument);
    // This text and the next are four characters long, so a character outside the alphabet is at
    // fault, not the length.
    EXPECT_THROW(SecurityHelper::Base64Decode(QStringLiteral("abc$")), std::invalid_argument);
    EXPECT_THROW(SecurityHelper::Base64Decode(QStringLiteral("S8\u00E9O")), std::invalid_argument);
}
