// SPDX-License-Identifier: MIT
// Qt first on purpose: its keyword macros (slots, signals, emit) must not break the contract headers.
#include <QObject>

#include "SampleContracts.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace ContractSamples;
using Corvanel::Platform::JsonChunkSource;
using Corvanel::Platform::JsonContractError;
using Corvanel::Platform::ReadJsonContract;

namespace {

// Builds arrays inside one another, so Nested(2) gives "[[]]". Placed under a member, the
// enclosing object counts as one level more: Nested(63) reaches the permitted depth of 64,
// Nested(64) exceeds it.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// A document that must be read, with the check of its result. The name also becomes the last part
// of the test's name, so it must be unique and consist of letters, digits and underscores.
struct AcceptedCase
{
    const char* Name;
    std::string Json;
    std::function<void(const Response&)> Check;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it the parameter
// would appear as a dump of its bytes.
void PrintTo(const AcceptedCase& value, std::ostream* out)
{
    *out << value.Name;
}


class AcceptedDocuments : public testing::TestWithParam<AcceptedCase>
{
};

TEST_P(AcceptedDocuments, ReadAsTheRulesSay)
{
    const auto& param = GetParam();
    std::optional<Response> response;
    try {
        // Caught so that a failure shows the reader's own reason and path, not just an unexpected
        // exception.
        response = ReadJsonContract<Response>(param.Json);
    } catch (const JsonContractError& error) {
        FAIL() << error.what();
    }
    // An empty optional stands for a literal null document, and the checks dereference the
    // response.
    ASSERT_TRUE(response);
    param.Check(*response);
}

// The descriptions that arise when weather_code [1] is assigned, since the setter fills
// WeatherCodeValues too. Members are applied in document order, so the later one wins: codes
// followed by explicit values leave "x", values followed by codes leave this list.
const std::vector<QString> Codes1{QStringLiteral("code 1")};

// The suite fixes what the reader tolerates: a byte order mark, names in any letter case, unknown
// members, repeated members and nulls where the target can hold them. The checks read Response
// fields, so a member that is absent must leave its field at the default, as in the depth case
// with latitude 0.
INSTANTIATE_TEST_SUITE_P(
    JsonContractReader, AcceptedDocuments,
    testing::Values(
        AcceptedCase{"Bom", "\xEF\xBB\xBF{\"latitude\": 1}", [](const Response& r) { EXPECT_EQ(r.Latitude, 1); }},
        AcceptedCase{"NamesIgnoreCase", R"({"LATITUDE": 2, "Hourly": {"TIME": ["a"]}})",
                     [](const Response& r) {
                         // Case is ignored at both levels: "LATITUDE" in the outer object and
                         // "TIME" in the nested one find their fields.
                         EXPECT_EQ(r.Latitude, 2);
                         ASSERT_TRUE(r.Hourly);
                         EXPECT_EQ(r.Hourly->Time, std::vector<QString>{QStringLiteral("a")});
                     }},
        AcceptedCase{"UnknownMembersSkippedWithWholeValue",
                     R"({"current": {"a": [1, {"latitude": 9}], "b": null}, "x": "y", "latitude": 3})",
                     [](const Response& r) { EXPECT_EQ(r.Latitude, 3); }},
        AcceptedCase{"LaterDuplicateWins", R"({"latitude": 1, "latitude": 4})",
                     [](const Response& r) { EXPECT_EQ(r.Latitude, 4); }},
        AcceptedCase{"RepeatedObjectReplacesTheWhole",
                     R"({"hourly": {"temperature_2m": [1]}, "hourly": {"time": ["t"]}})",
                     [](const Response& r) {
                         ASSERT_TRUE(r.Hourly);
                         // The second "hourly" starts from an empty object and is not merged into
                         // the first, so the temperatures read before are gone.
                         EXPECT_FALSE(r.Hourly->Temperature);
                         EXPECT_EQ(r.Hourly->Time.size(), 1u);
                     }},
        AcceptedCase{"DoubleTakesIntegers", R"({"latitude": -7})",
                     [](const Response& r) { EXPECT_EQ(r.Latitude, -7.0); }},
        AcceptedCase{"Int32Limits", R"({"utc_offset_seconds": -2147483648, "id": 9007199254740993})",
                     [](const Response& r) {
                         // Written as a subtraction because 2147483648 does not fit a 32-bit int,
                         // and the minus sign would be applied only after the literal.
                         EXPECT_EQ(r.UtcOffsetSeconds, -2147483647 - 1);
                         // This is 2^53 + 1, which a double cannot hold; reading it by way of
                         // floating point would give a neighbouring number.
                         EXPECT_EQ(r.Id, 9007199254740993LL);
                     }},
        AcceptedCase{"NumberTextAsWritten", R"({"longitude": -122.33210, "elevation": 1.50E+2})",
                     [](const Response& r) {
                         // These fields keep the digits of the document: the trailing zero, the
                         // capital E and the plus sign must all survive, so the text cannot be
                         // rebuilt from a parsed number.
                         EXPECT_EQ(r.Longitude.Text, QStringLiteral("-122.33210"));
                         EXPECT_EQ(r.Elevation->Text, QStringLiteral("1.50E+2"));
                     }},
        AcceptedCase{"NumberTextOfIntegers", R"({"longitude": 18446744073709551615, "elevation": -9223372036854775808})",
                     [](const Response& r) {
                         // The largest unsigned and the smallest signed 64-bit integer. Integers
                         // may take another path through a parser than fractions, and their text
                         // must be kept just the same.
                         EXPECT_EQ(r.Longitude.Text, QStringLiteral("18446744073709551615"));
                         EXPECT_EQ(r.Elevation->Text, QStringLiteral("-9223372036854775808"));
                     }},
        AcceptedCase{"NullForNullableKinds",
                     R"({"timezone": null, "is_day": null, "hourly_units": null, "hourly": null, "elevation": null})",
                     [](const Response& r) {
                         // Text has no optional around it here: null becomes a null QString, while
                         // the other four members become empty optionals.
                         EXPECT_TRUE(r.Timezone.isNull());
                         EXPECT_FALSE(r.Elevation);
                         EXPECT_FALSE(r.IsDay);
                         EXPECT_FALSE(r.HourlyUnits);
                         EXPECT_FALSE(r.Hourly);
                     }},
        AcceptedCase{"EmptyTextIsNotNull", R"({"timezone": ""})",
                     [](const Response& r) {
                         // Null and empty are different states of a QString, and the reader must
                         // keep them apart.
                         EXPECT_FALSE(r.Timezone.isNull());
                         EXPECT_TRUE(r.Timezone.isEmpty());
                     }},
        AcceptedCase{"NullSeriesVersusNullEntries",
                     R"({"hourly": {"time": null, "temperature_2m": [null, 2.5], "weather_code": null}})",
                     [](const Response& r) {
                         ASSERT_TRUE(r.Hourly);
                         // Time is a plain list, so null can only make it empty. Temperature is an
                         // optional list of optional numbers, which keeps a null entry in its
                         // place. Null codes set neither the codes nor the descriptions derived
                         // from them.
                         EXPECT_TRUE(r.Hourly->Time.empty());
                         EXPECT_EQ(*r.Hourly->Temperature, (std::vector<std::optional<double>>{std::nullopt, 2.5}));
                         EXPECT_FALSE(r.Hourly->WeatherCodes);
                         EXPECT_FALSE(r.Hourly->WeatherCodeValues);
                     }},
        AcceptedCase{"SetterRunsInDocumentOrderCodesFirst",
                     R"({"hourly": {"weather_code": [1], "WeatherCodeValues": ["x"]}})",
                     [](const Response& r) { EXPECT_EQ(*r.Hourly->WeatherCodeValues, std::vector<QString>{"x"}); }},
        AcceptedCase{"SetterRunsInDocumentOrderValuesFirst",
                     R"({"hourly": {"weatherCodeValues": ["x"], "weather_code": [1]}})",
                     [](const Response& r) { EXPECT_EQ(*r.Hourly->WeatherCodeValues, Codes1); }},
        AcceptedCase{"NullCodesKeepEarlierDescriptions",
                     R"({"hourly": {"weather_code": [1], "weather_code": null}})",
                     [](const Response& r) {
                         // Null clears the codes, but the setter leaves alone the descriptions
                         // that the first assignment produced.
                         EXPECT_FALSE(r.Hourly->WeatherCodes);
                         EXPECT_EQ(*r.Hourly->WeatherCodeValues, Codes1);
                     }},
        AcceptedCase{"OneStepObjectWithMissingKey",
                     R"({"hourly_units": {"temperature_2m": "°C", "unknown": [1], "Temperature_2m": "K"}})",
                     [](const Response& r) {
                         ASSERT_TRUE(r.HourlyUnits);
                         // The one-step object is built although "time" is missing, and the absent
                         // text is null. "Temperature_2m" matches the same member as the
                         // lower-case spelling, so the later "K" replaces "°C".
                         EXPECT_TRUE(r.HourlyUnits->Time().isNull());
                         EXPECT_EQ(r.HourlyUnits->Temperature(), QStringLiteral("K"));
                     }},
        AcceptedCase{"EmptyOneStepObject", R"({"hourly_units": {}})",
                     [](const Response& r) {
                         // An empty object is still an object: the optional is filled, unlike with
                         // null.
                         ASSERT_TRUE(r.HourlyUnits);
                         EXPECT_TRUE(r.HourlyUnits->Time().isNull());
                         EXPECT_TRUE(r.HourlyUnits->Temperature().isNull());
                     }},
        AcceptedCase{"Utf8Text", "{\"timezone\": \"K\xC3\xB6ln \\u00e9\"}",
                     [](const Response& r) { EXPECT_EQ(r.Timezone, QString::fromUtf8("K\xC3\xB6ln \xC3\xA9")); }},
        AcceptedCase{"Depth64InsideSkippedMember", "{\"x\": " + Nested(63) + "}",
                     [](const Response& r) { EXPECT_EQ(r.Latitude, 0); }}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.Name); });

// A document that must fail, with the place where the error has to be reported. In paths, "$" is
// the document itself, ".name" a member and "[n]" an entry counted from zero.
struct RejectedCase
{
    const char* Name;
    std::string Json;
    std::string Path; // where the error is reported
};

void PrintTo(const RejectedCase& value, std::ostream* out)
{
    *out << value.Name;
}


// The outer object is the first container and the array at "$.x" the second. Each further array
// adds one "[0]", so the 65th container is reached after 63 of them.
std::string Depth65Path()
{
    std::string path = "$.x";
    for (int i = 0; i < 63; ++i)
        path += "[0]";
    return path;
}

class RejectedDocuments : public testing::TestWithParam<RejectedCase>
{
};

TEST_P(RejectedDocuments, FailWithTheValuesPath)
{
    const auto& param = GetParam();
    try {
        (void)ReadJsonContract<Response>(param.Json);
        // FAIL returns from the test and is not an exception, so the handler below sees only what
        // the reader throws.
        FAIL() << "read without error";
    } catch (const JsonContractError& error) {
        EXPECT_EQ(error.Path(), param.Path) << error.what();
    }
}

// Wrong values are reported at the value itself. Broken syntax is reported at the last place
// reached: a trailing comma after "latitude" gives "$.latitude", a body cut off in an open empty
// array gives the array. What precedes or follows the whole document gives "$". For integers the
// spelling counts and not the value, so 12.0 and 1e2 are refused although both are whole numbers.
INSTANTIATE_TEST_SUITE_P(
    JsonContractReader, RejectedDocuments,
    testing::Values(
        RejectedCase{"StringForNumber", R"({"latitude": "12"})", "$.latitude"},
        RejectedCase{"StringInSeries", R"({"hourly": {"temperature_2m": [1, 2, 3, "4"]}})",
                     "$.hourly.temperature_2m[3]"},
        RejectedCase{"NumberForText", R"({"hourly": {"time": ["a", 5]}})", "$.hourly.time[1]"},
        RejectedCase{"FractionInInt", R"({"utc_offset_seconds": 0.5})", "$.utc_offset_seconds"},
        RejectedCase{"IntegralFloatInInt", R"({"utc_offset_seconds": 12.0})", "$.utc_offset_seconds"},
        RejectedCase{"ExponentInInt", R"({"utc_offset_seconds": 1e2})", "$.utc_offset_seconds"},
        RejectedCase{"FractionInIntSeries", R"({"hourly": {"weather_code": [1, 2.5]}})", "$.hourly.weather_code[1]"},
        RejectedCase{"Int32Overflow", R"({"utc_offset_seconds": 2147483648})", "$.utc_offset_seconds"},
        RejectedCase{"Int32Underflow", R"({"utc_offset_seconds": -2147483649})", "$.utc_offset_seconds"},
        RejectedCase{"NullForPlainNumber", R"({"latitude": null})", "$.latitude"},
        RejectedCase{"StringForNumberText", R"({"longitude": "47.6"})", "$.longitude"},
        RejectedCase{"NullForPlainNumberText", R"({"longitude": null})", "$.longitude"},
        RejectedCase{"NullForPlainInt", R"({"utc_offset_seconds": null})", "$.utc_offset_seconds"},
        RejectedCase{"NumberForBool", R"({"is_day": 1})", "$.is_day"},
        RejectedCase{"ObjectForSeries", R"({"hourly": {"temperature_2m": {}}})", "$.hourly.temperature_2m"},
        RejectedCase{"ArrayForObject", R"({"hourly": []})", "$.hourly"},
        RejectedCase{"NumberForObject", R"({"hourly_units": 3})", "$.hourly_units"},
        RejectedCase{"WrongTopLevelKind", R"([1])", "$"},
        RejectedCase{"BlockComment", R"({/* c */ "latitude": 1})", "$"},
        RejectedCase{"LineComment", "{\"latitude\": 1 // c\n}", "$.latitude"},
        RejectedCase{"TrailingCommaInObject", R"({"latitude": 1,})", "$.latitude"},
        RejectedCase{"TrailingCommaInArray", R"({"hourly": {"time": ["a",]}})", "$.hourly.time[0]"},
        RejectedCase{"TrailingContent", R"({} {})", "$"},
        RejectedCase{"TrailingText", R"({"latitude": 1} x)", "$"},
        RejectedCase{"EmptyBody", "", "$"},
        RejectedCase{"WhiteSpaceOnly", " \n ", "$"},
        RejectedCase{"Truncated", R"({"latitude": 1, "hourly": {"time": [)", "$.hourly.time"},
        RejectedCase{"TwoBoms", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "$"},
        RejectedCase{"BrokenBom", "\xEF\xBB{}", "$"},
        RejectedCase{"InvalidUtf8", "{\"timezone\": \"\xC3\"}", "$.timezone"},
        // The 65th container opens as the first entry of the 63rd array under "x".
        RejectedCase{"Depth65InsideSkippedMember", "{\"x\": " + Nested(64) + "}", Depth65Path()}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.Name); });

TEST(JsonContractReader, LiteralNullGivesNothing)
{
    // Null for the whole document is not an error for any target type; it yields an empty
    // optional. The three calls also pass the body as a literal, a QByteArray and a string_view.
    EXPECT_FALSE(ReadJsonContract<Response>(" null "));
    EXPECT_FALSE(ReadJsonContract<Response>(QByteArray("null")));
    EXPECT_FALSE(ReadJsonContract<std::vector<Place>>(std::string_view("null")));
}

TEST(JsonContractReader, ErrorTextNamesReasonAndPath)
{
    try {
        (void)ReadJsonContract<Response>(std::string_view(R"({"Hourly": {"temperature_2m": [1, 2, 3, "4"]}})"));
        FAIL();
    } catch (const JsonContractError& error) {
        // The path repeats the member name as the document spells it, with the capital H, although
        // it was matched without regard to case.
        EXPECT_EQ(std::string(error.what()), "expected a number, found a string (at $.Hourly.temperature_2m[3])");
    }
}

// Member names come from the body: in the path they are quoted and escaped, so an error about
// them stays on one line wherever it is logged.
TEST(JsonContractReader, MemberNamesInTheErrorPathAreEscaped)
{
    // In these raw strings a backslash sequence is still a JSON escape. The reader turns it into
    // the real character, such as a line break, and the path must turn it back into visible text.
    // A quote and a backslash inside the name are escaped too, so the quoted form stays
    // unambiguous.
    const struct {
        const char* Key; // as written in the document
        const char* Path;
    } cases[] = {
        {R"(x\n2001-01-01 00:00:00,000 [FATAL] forged)", R"($.Warnings['x\n2001-01-01 00:00:00,000 [FATAL] forged'])"},
        {R"(a\r\u0000\u0085\u2028b)", R"($.Warnings['a\r\u0000\u0085\u2028b'])"},
        {R"(it's a \\n)", R"($.Warnings['it\'s a \\n'])"},
    };
    for (const auto& c : cases) {
        // The number 5 stands where a list of entries is expected, so the error falls on the
        // member with the odd name.
        const std::string json = std::string(R"({"Warnings": {")") + c.Key + R"(": 5}})";
        try {
            (void)ReadJsonContract<Regions>(std::string_view(json));
            ADD_FAILURE() << "read without error: " << json;
        } catch (const JsonContractError& error) {
            EXPECT_EQ(error.Path(), c.Path);
            // The message as a whole is searched for real line breaks, since the path is embedded
            // in it.
            EXPECT_EQ(std::string(error.what()).find_first_of("\r\n"), std::string::npos) << error.what();
        }
    }
}

TEST(JsonContractReader, TopLevelArrayOfObjects)
{
    // The entry type decides about null: optional entries take it as an empty place in the list,
    // so the size is 3 and the positions are kept.
    const auto places = ReadJsonContract<std::vector<std::optional<Place>>>(
        std::string_view(R"([{"name": "Köln", "capital": false}, null, {"CAPITAL": true}])"));
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 3u);
    EXPECT_EQ((*places)[0]->Name, "Köln");
    EXPECT_FALSE((*places)[1]);
    EXPECT_TRUE((*places)[2]->Capital);
    // An absent member leaves the name unset, as the third object gives only "CAPITAL".
    EXPECT_FALSE((*places)[2]->Name);

    // Entries of a plain object kind cannot be null.
    EXPECT_THROW((void)ReadJsonContract<std::vector<Place>>(std::string_view(R"([{}, null])")), JsonContractError);
}

TEST(JsonContractReader, OneStepObjectsNestInListsAndPointers)
{
    const auto hits = ReadJsonContract<std::vector<std::optional<Hit>>>(std::string_view(
        R"([{"label": "a", "units": [{"time": "t1"}, {}], "main": {"temperature_2m": "C"}, "place_id": 7},
            null, {"PLACE_ID": 8, "main": null, "label": "first", "label": "second"}])"));
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 3u);
    // A reference into the list, valid as long as hits is; the optional around the entry is known
    // to be filled from the document.
    const Hit& first = *(*hits)[0];
    EXPECT_EQ(first.PlaceId, 7);
    ASSERT_TRUE(first.UnitList);
    ASSERT_EQ(first.UnitList->size(), 2u);
    EXPECT_EQ((*first.UnitList)[0].Time(), QStringLiteral("t1"));
    // The second unit is {}, so the object exists while its text is null.
    EXPECT_TRUE((*first.UnitList)[1].Time().isNull());
    ASSERT_TRUE(first.Main);
    EXPECT_EQ(first.Main->Temperature(), QStringLiteral("C"));
    EXPECT_FALSE((*hits)[1]);
    const Hit& third = *(*hits)[2];
    EXPECT_EQ(third.PlaceId, 8);
    // "label" occurs twice in the third entry. The later value must win even though the object is
    // built in one step.
    EXPECT_EQ(third.Label, QStringLiteral("second"));
    // An absent member and an explicit null end in the same state: "units" is missing and "main"
    // is null.
    EXPECT_FALSE(third.UnitList);
    EXPECT_FALSE(third.Main);

    // The integer rule also holds for members of objects that are built in one step.
    EXPECT_THROW((void)ReadJsonContract<std::vector<Hit>>(std::string_view(R"([{"place_id": 1.5}])")),
                 JsonContractError);
}

TEST(JsonContractReader, DictionariesKeepKeysExactlyAndInFirstSeenOrder)
{
    // Dictionary keys are data, so unlike member names they are compared exactly: "a" and "A" are
    // two entries. "8111" occurs twice and makes one.
    const auto regions = ReadJsonContract<Regions>(std::string_view(
        R"({"Warnings": {"8111": [{"name": "x"}], "a": [], "A": [{}], "8111": [{"name": "y"}, {"name": "z"}]},
            "names": {"de": {"k": "Köln", "K": null}, "en": {}}})"));
    ASSERT_TRUE(regions);
    ASSERT_TRUE(regions->Warnings);
    const auto& warnings = *regions->Warnings;
    ASSERT_EQ(warnings.Size(), 3u);
    // The repeated key stays where it was first seen, while its list is the later one: two
    // entries, y and z, with nothing left of x.
    EXPECT_EQ(warnings.Entries()[0].first, QStringLiteral("8111"));
    EXPECT_EQ(warnings.Entries()[1].first, QStringLiteral("a"));
    EXPECT_EQ(warnings.Entries()[2].first, QStringLiteral("A"));
    ASSERT_EQ(warnings.Find("8111")->size(), 2u);
    EXPECT_EQ((*warnings.Find("8111"))[1].Name, "z");
    EXPECT_TRUE(warnings.Find("a")->empty());
    const auto* german = regions->Names.Find("de");
    ASSERT_TRUE(german);
    EXPECT_EQ(*german->Find("k"), std::optional<std::string>("Köln"));
    // The key is present with a null value. Find therefore gives a pointer to an empty optional,
    // which is not the same as a key that is not found.
    EXPECT_EQ(*german->Find("K"), std::nullopt);
    EXPECT_TRUE(regions->Names.Find("en")->IsEmpty());

    const auto empty = ReadJsonContract<Regions>(std::string_view(R"({"warnings": null, "names": null})"));
    // Null leaves an optional dictionary unset and makes a plain one empty. A value of the wrong
    // kind is still an error, as the next two calls show.
    EXPECT_FALSE(empty->Warnings);
    EXPECT_TRUE(empty->Names.IsEmpty());
    EXPECT_THROW((void)ReadJsonContract<Regions>(std::string_view(R"({"names": []})")), JsonContractError);
    EXPECT_THROW((void)ReadJsonContract<Regions>(std::string_view(R"({"names": {"de": {"k": 1}}})")), JsonContractError);
}

TEST(JsonContractReader, AnyValueIsKeptAsItStands)
{
    // The target member takes any JSON value. The member name ignores case, but inside the value
    // nothing is interpreted.
    const auto regions = ReadJsonContract<Regions>(std::string_view(
        R"({"@CONTEXT": ["https://geojson.org", {"b": 2, "a": [1.5, null, true, "x"], "b": 3}, -4, 18446744073709551615]})"));
    ASSERT_TRUE(regions->Context);
    // The dump shows what is kept: the order of members, nulls, and an integer beyond the signed
    // 64-bit range. The repeated "b" keeps its first position and takes the later value 3.
    EXPECT_EQ(regions->Context->Dump(), R"(["https://geojson.org",{"b":3,"a":[1.5,null,true,"x"]},-4,18446744073709551615])");

    // Null here means that there is no value at all, not a stored JSON null.
    EXPECT_FALSE(ReadJsonContract<Regions>(std::string_view(R"({"@context": null})"))->Context);
    EXPECT_EQ(ReadJsonContract<Regions>(std::string_view(R"({"@context": "x"})"))->Context, JsonAnyValue("x"));
    // The depth limit holds inside an any-value too.
    EXPECT_THROW((void)ReadJsonContract<Regions>("{\"@context\": " + Nested(64) + "}"), JsonContractError);
}

TEST(JsonContractReader, StreamedBodyReadsLikeAWholeOne)
{
    const std::string body =
        "\xEF\xBB\xBF" R"({"latitude": 52.5, "hourly": {"time": ["a", "b"], "temperature_2m": [1.5, null]}})";
    std::size_t position = 0;
    // Delivers one byte per call, so the byte order mark, names and numbers are all split between
    // reads. Returning 0 signals the end of the body. The lambda holds body and position by
    // reference, and both must live until the read is over.
    const JsonChunkSource oneByteAtATime = [&](char* buffer, std::size_t capacity) -> std::size_t {
        if (position >= body.size() || capacity == 0)
            return 0;
        buffer[0] = body[position++];
        return 1;
    };
    const auto response = ReadJsonContract<Response>(oneByteAtATime);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Latitude, 52.5);
    EXPECT_EQ(response->Hourly->Time.size(), 2u);

    // A source that gives up mid-body (a broken transfer or a cancellation) surfaces as its own
    // exception, not as a contract error.
    std::size_t served = 0;
    const JsonChunkSource breaking = [&](char* buffer, std::size_t) -> std::size_t {
        // The increment follows the comparison: calls one to four see 0 to 3 and deliver a byte,
        // the fifth sees 4 and throws.
        if (served++ > 3)
            throw std::runtime_error("transfer broken");
        // The first call opens an array and the next three add blanks. The document is still
        // incomplete, so the reader has to ask again and meets the exception.
        buffer[0] = served == 1 ? '[' : ' ';
        return 1;
    };
    EXPECT_THROW((void)ReadJsonContract<std::vector<Place>>(breaking), std::runtime_error);
    try {
        // Starts the source afresh for a second run. EXPECT_THROW also accepts types derived from
        // the one it names, so only the handlers here, with the contract error first, can tell the
        // two apart.
        served = 0;
        (void)ReadJsonContract<std::vector<Place>>(breaking);
    } catch (const JsonContractError&) {
        ADD_FAILURE() << "reported as a contract error";
    } catch (const std::runtime_error&) {
    }
}

} // namespace
