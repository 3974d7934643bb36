// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/OpenStreetMapHelper.h"
#include "weather/Services/OpenStreetMapService.h"

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::OpenStreetMapHelper;
using Weather::Models::Implementation::Geocoding::AddressLocationModel;

namespace {

using AddressSearchTest = ProviderFixture;

// Runs address searches against prepared answers and failures from the shared provider fixture.
// Each test builds a helper from an environment, makes one search or several, and then looks at
// what came out: the request sent, the places built or the lines logged. A search without a usable
// place gives an empty result, whether the answer held no hits, only bad ones, or the request
// failed.
TEST_F(AddressSearchTest, SendsTheQueryEncodedWithTheUserAgent)
{
    OpenStreetMapHelper helper(AnsweringWith(200, "[]"));
    EXPECT_FALSE(helper.BuildAddressLocationsAsync("Los Angeles, CA", "us", Logger)); // [] gives none
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.Host, QStringLiteral("search.test"));
    EXPECT_EQ(sent.Path, QStringLiteral("/search"));
    // The list comparison also fixes the order of the query keys.
    EXPECT_EQ(sent.Keys, (QStringList{"format", "addressdetails", "countrycodes", "q"}));
    EXPECT_EQ(sent.Raw("format"), QStringLiteral("json"));
    EXPECT_EQ(sent.Raw("addressdetails"), QStringLiteral("1"));
    EXPECT_EQ(sent.Raw("countrycodes"), QStringLiteral("us"));
    // The value is compared in encoded form: a space goes out as %20, not as a plus sign, and the
    // comma as %2C.
    EXPECT_EQ(sent.Raw("q"), QStringLiteral("Los%20Angeles%2C%20CA"));
    EXPECT_EQ(sent.Headers.Value("User-Agent"), Weather::Services::OpenStreetMapService::UserAgent);
    EXPECT_EQ(AllMessages(), QStringList{"Fetching location data for query: 'Los Angeles, CA' in country: 'us'"});
}

TEST_F(AddressSearchTest, MapsHitsInOrderAndDropsNullHitsAndHitsWithoutCoordinates)
{
    // Five hits leave three places: the null and place 2, which has no lat, drop out, so index 1
    // below is place 3 and index 2 is place 4.
    OpenStreetMapHelper helper(AnsweringWith(200, R"([
        {"place_id":1,"lat":"34.05","lon":"-118.24","importance":0.8,
         "address":{"town":"Town","village":"Village","county":"LA County","state":"California","postcode":"90012","country":"United States","country_code":"us"}},
        null,
        {"place_id":2,"lon":"-118.0"},
        {"place_id":3,"lat":"35.0","lon":"-119.0"},
        {"place_id":4,"lat":"36.0","lon":"-120.0","address":{"city":"","town":"T"}}])"));
    const auto places = helper.BuildAddressLocationsAsync("x", "us", Logger);
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 3u);
    const auto &first = *(*places)[0];
    EXPECT_EQ(first.Latitude(), QStringLiteral("34.05"));
    // With no city in the address the town is used, ahead of the village.
    EXPECT_EQ(first.City(), QStringLiteral("Town"));
    EXPECT_EQ(first.County(), QStringLiteral("LA County"));
    EXPECT_EQ(first.State(), QStringLiteral("California"));
    EXPECT_EQ(first.Zip(), QStringLiteral("90012"));
    EXPECT_EQ(first.Country(), QStringLiteral("United States"));
    EXPECT_EQ(first.Key(), AddressLocationModel::ComputeKey("34.05", "-118.24"));
    EXPECT_FALSE(first.IsSelected());
    const auto &bare = *(*places)[1];
    // A hit without an address still counts as a place; its address texts are null.
    EXPECT_TRUE(bare.City().isNull());
    EXPECT_TRUE(bare.Country().isNull());
    EXPECT_EQ(bare.Longitude(), QStringLiteral("-119.0"));
    // Only a missing city falls back to the town, so T isn't used here.
    EXPECT_EQ((*places)[2]->City(), QStringLiteral("")); // an empty city is present
    EXPECT_FALSE((*places)[2]->City().isNull());

    // Missing, empty and blank coordinates alike leave no place.
    OpenStreetMapHelper onlyBad(AnsweringWith(
        200, R"([null,{"lat":"1"},{"lat":"","lon":"2"},{"lat":"3","lon":""},{"lat":" ","lon":"4"},{"lat":"5","lon":"	
"}])"));
    EXPECT_FALSE(onlyBad.BuildAddressLocationsAsync("x", "us"));
}

TEST_F(AddressSearchTest, FailuresGiveNoneAfterOneLine)
{
    // The 403 carries a readable body, so the status alone must cause the failure; the 200 fails
    // because its place_id is a text.
    const std::vector<std::pair<Weather::Helpers::Services::ProviderEnvironment, QString>> cases{
        {AnsweringWith(403, "[]"), "OpenStreetMap API returned Forbidden for query: 'Paris' in country: 'ca'"},
        {AnsweringWith(200, R"([{"place_id":"7"}])"),
         "Failed to deserialize OpenStreetMap response for query: 'Paris' in country: 'ca'"},
        {Failing(Platform::HttpFailureKind::TimedOut),
         "Location data request timed out or was cancelled for query: 'Paris' in country: 'ca'"},
        {Failing(Platform::HttpFailureKind::RequestFailed),
         "HTTP request failed while fetching location data for query: 'Paris' in country: 'ca'"},
    };
    for (const auto &[environment, line] : cases) {
        // The cases share one logger, and the comparison below covers the whole list of problems.
        Logger->Clear();
        EXPECT_FALSE(OpenStreetMapHelper(environment).BuildAddressLocationsAsync("Paris", "ca", Logger));
        EXPECT_EQ(Problems(), QStringList{line});
    }
    // The helper's own limit applies to every search.
    Logger->Clear();
    // The prepared answer would succeed, so the failure here can only come from the token, which
    // is cancelled before the search starts.
    EXPECT_FALSE(OpenStreetMapHelper(AnsweringWith(200, "[]"))
                     .BuildAddressLocationsAsync("Paris", "ca", Logger, Platform::CancellationToken::Cancelled()));
    EXPECT_EQ(Problems().size(), 1);
}

} // namespace
