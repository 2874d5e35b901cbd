/*
 * Checks the events that the rewarded ad functions log, by listening to the event stream and
 * reading the parameters of the latest event. The functions keep state between calls: a tap on the
 * ad's button leaves its entry point and quantity behind, and a later close reports them. The
 * fixture copies each event as it is logged, and its lookup reads from the end of that list.
 */
#include "telemetry/producers/RewardAdsTelemetry.h"
#include "support/TestPlatform.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

using namespace RewardAdsTelemetry;

class RewardedAdTelemetry : public testing::Test {
protected:
    RewardedAdTelemetry() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { m_Logged.push_back(event); });
    }

    std::string Parameter(std::string_view key) const {
        // With nothing logged the index wraps round to the largest size and at() throws, where
        // back() would be undefined.
        const auto& parameters = m_Logged.at(m_Logged.size() - 1).Parameters;
        const auto found = parameters.find(key);
        // A missing key gives "(none)", which keeps it apart from a parameter that holds an empty
        // text.
        return found == parameters.end() ? "(none)" : found->second.value();
    }

    TestPlatform m_Platform;
    std::vector<sQueuedEvent> m_Logged;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(RewardedAdTelemetry, TheCloseReportsTheLastButtonsContext) {
    CloseRewardedAd(REWARD_RESULT_SUCCESS, 29.9, true);
    EXPECT_EQ(m_Logged.back().EventName, "CloseRewardedAd");
    EXPECT_EQ(Parameter("entry_point"), "Unknown");
    EXPECT_EQ(Parameter("entry_point_details"), "Unknown");
    EXPECT_EQ(Parameter("currency_given_qty"), "0");
    // The fraction is cut, not rounded: 29.9 seconds are reported as 29.
    EXPECT_EQ(Parameter("total_duration"), "29");
    EXPECT_EQ(Parameter("exit_reason"), "ReturnGame");
    EXPECT_EQ(Parameter("type"), "ThirdParty");

    TapRewardedAdCTA("Shop", "Polish", 25);
    EXPECT_EQ(m_Logged.back().EventName, "TapRewardedAdCTA");
    EXPECT_EQ(Parameter("currency_given_qty"), "25");
    // No context is passed here, so Shop, Polish and 25 can only come from the tap above.
    CloseRewardedAd(REWARD_RESULT_FAILED, 3, false);
    EXPECT_EQ(Parameter("entry_point"), "Shop");
    EXPECT_EQ(Parameter("entry_point_details"), "Polish");
    EXPECT_EQ(Parameter("currency_given_qty"), "25");
    EXPECT_EQ(Parameter("exit_reason"), "ReturnGame");
}

TEST_F(RewardedAdTelemetry, TheSkipResultFollowsTheResultAndTheCloseButton) {
    const struct {
        int result;
        bool skippable;
        std::string expected;
    } cases[] = {{REWARD_RESULT_FAILED, true, "Skipped"},     {REWARD_RESULT_FAILED, false, "Skipped"},
                 {REWARD_RESULT_SUCCESS, true, "NotSkipped"}, {REWARD_RESULT_SUCCESS, false, "NotSkippable"},
                 {REWARD_RESULT_NONE, false, "NotSkipped"},   {REWARD_RESULT_NONE, true, "NotSkipped"}};
    for (const auto& [result, skippable, expected] : cases) {
        CloseRewardedAd(result, 1, skippable);
        EXPECT_EQ(Parameter("skippable_result"), expected) << result << skippable;
    }
}

TEST_F(RewardedAdTelemetry, CachingNamesItsResultAndKind) {
    CacheRewardedAd("failure", "CrossPromo");
    EXPECT_EQ(m_Logged.back().EventName, "CacheRewardedAd");
    EXPECT_EQ(Parameter("result"), "failure");
    EXPECT_EQ(Parameter("type"), "CrossPromo");
}

} // namespace
} // namespace plumette
