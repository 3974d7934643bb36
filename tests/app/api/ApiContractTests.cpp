// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiJsonSerializerContext.h"
#include "app/Services/Api/ApiQueryString.h"
#include "app/Services/Api/ApiRequestGuard.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Services::Api;

namespace {

// Pins the text-level contracts of the local API without starting a server: the exact JSON of its
// answers, the UTC time format, query string decoding and the Host check. Expected values are
// whole strings, so a changed member order, added whitespace or a different escape fails. A null
// QString is written as null, quotes are escaped and "ü" stays as it is.
TEST(ApiJsonSerializerContext, WritesMembersInOrderCompactWithNullTexts) {
    EXPECT_EQ(ApiJsonSerializerContext::Serialize(ApiResponseModels::LocationNotFoundResponse(QString(), "Zürich \"x\"")),
              R"({"Error":null,"Query":"Zürich \"x\""})");
    EXPECT_EQ(ApiJsonSerializerContext::Serialize(ApiResponseModels::SuccessResponse(false, "m")),
              R"({"Success":false,"Message":"m"})");
    EXPECT_EQ(ApiJsonSerializerContext::Serialize(ApiResponseModels::ErrorResponse("e")), R"({"Error":"e"})");
}

// Trailing zeros of the fraction go but leading ones stay: 100 ms gives ".1", 7 ms gives ".007",
// and 0 ms drops the point as well. A time with an offset is converted first, so 16:00 at 7200
// seconds east becomes 14:00Z.
TEST(ApiJsonSerializerContext, TimesAreUtcWithATrimmedFraction) {
    const QDate day(2024, 3, 4);
    EXPECT_EQ(ApiJsonSerializerContext::FormatUtc(QDateTime(day, QTime(14, 0, 5), Qt::UTC)), "2024-03-04T14:00:05Z");
    EXPECT_EQ(ApiJsonSerializerContext::FormatUtc(QDateTime(day, QTime(14, 0, 5, 100), Qt::UTC)), "2024-03-04T14:00:05.1Z");
    EXPECT_EQ(ApiJsonSerializerContext::FormatUtc(QDateTime(day, QTime(14, 0, 5, 7), Qt::UTC)), "2024-03-04T14:00:05.007Z");
    EXPECT_EQ(ApiJsonSerializerContext::FormatUtc(QDateTime(day, QTime(16, 0), Qt::OffsetFromUTC, 7200)),
              "2024-03-04T14:00:00Z");
}

TEST(ApiResponseModels, CompareByValue) {
    EXPECT_EQ(ApiResponseModels::SuccessResponse(true, "a"), ApiResponseModels::SuccessResponse(true, "a"));
    EXPECT_NE(ApiResponseModels::LocationNotFoundResponse("e", "a"), ApiResponseModels::LocationNotFoundResponse("e", "b"));
}

TEST(ApiQueryString, DecodesAndJoins) {
    // "Query" and "query" count as one name and their values are joined with a comma in order of
    // appearance.
    const ApiQueryString parameters("/api/location?Query=a%2Cb+c&query=%E2%82%AC&x&country=&bad=%zz%4#frag=1");
    EXPECT_EQ(parameters.Value("query"), QStringLiteral("a,b c,€"));
    EXPECT_EQ(parameters.Value("x"), QStringLiteral(""));
    EXPECT_EQ(parameters.Value("country"), QStringLiteral(""));
    // Needed beside the comparison above, since == would also accept a null string: a present but
    // empty parameter must differ from an absent one.
    EXPECT_FALSE(parameters.Value("country")->isNull());
    EXPECT_EQ(parameters.Value("bad"), QStringLiteral("%zz%4"));
    EXPECT_FALSE(parameters.Value("frag"));
    EXPECT_FALSE(ApiQueryString("/api/location").Value("query"));
    // Bytes that are not UTF-8 become replacement characters, never lost input.
    EXPECT_EQ(ApiQueryString("/?q=%FF").Value("q"), QString(QChar::ReplacementCharacter));
}

TEST(ApiRequestGuard, LoopbackHostsNeedTheServicePort) {
    // The port must match as text, not as a number: "037001" and "+3700" are refused.
    const std::vector<std::pair<std::string, bool>> cases{
        {"127.0.0.1:37001", true}, {"localhost:37001", true}, {"[::1]:37001", true}, {"LocalHost:37001", true},
        {"127.0.0.1", false},      {"127.0.0.1:37002", false}, {"127.0.0.1:037001", false}, {"127.0.0.1:+3700", false},
        {"::1:37001", false},      {"localhost.:37001", false}, {"127.0.0.2:37001", false}, {"", false},
        {"evil.example:37001", false}, {"localhost:37001 ", false},
    };
    for (const auto &[host, allowed] : cases)
        EXPECT_EQ(ApiRequestGuard::IsLoopbackHost(host, 37001), allowed) << host;
}

} // namespace
