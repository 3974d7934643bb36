// SPDX-License-Identifier: MIT
#include "ProviderTestSupport.h"

#include "weather/Helpers/Services/SunriseSunsetHelper.h"
#include "weather/Models/Helpers/DelegatingHandlerStub.h"

using namespace Corvanel;
using namespace ProviderTestSupport;
using Weather::Helpers::Services::SunriseSunsetHelper;
using Weather::Models::Helpers::DelegatingHandlerStub;

namespace {

using DelegatingHandlerStubTest = ProviderFixture;

// Wraps one status and one body in the response the handler gives back. The third member of
// Response stays empty because no case here needs it.
std::shared_ptr<DelegatingHandlerStub> Stub(int status, const char *body)
{
    return std::make_shared<DelegatingHandlerStub>(DelegatingHandlerStub::Response{status, body, {}});
}

TEST_F(DelegatingHandlerStubTest, DrivesAClientWithItsOneResponse)
{
    // The body carries a sunrise, so the missing point must come from status 503 and not from
    // missing data.
    SunriseSunsetHelper unavailable(Answering(Stub(503, R"({"results":{"sunrise":"x"}})")));
    EXPECT_FALSE(unavailable.BuildSunMoonPointAsync("1", "2", Logger));
    EXPECT_EQ(Problems(), QStringList{"SunriseSunset API returned ServiceUnavailable for (1, 2)"});

    // Every call gets the same answer.
    SunriseSunsetHelper answering(Answering(Stub(200, R"({"results":{"sunrise":"7:25 AM"}})")));
    for (int call = 0; call < 2; ++call) {
        const auto point = answering.BuildSunMoonPointAsync("1", "2", Logger);
        ASSERT_TRUE(point) << call;
        EXPECT_EQ(point->Sunrise(), QStringLiteral("7:25 AM"));
    }

    // Without a response the client has nothing to read: one failure line and no record.
    Logger->Clear();
    // std::nullopt builds the handler with no response at all, which differs from a response with
    // an empty body.
    SunriseSunsetHelper silent(Answering(std::make_shared<DelegatingHandlerStub>(std::nullopt)));
    EXPECT_FALSE(silent.BuildSunMoonPointAsync("1", "2", Logger));
    // Only the number of lines is checked, not the wording. The log was cleared above, so the 503
    // line does not count here.
    EXPECT_EQ(Problems().size(), 1);
}

} // namespace
