/*
 * Runs the in-game ad timer and the timed ad service on stepped time against one pretend service,
 * playing the ad's part by sending statuses to that service's listener. The fixture brings up
 * configuration, network, scene and flow first, then registers the service and turns ads on. Tests
 * move the clock with StepSeconds and read the outcome from the loads and shows recorded in the
 * shared g_Networks map, which the fixture clears at its start.
 */
#include "AdTestNetwork.h"
#include "ads/timers/InGameAdTimer.h"
#include "ads/timers/TimedAdService.h"
#include "data/config/ConfigurationManager.h"
#include "framework/pause/PauseManager.h"

namespace plumette {
namespace {

using namespace testads;

constexpr std::string_view kTimerFlow = R"(
<flow>
  <action key="CLOSE"/>
  <action key="MENU" view="MENU"/>
  <action key="POLISH" view="POLISH"/>
  <view key="MENU" name="Menu"/>
  <view key="POLISH" name="NailPolishMode"/>
</flow>)";

/// One service, "CLOCK", whose ads the test opens and closes by hand, on the menu of a two-view flow.
class AdTimers : public testing::Test {
protected:
    explicit AdTimers(int inGameSeconds = 120) {
        g_Networks.clear();
        // The doubled braces are fmt escapes: 120 gives {"InGameAdSeconds": 120}. The asset is
        // added before Initialize so that the manager can find it.
        AddTestAsset("configs/Configs/Configurations.json",
                     fmt::format(R"({{"InGameAdSeconds": {}}})", inGameSeconds));
        ConfigurationManager::Instance().Initialize();
        plumette::Network::SetOnline(true);
        EXPECT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
        LoadTestScene("");
        AddTestAsset("configs/TimerFlow.xml", kTimerFlow);
        for (const std::string name : {"Menu", "NailPolishMode"})
            AddTestAsset("scenes/" + name + ".yaml", "[{name: " + name + ", components: {View: }}]");
        AddTestAsset("scenes/Initialization.yaml", "");
        FlowManager::Instance().Launch("TimerFlow", "MENU");
        Settle();

        AdWrapper::RegisterService<TestAdWrapper>("CLOCK");
        // The first argument of Entry is the location and the second the id. Loads and shows
        // record ids, while TimedAdReady passes the location.
        Wrapper().Answer(WrapperDocument({Entry("InGame", "in-game"), Entry("TimedAd", "timed")}));
        AdvertisementHelper::Initialize();
        AdvertisementHelper::Configuration().OnDataServerResponse(
            {.Data = R"({"Enabled": true, "ListOfAdServices": ["CLOCK"], "CooldownIntervals": {"0": 0},
                         "BaseTimedAdCooldown": 5})"});
        AdvertisementHelper::OnAdResult.Add(&m_Listener, [this] { ++m_Results; });
    }

    static void Settle() {
        EXPECT_TRUE(StepUntil([] { return !FlowManager::Instance().IsBusy(); }));
        StepFrames();
    }
    // The cast holds only because "CLOCK" is registered as a TestAdWrapper, and the lookup is
    // dereferenced unchecked, so call this after RegisterService.
    static TestAdWrapper& Wrapper() {
        return static_cast<TestAdWrapper&>(
            *AdvertisementHelper::GetAdServiceFromName("CLOCK")->Advertisement());
    }
    static AdStatusListener& Listener() {
        return *AdvertisementHelper::GetAdServiceFromName("CLOCK")->Listener();
    }
    static testads::Network& Clock() { return g_Networks["CLOCK"]; }

    TestPlatform m_Platform;
    // Declared before m_Listener, so it outlives the result handler that writes to it through the
    // captured fixture.
    int m_Results = 0;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

class InGameAdTimerOff : public AdTimers {
protected:
    InGameAdTimerOff() : AdTimers(0) {}
};

// With a setting of 0 the timer's object is gone within two frames, and 200 seconds on the polish
// view bring no show.
TEST_F(InGameAdTimerOff, RemovesItselfAndNeverAsks) {
    InGameAdTimer::ResumeTimer();
    StepFrames(2);
    EXPECT_FALSE(Scenes::FindObject(InGameAdTimer::OBJECT_NAME));
    FlowManager::Instance().TriggerAction("POLISH");
    StepSeconds(200);
    EXPECT_TRUE(Clock().shows.empty());
}

TEST_F(AdTimers, TheInGameAdWaitsForADesignViewAndHoldsTheGameWhileItShows) {
    // The silent network records the show but reports nothing, which leaves the test to send the
    // displayed and dismissed statuses itself.
    Clock().show = testads::Network::Answer::Silent;
    InGameAdTimer::ResumeTimer();
    StepSeconds(121);
    EXPECT_TRUE(Clock().shows.empty());
    EXPECT_EQ(m_Results, 0);
    // Full and still, until the hand view starts it again.
    ASSERT_TRUE(InGameAdTimer::Instance());
    EXPECT_TRUE(InGameAdTimer::Instance()->GetTimer().IsPaused());
    EXPECT_EQ(InGameAdTimer::Instance()->GetTimer().TimeLeft(), 120);

    FlowManager::Instance().TriggerAction("POLISH");
    Settle();
    // The pretend scene holds only a plain View, so the test makes the call that starts the timer.
    InGameAdTimer::ResumeTimer();
    // 119 seconds stay just short of the 120 configured, and 2 more reach 121.
    StepSeconds(119);
    EXPECT_TRUE(Clock().shows.empty());
    StepSeconds(2);
    ASSERT_EQ(Clock().shows, std::vector<std::string>{"in-game"});
    EXPECT_TRUE(InGameAdTimer::Instance()->IsAttempting());
    // An attempt alone does not pause the game; the pause comes with AD_DISPLAYED.
    EXPECT_FALSE(PauseManager::Instance().IsPaused());

    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAYED);
    StepFrames(2);
    EXPECT_TRUE(PauseManager::Instance().IsPaused());

    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_DISMISSED);
    EXPECT_TRUE(StepUntil([this] { return m_Results > 0; }, 40));
    EXPECT_FALSE(PauseManager::Instance().IsPaused());
    EXPECT_FALSE(InGameAdTimer::Instance()->IsAttempting());
    EXPECT_TRUE(InGameAdTimer::Instance()->GetTimer().IsStarted());
    // A restarted timer begins at 120, and the bound of 110 allows for time run since then.
    EXPECT_GT(InGameAdTimer::Instance()->GetTimer().TimeLeft(), 110);
}

TEST_F(AdTimers, AClosedAdLeavesOneTimedAdThatPreloadsAfterTheInterval) {
    TimedAdService::Init();
    // The second Init must add nothing, which the single load and single ready event below
    // confirm.
    TimedAdService::Init();
    std::vector<std::string> ready;
    // Declared after the vector, so the handler that captures it by reference goes first.
    const Tracked listener;
    TimedAdService::TimedAdReady().Add(&listener,
                                       [&ready](const std::string& location) { ready.push_back(location); });

    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_DISMISSED);
    StepSeconds(1);
    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_CLOSED_BY_USER);
    ASSERT_TRUE(TimedAdService::PendingTimedAd());
    // A full 5 one second after the dismissal shows that the later close starts the interval
    // afresh; otherwise about 4 would be left.
    EXPECT_EQ(TimedAdService::PendingTimedAd()->TimeLeft(), 5);
    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAYED);
    EXPECT_FALSE(TimedAdService::PendingTimedAd());

    Listener().SendServiceStatus(eAdvertisementServiceStatus::AD_DISMISSED);
    // 4.5 seconds are short of the 5-second interval, and 1 more passes it.
    StepSeconds(4.5f);
    EXPECT_TRUE(Clock().loads.empty());
    StepSeconds(1);
    EXPECT_TRUE(StepUntil([&ready] { return !ready.empty(); }, 5));
    EXPECT_EQ(Clock().loads, std::vector<std::string>{"timed"});
    EXPECT_EQ(ready, std::vector<std::string>{"TimedAd"});
    // The preload leaves a new timed ad pending, with its interval nearly full.
    ASSERT_TRUE(TimedAdService::PendingTimedAd());
    EXPECT_GT(TimedAdService::PendingTimedAd()->TimeLeft(), 4);
}

} // namespace
} // namespace plumette
