// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/GeocodioHelper.h"
#include "weather/Helpers/Services/IpGeoHelper.h"

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::GeocodioHelper;
using Weather::Helpers::Services::IpGeoHelper;
using Weather::Models::Implementation::Geocoding::AddressLocationModel;

namespace {

using GeocodingAstronomyTest = ProviderFixture;

// The & and = would split the query into further parameters if the key were sent unencoded. They
// also give the key two forms to look for in the log: plain and percent-encoded.
const QString Key = QStringLiteral("k&y=1");

TEST_F(GeocodingAstronomyTest, GeocodingRequestAndMapping)
{
    // RESULTS and LAT are in capitals to show that keys match without regard to case. The four
    // entries are a full place, a null, an empty location and coordinates written as whole
    // numbers.
    const auto places = GeocodioHelper(AnsweringWith(200, R"({"input":{"formatted_address":"x"},"RESULTS":[
        {"address_components":{"city":"Seattle","county":"King County","state":"WA","zip":"98101","country":"US","number":"1"},
         "location":{"LAT":47.60620,"lng":-122.33210},"accuracy":1},
        null,
        {"location":{}},
        {"location":{"lat":48,"lng":-122}}]})"))
                            .BuildAddressLocationsAsync(Key, "Los Angeles, CA #5", "", Logger);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Host, QStringLiteral("geocoding.test"));
    EXPECT_EQ(sent.Path, QStringLiteral("/v1.9/geocode"));
    EXPECT_EQ(sent.Keys, (QStringList{"q", "country", "api_key"}));
    // The blanks become %20, the comma %2C and the # %23. A bare # would start the fragment and
    // cut off the rest of the query.
    EXPECT_EQ(sent.Raw("q"), QStringLiteral("Los%20Angeles%2C%20CA%20%235"));
    // An empty country is still sent, as a parameter without a value.
    EXPECT_EQ(sent.Raw("country"), QStringLiteral(""));
    EXPECT_EQ(sent.Raw("api_key"), QStringLiteral("k%26y%3D1"));
    EXPECT_EQ(AllMessages(), QStringList{"Fetching location data for query: 'Los Angeles, CA #5' in country: ''"});
    ASSERT_TRUE(places);
    // The null entry keeps its slot. Dropping it would shift the two places after it.
    ASSERT_EQ(places->size(), 4u);
    // The coordinates keep their digits as the answer wrote them: they go into the key.
    EXPECT_EQ((*places)[0]->Latitude(), QStringLiteral("47.60620"));
    // The trailing zero must survive: read as a number and printed again, -122.33210 would lose
    // it.
    EXPECT_EQ((*places)[0]->Longitude(), QStringLiteral("-122.33210"));
    EXPECT_EQ((*places)[0]->City(), QStringLiteral("Seattle"));
    EXPECT_EQ((*places)[0]->Zip(), QStringLiteral("98101"));
    EXPECT_EQ((*places)[0]->Key(), AddressLocationModel::ComputeKey("47.60620", "-122.33210"));
    EXPECT_EQ((*places)[1]->Key(), QStringLiteral("")); // a null result: a place without data
    // A coordinate missing from the location becomes "0", while one that is present but null fails
    // the whole answer, as the bodies below show.
    EXPECT_EQ((*places)[2]->Latitude(), QStringLiteral("0"));
    EXPECT_EQ((*places)[2]->Longitude(), QStringLiteral("0"));
    EXPECT_EQ((*places)[3]->Latitude(), QStringLiteral("48"));
    EXPECT_EQ((*places)[3]->Longitude(), QStringLiteral("-122"));

    // An empty list is a result with no places; a null list is no result at all. These calls also
    // leave out the logger, which is optional.
    const auto none = GeocodioHelper(AnsweringWith(200, R"({"results":[]})")).BuildAddressLocationsAsync(Key, "q", "US");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(GeocodioHelper(AnsweringWith(200, R"({"results":null})")).BuildAddressLocationsAsync(Key, "q", "US"));
    // One value of the wrong type is enough to lose the whole answer: a null latitude, a latitude
    // as text, and a zip as a number.
    for (const char *body : {R"({"results":[{"location":{"lat":null}}]})", R"({"results":[{"location":{"lat":"1"}}]})",
                             R"({"results":[{"address_components":{"zip":98101}}]})"}) {
        Logger->Clear();
        EXPECT_FALSE(GeocodioHelper(AnsweringWith(200, body)).BuildAddressLocationsAsync(Key, "q", "US", Logger));
        EXPECT_EQ(Problems(), QStringList{"Failed to deserialize Geocodio response for query: 'q' in country: 'US'"});
    }
    Logger->Clear();
    EXPECT_FALSE(GeocodioHelper(AnsweringWith(422, "")).BuildAddressLocationsAsync(Key, "q", "US", Logger));
    EXPECT_EQ(Problems(), QStringList{"Geocodio API returned UnprocessableEntity for query: 'q' in country: 'US'"});
    ExpectNoLineContains(QStringLiteral("k&y"));
    // A logged request address would hold the encoded form, which the plain search above would
    // miss.
    ExpectNoLineContains(QStringLiteral("k%26y"));
}

TEST_F(GeocodingAstronomyTest, AstronomyRequestAndMapping)
{
    // SUNSET is again in capitals. The altitude is a JSON number, while the illumination is a
    // text, and the golden hour sits one level deeper in "morning".
    const auto point = IpGeoHelper(AnsweringWith(200, R"({"location":{"latitude":"51.5","elevation":"11"},
        "astronomy":{"sunrise":"08:03","SUNSET":"15:53","day_length":"07:50","moonrise":"12:01","moonset":"-:-",
         "moon_phase":"WAXING_CRESCENT","moon_illumination_percentage":"-12.50","sun_altitude":-3.2,
         "morning":{"golden_hour_begin":"08:03"}}})"))
                           .BuildSunMoonPointAsync(Key, "51.5", "-0.12", Logger);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Host, QStringLiteral("astronomy.test"));
    EXPECT_EQ(sent.Path, QStringLiteral("/v2/astronomy"));
    EXPECT_EQ(sent.Keys, (QStringList{"apiKey", "lat", "long"}));
    EXPECT_EQ(sent.Raw("apiKey"), QStringLiteral("k%26y%3D1"));
    EXPECT_EQ(AllMessages(), QStringList{"Fetching sun/moon data for (51.5, -0.12)"});
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Sunset(), QStringLiteral("15:53"));
    // A moonset without a time of day passes through as it came; it is neither parsed nor turned
    // into null.
    EXPECT_EQ(point->Moonset(), QStringLiteral("-:-"));
    EXPECT_EQ(point->MoonIlluminationPercentage(), QStringLiteral("-12.50"));
    // golden_hour_begin inside "morning" does not fill GoldenHour, which stays null.
    EXPECT_TRUE(point->GoldenHour().isNull());

    EXPECT_FALSE(IpGeoHelper(AnsweringWith(200, R"({"astronomy":null})")).BuildSunMoonPointAsync(Key, "1", "2"));
    Logger->Clear();
    // The altitude as text "1" fails the whole answer, although the same member as a number was
    // accepted above.
    EXPECT_FALSE(IpGeoHelper(AnsweringWith(200, R"({"astronomy":{"sun_altitude":"1"}})")).BuildSunMoonPointAsync(Key, "1", "2", Logger));
    EXPECT_EQ(Problems(), QStringList{"Failed to deserialize IpGeo sun/moon response for (1, 2)"});
    Logger->Clear();
    EXPECT_FALSE(IpGeoHelper(AnsweringWith(401, "")).BuildSunMoonPointAsync(Key, "1", "2", Logger));
    EXPECT_EQ(Problems(), QStringList{"IpGeo API returned Unauthorized for sun/moon data at (1, 2)"});
    Logger->Clear();
    IpGeoHelper blank(AnsweringWith(200, "{}"));
    // A key of blanks counts as empty and is refused before a request goes out. The second call
    // has no logger, so both refusals leave just one line.
    EXPECT_FALSE(blank.BuildSunMoonPointAsync("  ", "1", "2", Logger));
    EXPECT_FALSE(blank.BuildSunMoonPointAsync("", "1", "2"));
    // Earlier calls in this test did send requests, so the count has to start afresh with the new
    // answer.
    EXPECT_EQ(Recorder->Count(), 0u);
    EXPECT_EQ(Problems(), QStringList{"IpGeo API key is null or empty"});
    ExpectNoLineContains(QStringLiteral("k&y"));
}

TEST_F(GeocodingAstronomyTest, KeyTestsRefuseOnlyUnauthorizedAndForbidden)
{
    // Only 401 and 403 speak against the key. Any other status in the table, even 500, counts as a
    // working key because it says nothing about the key itself.
    const std::vector<std::pair<int, bool>> table{{200, true}, {401, false}, {403, false}, {404, true},
                                                  {422, true}, {429, true}, {500, true}};
    for (const auto &[status, valid] : table) {
        Logger->Clear();
        EXPECT_EQ(GeocodioHelper(AnsweringWith(status, "")).TestApiKeyAsync(Key, Logger), valid) << status;
        auto sent = OnlyRequest();
        EXPECT_EQ(sent.Path, QStringLiteral("/v1.9/geocode"));
        // The key goes alone, without a query or a country, so the test depends only on the status
        // of the answer.
        EXPECT_EQ(sent.Keys, QStringList{"api_key"});
        EXPECT_EQ(AllMessages(), (QStringList{"Testing API Key", valid ? "API key test succeeded" : "API key test failed"}));

        Logger->Clear();
        EXPECT_EQ(IpGeoHelper(AnsweringWith(status, "")).TestApiKeyAsync(Key, Logger), valid) << status;
        sent = OnlyRequest();
        EXPECT_EQ(sent.Path, QStringLiteral("/v2/astronomy"));
        EXPECT_EQ(sent.Keys, QStringList{"apiKey"});
        EXPECT_EQ(AllMessages(), (QStringList{"Testing API Key", valid ? "API key test succeeded" : "API key test failed"}));
    }
    // Without an answer there is no status to judge, so the test fails, unlike with a 500. Each of
    // the two clients adds one line.
    for (const auto kind : {Platform::HttpFailureKind::RequestFailed, Platform::HttpFailureKind::TimedOut}) {
        Logger->Clear();
        EXPECT_FALSE(GeocodioHelper(Failing(kind)).TestApiKeyAsync(Key, Logger));
        EXPECT_FALSE(IpGeoHelper(Failing(kind)).TestApiKeyAsync(Key, Logger));
        EXPECT_EQ(Problems(), (QStringList{"Unexpected error testing API key", "Unexpected error testing API key"}));
    }
    // Unlike BuildSunMoonPointAsync, the key test does not refuse an empty key: it sends the key
    // as it is and lets the status decide.
    EXPECT_TRUE(IpGeoHelper(AnsweringWith(200, "")).TestApiKeyAsync(""));
    EXPECT_EQ(OnlyRequest().Raw("apiKey"), QStringLiteral(""));
}

} // namespace
