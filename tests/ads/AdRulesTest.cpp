/*
 * Checks the rules that decide whether an ad may be shown. Asked directly, a wrapper answers with
 * a sum of bits, one for each rule that stands in the way, and 0 means that the ad may show; the
 * same rules are then met through real requests. Start gives its options to the facade, so a test
 * that needs options of the service itself replaces the wrapper's document with Answer. Shown ads,
 * stored counts and the parents' setting outlast such a replacement, and several tests build on
 * that.
 */
#include "ads/AdTestNetwork.h"
#include "ads/records/AdUtils.h"
#include "ads/wrapper/AdConvert.h"
#include "data/saving/SaveManager.h"
#include "parents/settings/UserPreferences.h"
#include "telemetry/core/TelemetryServiceManager.h"

namespace plumette::testads {
namespace {

using testing::ElementsAre;
using Result = AdWrapper::eShowInterstitialResult;
using eRewardResult = AdRewardInfo::eRewardResult;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AdRules : public AdRoad {};

// Puts the question without making a request, so no event is raised and no attempt is counted. The
// frequency is the number of the attempt being asked about, not the entry's limit.
int Bits(const std::string& location, const std::string& prefix = "", int frequency = 1) {
    return static_cast<int>(Wrapper("A").CanShowInterstitial(location, prefix, frequency, false));
}

void Show(const std::string& location) {
    AdvertisementHelper::ShowAdvertisement(location, 0, "", false);
}

TEST_F(AdRules, EachRuleReportsItsOwnBit) {
    Start({"A"}, {});
    // Three ads already shown today, so a cap of 3 is reached while a cap of 4 still has room.
    SaveManager::Instance().Save("AdsShownTodayCount", 3);
    // Each row changes one thing from a plain entry, so the expected number is that rule's own
    // bit. With a PaidFrequency of 3, attempt 2 is held back and attempt 6 passes; 0 blocks the
    // entry, and -1 lets attempt 7 through.
    const struct {
        std::string entries, options, prefix;
        int frequency, expected;
    } cases[] = {
        {Entry("MainMenu", "x"), "", "", 1, 0},
        {Entry("Launch", "x"), "", "", 1, 16},
        {Entry("MainMenu", "x", R"("Enabled": false)"), "", "", 1, 16},
        {Entry("MainMenu", "x"), R"("Enabled": false)", "", 1, 1},
        {Entry("MainMenu", "x"), R"("InterstitialsFirstRun": false)", "", 1, 4},
        {Entry("MainMenu", "x"), R"("MinutesBeforeFirstAd": 3)", "", 1, 8},
        {Entry("MainMenu", "x", R"("LocationPrefix": "LogEvent")"), "", "EndTimedEvent", 1, 32},
        {Entry("MainMenu", "x", R"("LocationPrefix": "LogEvent")"), "", "LogEvent", 1, 0},
        {Entry("MainMenu", "x"), "", "EndTimedEvent", 1, 0},
        {Entry("MainMenu", "x", R"("PaidFrequency": 3)"), "", "", 2, 256},
        {Entry("MainMenu", "x", R"("PaidFrequency": 3)"), "", "", 6, 0},
        {Entry("MainMenu", "x", R"("PaidFrequency": 0)"), "", "", 1, 256},
        {Entry("MainMenu", "x", R"("PaidFrequency": -1)"), "", "", 7, 0},
        {Entry("MainMenu", "x", R"("RequiredKeys": {"GIFT_OPENED": true})"), "", "", 1, 1024},
        {Entry("MainMenu", "x", R"("Type": "Reward", "MaxAdsPerDay": 3)"), "", "", 1, 4096},
        {Entry("MainMenu", "x", R"("Type": "Reward", "MaxAdsPerDay": 4)"), "", "", 1, 0},
        // The cap walk ends at the first entry without one.
        {Entry("MainMenu", "x", R"("MaxAdsPerDay": 0)") + ", " +
             Entry("MainMenu", "y", R"("Type": "Reward", "MaxAdsPerDay": 3)"),
         "", "", 1, 0},
        // The service bits come with the first location bit.
        {Entry("Launch", "x"), R"("Enabled": false, "MinutesBeforeFirstAd": 3)", "", 1, 1 + 8 + 16},
    };
    for (const auto& test : cases) {
        // A new document is enough to change the rules, so the services need not be started again
        // for each row.
        Wrapper("A").Answer(WrapperDocument({test.entries}, test.options));
        EXPECT_EQ(Bits("MainMenu", test.prefix, test.frequency), test.expected)
            << test.entries << test.options;
    }
}

TEST_F(AdRules, OfflineTheRuleOfTheInternetJoinsTheLocationBits) {
    Start({"A"}, {Entry("MainMenu", "x")});
    // Written in full because plain Network means the ad network type of this namespace.
    plumette::Network::SetOnline(false);
    // The change is noticed in a later frame; asking at once could still meet the old state.
    ASSERT_TRUE(StepUntil([] { return !VeltoInternetReachability::Instance().IsInternetReachable(); }));
    // Launch has no entry, which gives 16, and the missing connection adds 2 to it.
    EXPECT_EQ(Bits("Launch"), 16 + 2);
    Show("MainMenu");
    EXPECT_THAT(g_Events, ElementsAre("failure", "result"));
    EXPECT_THAT(g_Networks["A"].shows, testing::IsEmpty());
}

TEST_F(AdRules, AnAdHoldsBackTheNextForTheCooldownAndItsLocationForItsOwnTime) {
    Start({"A"}, {Entry("MainMenu", "x", R"("SecondsBetweenInterstitials": 30)")},
          R"("CooldownIntervals": {"0": 60})");
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // The shared cooldown gives 128 and the location's own 30 seconds give 512. Launch was not
    // shown, so below it has only the cooldown and its missing entry.
    EXPECT_EQ(Bits("MainMenu"), 128 + 512);
    EXPECT_EQ(Bits("Launch"), 128 + 16);

    // Replaces the service's document only. The 60-second cooldown belongs to the facade and still
    // holds, so just the 512 goes away.
    Wrapper("A").Answer(WrapperDocument({Entry("MainMenu", "x", R"("SecondsBetweenInterstitials": 30)")},
                                        R"("IgnoreTimeLocations": ["MainMenu"])"));
    EXPECT_EQ(Bits("MainMenu"), 128);
}

TEST_F(AdRules, ASessionWaitsForItsSecondsAfterTheServiceIsReady) {
    Start({"A"}, {Entry("MainMenu", "x")});
    Wrapper("A").Answer(
        WrapperDocument({Entry("MainMenu", "x")}, R"("SecondsBeforeFirstAdForSession": 100)"));
    EXPECT_EQ(Bits("MainMenu"), 8192);
    // The last argument lifts the session's wait.
    EXPECT_EQ(static_cast<int>(Wrapper("A").CanShowInterstitial("MainMenu", "", 1, true)), 0);
}

TEST_F(AdRules, TheDailyCapOfRewardAdsLiftsOnceADayHasPassedSinceItsFirstAd) {
    Start({"A"}, {Entry("Reward", "r", R"("Type": "Reward", "MaxAdsPerDay": 3)")});
    SaveManager& store = SaveManager::Instance();
    const float now = AdUtils::GetValidatedUnixTimestamp();

    store.Save("AdsShownTodayCount", 3);
    // 23 and 25 hours lie an hour to either side of the day's limit, far more than the rounding of
    // a float timestamp.
    store.Save("FirstShownDailyAd", now - 23 * 3600);
    EXPECT_EQ(Bits("Reward"), 4096);
    // The default of -1 tells a stored count from a missing key.
    EXPECT_EQ(store.Load("AdsShownTodayCount", -1), 3);

    store.Save("FirstShownDailyAd", now - 25 * 3600);
    // The question is not a pure read: finding the window over a day old, it also sets the stored
    // count back to 0.
    EXPECT_EQ(Bits("Reward"), 0);
    EXPECT_EQ(store.Load("AdsShownTodayCount", -1), 0);

    // Each reward ad shown counts towards the cap, from a window that starts with the first of them.
    for (int i = 0; i < 4; ++i) {
        Show("Reward");
        Events();
    }
    // The first three requests bring the count from 0 to 3. The fourth meets the cap, so it
    // neither shows nor counts.
    EXPECT_EQ(store.Load("AdsShownTodayCount", -1), 3);
    // A float holds present-day Unix seconds in steps of 128, so the tolerance is two such steps.
    EXPECT_NEAR(store.Load("FirstShownDailyAd", 0.0f), now, 256);
    EXPECT_EQ(Bits("Reward"), 4096);
    EXPECT_EQ(g_Networks["A"].shows.size(), 3u);
}

TEST_F(AdRules, IgnoringTheTimersSkipsEveryRule) {
    Start({"A"}, {Entry("MainMenu", "x", R"("PaidFrequency": 0)")}, R"("ListOfDisabledLocations": [])");
    Wrapper("A").Answer(
        WrapperDocument({Entry("MainMenu", "x", R"("PaidFrequency": 0)")}, R"("Enabled": false)"));
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", true);
    // Both the disabled service, bit 1, and the frequency of 0, bit 256, would have held this ad
    // back.
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("x"));
}

TEST_F(AdRules, AnUnansweredRewardAdFailsUnlessTheCleanUpTimeGaveTheReward) {
    Start({"A"}, {Entry("Reward", "r", R"("Type": "Reward", "CurrencyValue": 5)")});
    std::vector<eRewardResult> results;
    // Comes after the vector so that the handler is gone before the vector it fills.
    const Tracked listener;
    AdvertisementHelper::OnAdRewardResult.Add(
        &listener, [&](eRewardResult result, const AdRewardInfo&) { results.push_back(result); });
    Show("Reward");
    // Showing the ad succeeds even though the network gives no word on the reward; the reward
    // itself is reported as failed.
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // The entry's currency is counted whatever the result.
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("AD_REWARDED_TOTAL_CURRENCY"), "5");

    Wrapper("A").Answer(WrapperDocument({Entry("Reward", "r", R"("Type": "Reward")")},
                                        R"("AdHandlerWaitTime": 5, "AdHandlerCleanupTimer": 1)"));
    g_Networks["A"].show = Network::Answer::Silent;
    Show("Reward");
    // Lets the handler begin its show. The clean-up has to come while the silent ad is still
    // pending, before the wait of 5 seconds ends it as a failure.
    StepFrames();
    Wrapper("A").TriggerTimedCleanUp();
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // One result for each ad: the first ended without a reward answer, the second was given its
    // reward by the clean-up.
    EXPECT_THAT(results, ElementsAre(eRewardResult::REWARD_FAILED, eRewardResult::REWARD_SUCCESS));
}

TEST_F(AdRules, AdsSwitchedOffByTheParentsLeaveOnlyTheWhitelistedEntries) {
    // The parents' switch works only for a network that is not an outside ads SDK, so this is set
    // before the service starts.
    g_Networks["A"].isAdsSDK = false;
    Start({"A"}, {Entry("MainMenu", "x"), Entry("Launch", "y")}, R"("CanToggleAdvertisement": true)");
    EXPECT_EQ(Bits("MainMenu"), 0);
    UserPreferences::SetAdvertisementsEnabled(false);
    EXPECT_EQ(Bits("MainMenu"), 64);
    Wrapper("A").Answer(WrapperDocument({Entry("MainMenu", "x", R"("IsWhiteListed": true)")}));
    EXPECT_EQ(Bits("MainMenu"), 0);

    // An outside ad network never lets the parents switch ads off.
    g_Networks["A"].isAdsSDK = true;
    // The whitelist mark is gone and the setting is still off, so the 0 below comes from the kind
    // of network alone.
    Wrapper("A").Answer(WrapperDocument({Entry("MainMenu", "x")}));
    EXPECT_EQ(Bits("MainMenu"), 0);
}

TEST_F(AdRules, AnAdShownAtOneLocationHoldsBackAnotherUnlessItsEntryIsWhitelisted) {
    // Once an ad was shown at Launch, MainMenu entries are to be skipped; the empty list of
    // services sets no limit on which service showed it.
    const std::string rule = R"("ConditionalLocations": [{"LocationsCheckedForCondition": ["Launch"],
        "SkipDisplayForTheseLocations": ["MainMenu"], "ServicesToCheck": []}])";
    Start({"A"},
          {Entry("Launch", "l"), Entry("MainMenu", "m"), Entry("MainMenu", "w", R"("IsWhiteListed": true)")},
          rule);
    Show("MainMenu");
    Show("Launch");
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result", "success", "result", "success", "result"));
    // The first MainMenu request comes before any ad at Launch and shows m. After l was shown, m
    // is held back and the whitelisted w takes its place.
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("m", "l", "w"));

    // Without w nothing is left to show, since the ad at Launch is still remembered.
    Wrapper("A").Answer(WrapperDocument({Entry("MainMenu", "m")}));
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("m", "l", "w"));
}

TEST_F(AdRules, AHubButtonAdMovesNoTimerAndLetsTheFirstRunRuleThrough) {
    Start({"A"}, {Entry("MainMenuHubButton", "h", R"("Type": "HubButton")"), Entry("MainMenu", "x")},
          R"("CooldownIntervals": {"0": 60})");
    Wrapper("A").Answer(
        WrapperDocument({Entry("MainMenuHubButton", "h", R"("Type": "HubButton")"), Entry("MainMenu", "x")},
                        R"("InterstitialsFirstRun": false)"));
    EXPECT_EQ(Bits("MainMenu"), 4);

    // A handler that takes up a hub-button entry lifts the first-run rule.
    bool preloaded = false;
    // The service is registered as "A", so names are matched in any case here.
    AdvertisementHelper::PreloadService("a", [&](bool success) { preloaded = success; });
    ASSERT_TRUE(StepUntil([&] { return preloaded; }));
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("h"));
    EXPECT_EQ(AdvertisementHelper::CurrentAdType(), AdType::HubButton);
    EXPECT_EQ(Bits("MainMenu"), 0);
    AdvertisementHelper::ShowAdvertisement("MainMenuHubButton", 0, "", true);
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // The facade has a cooldown, and a hub-button ad must not start it, or the next request would
    // be held back by 128.
    EXPECT_EQ(AdvertisementHelper::LastShownTime(), 0);
    EXPECT_EQ(AdvertisementHelper::CurrentAdType(), AdType::None);

    // The current type is back at None, yet the first-run rule stays lifted; otherwise this
    // request would fail on bit 4. This ordinary ad does move the timer.
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_GT(AdvertisementHelper::LastShownTime(), 0);
    EXPECT_EQ(Bits("MainMenu"), 128);
}

TEST(AdConvert, ReadsMembersInAnyCaseAndReportsEveryFailureAsOne) {
    EXPECT_EQ(AdExtensions::ConvertTo<AdType>(Value("hubbutton")), AdType::HubButton);
    EXPECT_EQ(AdExtensions::ConvertTo<int>(Value(7)), 7);
    // A string of digits is not turned into a number.
    EXPECT_THROW(AdExtensions::ConvertTo<int>(Value("7")), std::runtime_error);
    try {
        AdExtensions::ConvertTo<AdType>(Value("Movie"));
        // Reached only if nothing was thrown. The message is the same whatever went wrong, so
        // callers cannot learn the cause from it.
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Convert exception");
    }
}

} // namespace
} // namespace plumette::testads
