#include "data/DataTest.h"
#include "data/abtest/ABTestConfiguration.h"
#include "data/server/DataServerRequest.h"
#include "telemetry/core/TelemetryServiceManager.h"

namespace plumette {
namespace {

class TestGroups : public ABTestConfiguration {
public:
    using ABTestConfiguration::LoadFromJsonFile;
    using ABTestConfiguration::OnServerResponseError;
};

using ABTest = DataTest;

TEST_F(ABTest, AFailureBeforeTheFirstAnswerReportsTheUserIneligibleEvenWhenAlreadyIneligible) {
    Store().Save("ABTestIsUserNew", false);
    Store().Save("ABTestIsUserEligible", false);
    TestGroups groups;
    groups.SetLocalValues();
    // A returning user in no group: the document read at start-up resets the test's properties.
    JSONFile document;
    document.ParseData("{}");
    groups.LoadFromJsonFile(document);
    const auto eligible = [] { return TelemetryServiceManager::GetUserProperty("ABTEST_IS_USER_ELIGIBLE"); };
    EXPECT_EQ(eligible(), "N/A");

    groups.OnServerResponseError(DataServerRequest{});
    EXPECT_EQ(eligible(), "False");
    EXPECT_FALSE(Store().Load("ABTestIsUserEligible", true));
}

} // namespace
} // namespace plumette
