/*
 * Drives the ad library frame by frame and compares, in order, the events it sends. Requests
 * return at once and are answered in later frames, so the tests step time between a request and
 * its check. The path runs from Init through loading and "ready" to showing, clicking and closing,
 * and AdEvents turns each step into one string. MediationStandIn starts from a bare platform,
 * while InterstitialOnScreen also draws the ad and taps it.
 */
#include "platform/ads/MediationSdk.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"

namespace plumette {
namespace {

using testing::ElementsAre;

/// Writes down every event of the interstitial, in order.
class AdEvents : public Tracked {
public:
    AdEvents() {
        auto& events = MediationSdk::Interstitial();
        events.ready.Add(this, [this] { heard.push_back("ready"); });
        // The reason is joined to the event's name, so that one string checks both, as in
        // "loadFailed No ads to show".
        events.loadFailed.Add(
            this, [this](const MediationError& e) { heard.push_back("loadFailed " + e.description); });
        events.opened.Add(this, [this] { heard.push_back("opened"); });
        events.closed.Add(this, [this] { heard.push_back("closed"); });
        events.showFailed.Add(
            this, [this](const MediationError& e) { heard.push_back("showFailed " + e.description); });
        events.impressionSucceeded.Add(
            this, [this](const ImpressionData& d) { heard.push_back("impression " + d.adNetwork); });
        events.clicked.Add(this, [this] { heard.push_back("clicked"); });
        MediationSdk::InitializationCompleted().Add(this, [this] { heard.push_back("initialized"); });
    }

    std::vector<std::string> heard;
};

class MediationStandIn : public testing::Test {
protected:
    explicit MediationStandIn(std::string_view settings = {}) : m_Platform(settings) {}

    void Start() {
        MediationSdk::Init("app-key");
        // "initialized" is awaited and then cleared, so a test that calls Start begins with an
        // empty list. A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(StepUntil([this] { return !m_Events.heard.empty(); }, 2));
        m_Events.heard.clear();
    }

    void Load() {
        MediationSdk::LoadInterstitial();
        // Steps a fixed time instead of waiting for an event, because a silent fill sends none.
        StepSeconds(2);
    }

    // Declared before the events, so that the platform exists when the handlers are added and
    // outlives them.
    TestPlatform m_Platform;
    AdEvents m_Events;
};

TEST_F(MediationStandIn, AnswersInLaterFramesAndRecordsEveryCall) {
    MediationSdk::SetConsent(false);
    MediationSdk::SetMetaData("is_child_directed", "true");
    MediationSdk::Init("app-key");
    EXPECT_TRUE(m_Events.heard.empty());
    StepSeconds(1);
    EXPECT_THAT(m_Events.heard, ElementsAre("initialized"));
    // Calls are recorded with their arguments, including those made before Init.
    EXPECT_THAT(MediationSdk::Calls(),
                ElementsAre("setConsent false", "setMetaData is_child_directed true", "init app-key"));

    MediationSdk::LoadInterstitial();
    // Two frames are too few for a load, which shows that readiness is not reported early.
    StepFrames(2);
    EXPECT_FALSE(MediationSdk::IsInterstitialReady());
    StepSeconds(1);
    EXPECT_TRUE(MediationSdk::IsInterstitialReady());

    MediationSdk::ShowInterstitial("MainMenu");
    StepSeconds(0.5f);
    EXPECT_TRUE(MediationSdk::IsShowing());
    // Clicked and closed in the same frame, the ad still reports both in that order.
    MediationSdk::Click();
    MediationSdk::Close();
    StepFrames(2);
    EXPECT_THAT(m_Events.heard, ElementsAre("initialized", "ready", "opened", "impression DesktopHouseAds",
                                            "clicked", "closed"));
    // A shown ad is used up, so another load is needed before the next show.
    EXPECT_FALSE(MediationSdk::IsShowing() || MediationSdk::IsInterstitialReady());
}

TEST_F(MediationStandIn, CanHaveNoAdStaySilentOrFail) {
    Start();
    MediationSdk::SetFill(AdFill::NoFill);
    Load();
    EXPECT_THAT(m_Events.heard, ElementsAre("loadFailed No ads to show"));

    m_Events.heard.clear();
    MediationSdk::SetFill(AdFill::Silent);
    Load();
    // With this fill even a show without a loaded ad stays unanswered, where otherwise "no ad is
    // loaded" would come.
    MediationSdk::ShowInterstitial("MainMenu");
    StepSeconds(20);
    EXPECT_TRUE(m_Events.heard.empty());

    // This fill loads normally and fails only at the show, hence "ready" before the failure.
    MediationSdk::SetFill(AdFill::Fail);
    Load();
    MediationSdk::ShowInterstitial("MainMenu");
    StepSeconds(1);
    EXPECT_THAT(m_Events.heard, ElementsAre("ready", "showFailed Show failed: the ad could not be played"));
}

TEST_F(MediationStandIn, RefusesShowsItCannotServe) {
    Start();
    MediationSdk::ShowInterstitial("MainMenu");
    StepSeconds(0.5f);
    Load();
    MediationSdk::SetCappedPlacements({"Capped"});
    EXPECT_TRUE(MediationSdk::IsInterstitialPlacementCapped("Capped"));
    MediationSdk::ShowInterstitial("Capped");
    StepSeconds(0.5f);
    EXPECT_THAT(m_Events.heard, ElementsAre("showFailed Show failed: no ad is loaded", "ready",
                                            "showFailed Show failed: the placement is capped"));
    // A show refused for its placement does not use up the loaded ad.
    EXPECT_TRUE(MediationSdk::IsInterstitialReady());
}

TEST_F(MediationStandIn, NeedsKeysToStart) {
    std::vector<std::string> quality;
    // A blank key counts as none, so "initialized" does not come.
    MediationSdk::Init(" ");
    MediationSdk::AdQualityInitialize(
        "", {.listener = {.onSuccess = [&] { quality.push_back("up"); },
                          .onFailed = [&](int, const std::string&) { quality.push_back("failed"); }}});
    MediationSdk::AdQualityInitialize(
        "quality-key",
        {.userId = "id", .userIdSet = true, .listener = {.onSuccess = [&] { quality.push_back("up"); }}});
    StepSeconds(3);
    EXPECT_TRUE(m_Events.heard.empty());
    EXPECT_THAT(quality, ElementsAre("failed", "up"));
    MediationSdk::LoadInterstitial();
    // Two frames are enough for this refusal, though not for a real load.
    StepFrames(2);
    EXPECT_THAT(m_Events.heard, ElementsAre("loadFailed Load failed: the library is not initialised"));
    EXPECT_EQ(MediationSdk::Calls().back(), "loadInterstitial");
    // Index 2 is the third call, after Init and the first quality call, so refused calls are
    // recorded too. The user id follows the key.
    EXPECT_EQ(MediationSdk::Calls().at(2), "adQuality.initialize quality-key id");
}

class MediationStandInSettings : public MediationStandIn {
protected:
    // The settings go in through the constructor because the platform is built before the test's
    // body runs.
    MediationStandInSettings() : MediationStandIn("adMediation: {fill: NoFill}") {}
};

TEST_F(MediationStandInSettings, TakesItsFillFromTheSettings) {
    EXPECT_EQ(MediationSdk::Fill(), AdFill::NoFill);
}

class InterstitialOnScreen : public PixelTest {
protected:
    InterstitialOnScreen() {
        // With a black background, any other colour on the screen comes from the ad.
        LoadTestScene("- {name: Game, components: {Camera: {background: '#000000'}}}");
        MediationSdk::Init("app-key");
        StepSeconds(1);
        MediationSdk::LoadInterstitial();
        StepSeconds(1);
        MediationSdk::ShowInterstitial("MainMenu");
        StepSeconds(1.5f);
    }

    static Vec2 PixelOf(std::string_view name) {
        const SceneObject& object = *Scenes::FindObject(name);
        // Uses the last camera in the list, so the named object must be one that this camera
        // draws. Both the object and a camera have to exist.
        return Camera::All().back()->WorldToScreenPoint(object.GetTransform().Position());
    }

    static void Tap(Vec2 pixel) {
        Input::Press(1, pixel);
        // A frame between press and release lets the game see the finger down before it lifts.
        StepFrames();
        Input::Release(1);
        StepFrames(3);
    }

    // Members are built before the constructor's body, so the events already listen when Init is
    // called, and "initialized" stays in the list.
    TestPlatform m_Platform;
    AdEvents m_Events;
};

TEST_F(InterstitialOnScreen, CoversTheGameUntilItsCloseControlIsTapped) {
    ASSERT_TRUE(MediationSdk::IsShowing());
    const Image shown = Shot();
    EXPECT_GT(CoveredArea(shown, Color32{0, 0, 0, 255}).width, 1000);
    // The same spot is checked again after closing: covered now, black then.
    EXPECT_THAT(PixelAt(shown, {-500, 300}), testing::Not(IsColor("#000000", 20)));

    // A tap on the ad away from its close control counts as a click and leaves it open, which puts
    // "clicked" before "closed" below.
    Tap({512, 600});
    EXPECT_TRUE(MediationSdk::IsShowing());
    Tap(PixelOf("Close"));
    EXPECT_FALSE(MediationSdk::IsShowing());
    EXPECT_THAT(m_Events.heard, ElementsAre("initialized", "ready", "opened", "impression DesktopHouseAds",
                                            "clicked", "closed"));
    EXPECT_THAT(PixelAt(Shot(), {-500, 300}), IsColor("#000000"));
}

} // namespace
} // namespace plumette
