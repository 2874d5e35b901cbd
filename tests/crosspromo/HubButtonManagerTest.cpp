/*
 * Runs the hub button's manager in a small game of two screens, with a test content server and the
 * ads replaced by their preload answers. ShowHubButton stores a request for a location, a
 * successful preload answer turns it into a button on the asking screen, and a screen change, a
 * lost network or a removal takes the button away. The fixture must start the network and fetch
 * the icons before a manager is started. The later cases follow the cycle of app icons over time
 * and over a restart.
 */
#include "ads/core/AdvertisementHelper.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/saving/SaveManager.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "native/device/VeltoInternetReachability.h"
#include "support/TestPlatform.h"
#include "support/TestServices.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/touch/TouchManager.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;
using eStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;

// Each action leads to the view of the same key, so triggering YARD is enough to leave the salon.
constexpr std::string_view kFlow = R"(
<flow>
  <action key="SALON" view="SALON"/>
  <action key="YARD" view="YARD"/>
  <view key="SALON" name="Salon"/>
  <view key="YARD" name="Yard"/>
</flow>)";

constexpr std::string_view kCreatives = R"({"Creatives": {
    "AAA": {"IconURI": [{"URI": "AAA_icon.png"}]},
    "BBB": {"IconURI": [{"URI": "BBB_icon.png"}]},
    "CCC": {"IconURI": [{"URI": "CCC_icon.png"}]}}})";

std::string ButtonDocument(std::string_view cycleType = "NoCycle",
                           std::string_view buttonTypes = R"(["Simple"])",
                           std::string_view simple = R"(["Icon_Shine"])",
                           std::string_view complex = R"(["Blurb_Wave"])") {
    // The placeholders are filled in the order of the text, not of the parameters: cycle type,
    // simple, complex, and the button types last. InGame is the location that the document does
    // not enable for a paid user.
    return fmt::format(R"({{"CycleType": "{}", "Apps": ["AAA", "BBB", "CCC"],
        "Mask": "button_mask.png", "Outline": "button_outline.png",
        "SimpleAnimations": {}, "ComplexAnimations": {},
        "Locations": {{"MainMenu": {{"EnabledForPaidUser": true, "ButtonTypes": {}}},
                       "InGame": {{"EnabledForPaidUser": false}}}}}})",
                       cycleType, simple, complex, buttonTypes);
}

/// A game of two screens on the network, whose content server has three apps' icons. The ads stand in
/// for themselves by their preload answer.
class HubButtonOnAScreen : public Test {
protected:
    HubButtonOnAScreen() {
        VeltoTelemetry::EventLogged().Add(&m_Listener, [this](const sQueuedEvent& event) {
            // An event without a location is still kept, with nothing after the space.
            const TelemetryValue* location = event.Parameters.Find("location");
            // Other telemetry is left out, so a test can compare the whole list of events.
            if (event.EventName == "DisplayVNButton" ||
                plumette::Contains(event.EventName, "VeltoNetworkHubButton"))
                events.push_back(event.EventName + " " + (location ? location->value() : std::string()));
        });
        StartNetwork();
        // The shade grows by 40 before each picture: 100, 140, 180, 220, then 260, which the cast
        // to a byte turns into 4. All five pictures therefore differ.
        int shade = 60;
        for (const std::string name :
             {"AAA_icon.png", "BBB_icon.png", "CCC_icon.png", "button_mask.png", "button_outline.png"})
            m_Services.ServeContent(
                "prod/" + name,
                Image(8, 8, Color32{200, 100, static_cast<std::uint8_t>(shade += 40), 255}).EncodePng());
        AddTestAsset("configs/Configs/VeltoNetworkCreatives.json", kCreatives);
        // The creatives are loaded and their icons fetched before the flow starts, so the first
        // screen already finds the pictures in the cache.
        m_Creatives->Load();
        FetchIcons();

        LoadTestScene("");
        AddTestAsset("configs/ButtonFlow.xml", kFlow);
        AddTestAsset("scenes/Salon.yaml", "[{name: Salon, components: {View: }}]");
        AddTestAsset("scenes/Yard.yaml", "[{name: Yard, components: {View: }}]");
        AddTestAsset("scenes/Initialization.yaml", "");
        FlowManager::Instance().Launch("ButtonFlow", "SALON");
        Settle();
    }

    static void StartNetwork() {
        // Reachability is reported before the service exists, and the profile is loaded before the
        // service is initialized. The restart case repeats this same order.
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
        service->Initialize("NailSalon");
    }

    /// The icons, mask and outline into the content cache; from their files after the first time.
    static void FetchIcons() {
        std::vector<std::string> uris;
        for (const char* name :
             {"AAA_icon.png", "BBB_icon.png", "CCC_icon.png", "button_mask.png", "button_outline.png"})
            uris.push_back(URIExtensions::BuildAssetURI(name));
        // The download ends through its callback, so frames are stepped until the flag turns true.
        bool fetched = false;
        VeltoNetworkContentProvider::Download(uris, [&] { fetched = true; });
        EXPECT_TRUE(StepUntil([&] { return fetched; }));
    }

    static void Settle() {
        // A screen change is over only when the flow is idle and touches are handled again; a test
        // that went on sooner could still meet the old screen.
        EXPECT_TRUE(StepUntil([] {
            return !FlowManager::Instance().IsBusy() && TouchManager::Instance().IsHandlingTouches();
        }));
    }

    VeltoNetworkHubButtonManager& Start(const std::string& document = ButtonDocument()) {
        // The document has to be in place before the manager is initialized. Calling Start again
        // in one test gives the same manager a new document.
        AddTestAsset("configs/Configs/VeltoNetworkHubButton.json", document);
        VeltoNetworkHubButtonManager& manager = VeltoNetworkHubButtonManager::Instance();
        manager.Initialize(false);
        manager.OnVeltoNetworkHubButtonStatusChanged.Add([this](eStatus status) {
            if (status == eStatus::SWITCH_ICON)
                switches.push_back(Time::Now());
        });
        return manager;
    }

    // Asks for the current view each time, so after a flow change it names the new screen.
    static Transform& Screen() { return FlowManager::Instance().CurrentView()->GetTransform(); }
    /// What the ads answer to the preload of the button's location.
    static void Preloaded(bool success = true) {
        // The ads know the place by the location's name followed by HubButton: MainMenu becomes
        // MainMenuHubButton.
        AdvertisementHelper::OnPreloadResult(success, "MainMenuHubButton");
    }

    static std::shared_ptr<Texture> DrawnIcon(const VeltoNetworkHubButton& button) {
        // Reads the texture that the renderer really uses, so a test can check the picture apart
        // from the app name that the button reports.
        const Ref<SceneObject> icon = button.Object().Find("Press/Look/Icon");
        return icon->GetComponent<Renderer>()->GetMaterial()->MainTexture();
    }

    /// The first frame of each switch: an effect may report its moment on two frames running.
    std::vector<double> Transitions() const {
        std::vector<double> starts;
        // Switches at 15.30, 15.33 and 20.60 give 15.30 and 20.60. Half a second is longer than a
        // repeated report and far shorter than the time between two changes.
        for (const double time : switches)
            if (starts.empty() || time - starts.back() > 0.5)
                starts.push_back(time);
        return starts;
    }

    TestServices m_Services;
    TestPlatform m_Platform{m_Services.Settings()};
    LogCapture m_Log;
    std::shared_ptr<VeltoNetworkCreativesConfiguration> m_Creatives =
        DynamicConfiguration::Create<VeltoNetworkCreativesConfiguration>();
    std::vector<std::string> events;
    std::vector<double> switches;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(HubButtonOnAScreen, ComesOnTheScreenThatAskedOnceItsAdIsPreloadedAndGoesWithIt) {
    VeltoNetworkHubButtonManager& manager = Start();
    ASSERT_TRUE(VeltoNetworkHubButtonManager::Initialized());
    // The request alone makes no button, and a failed preload leaves the request standing, so the
    // successful answer below can still serve it.
    manager.ShowHubButton("MainMenu", &Screen());
    EXPECT_FALSE(manager.Button());
    Preloaded(false);
    EXPECT_FALSE(manager.Button());

    Preloaded();
    const Ref<VeltoNetworkHubButton> button = manager.Button();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->Object().IsUnder(Screen().Object()));
    // The path is the location followed by the animation's name, which picks the template made for
    // this screen.
    EXPECT_EQ(manager.TemplatePathCache(), "VeltoNetworkHubButton/MainMenuIcon_Shine");
    EXPECT_EQ(VeltoNetworkHubButtonManager::CurrentButtonAnimationName(), "Icon_Shine");
    // The button exists at once but slides in first; it counts as displayed only after that.
    EXPECT_EQ(button->CurrentStatus(), eStatus::SLIDING_IN);
    StepSeconds(1);
    EXPECT_EQ(button->CurrentStatus(), eStatus::DISPLAYED);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetCurrentImage(), "AAA");
    EXPECT_TRUE(DrawnIcon(*button));
    EXPECT_THAT(events,
                ElementsAre("DisplayVNButton MainMenu", "VeltoNetworkHubButton.ButtonServed MainMenu"));

    // Another screen closes this one, and the button with it.
    FlowManager::Instance().TriggerAction("YARD");
    Settle();
    // The reference turns false when its object is destroyed, so this shows that the button is
    // gone and not just hidden.
    EXPECT_FALSE(button);
    EXPECT_EQ(manager.LocationCache(), "");
    EXPECT_FALSE(manager.CanShowHubButton());
    // The request was forgotten with the screen, so a late answer from the ads finds nothing to
    // show.
    Preloaded();
    EXPECT_FALSE(manager.Button());
}

TEST_F(HubButtonOnAScreen, AMistypedCycleNameIsReportedAndTheButtonStillComesWithItsFirstApp) {
    // The unknown cycle name is only logged; the button does not depend on it to appear.
    VeltoNetworkHubButtonManager& manager = Start(ButtonDocument("SessionCycles"));
    manager.ShowHubButton("MainMenu", &Screen());
    Preloaded();
    ASSERT_TRUE(manager.Button());
    EXPECT_EQ(manager.Button()->GetCurrentImage(), "AAA");
    EXPECT_TRUE(m_Log.Contains("\"SessionCycles\" is not a cycle type"));
    StepSeconds(1);
    EXPECT_EQ(manager.Button()->CurrentStatus(), eStatus::DISPLAYED);
}

TEST_F(HubButtonOnAScreen, ShowsNothingWhereTheLocationDoesNotAllowItOrAnotherScreenIsOn) {
    VeltoNetworkHubButtonManager& manager = Start();
    manager.ShowHubButton("InGame", &Screen());
    Preloaded();
    // The location's own answer is tried as well, so the missing button is due to the location's
    // settings and not to an answer under another name.
    AdvertisementHelper::OnPreloadResult(true, "InGameHubButton");
    EXPECT_FALSE(manager.Button());

    // Here the location is allowed, but its screen closes before the ads answer.
    manager.ShowHubButton("MainMenu", &Screen());
    FlowManager::Instance().TriggerAction("YARD");
    Settle();
    Preloaded();
    EXPECT_FALSE(manager.Button());
}

TEST_F(HubButtonOnAScreen, EmptyAnimationListsNameNoAnimationAndShowNothing) {
    // The types are empty, or name a list that is itself empty; in each case there is no animation
    // to choose.
    for (const char* types : {"[]", R"(["Complex"])", R"(["Simple"])"}) {
        VeltoNetworkHubButtonManager& manager = Start(ButtonDocument("NoCycle", types, "[]", "[]"));
        manager.ShowHubButton("MainMenu", &Screen());
        // A new capture for each round, so that a message of the round before cannot satisfy the
        // check.
        const LogCapture log;
        Preloaded();
        EXPECT_FALSE(manager.Button()) << types;
        EXPECT_TRUE(log.Contains("Button Animation is not set")) << types;
        // Forgets the request too, so the next round starts from nothing.
        manager.RemoveVeltoNetworkHubButton(true);
    }
}

TEST_F(HubButtonOnAScreen, AnOffsetThatIsNotTwoNumbersLeavesNoButtonAndKeepsTheRequest) {
    std::string document = ButtonDocument();
    // Only the MainMenu entry has this flag set to true, so only that entry gets the bad offset.
    document = Replace(document, R"("EnabledForPaidUser": true,)",
                       R"("EnabledForPaidUser": true, "ButtonOffsetPercentage": "ten",)");
    VeltoNetworkHubButtonManager& manager = Start(document);
    manager.ShowHubButton("MainMenu", &Screen());
    // Counted before the answer, so that a refused button left behind on the screen would show up
    // in the comparison below.
    const int children = Screen().Object().ChildCount();
    const LogCapture log;
    Preloaded();
    EXPECT_FALSE(manager.Button());
    EXPECT_TRUE(log.Contains("The button offset is not two numbers: ten"));
    EXPECT_TRUE(log.Contains("could not be created"));
    StepFrames(1);
    EXPECT_EQ(Screen().Object().ChildCount(), children);
    // The request survives the failure, unlike after a screen change.
    EXPECT_TRUE(manager.CanShowHubButton());
    EXPECT_EQ(manager.LocationCache(), "MainMenu");
}

TEST_F(HubButtonOnAScreen, GoesWithTheNetworkAndComesBackWithItButNotAfterItWasForgotten) {
    VeltoNetworkHubButtonManager& manager = Start();
    manager.ShowHubButton("MainMenu", &Screen());
    Preloaded();
    ASSERT_TRUE(manager.Button());

    VeltoInternetReachability::Instance().InternetIsReachableCallback("false");
    EXPECT_FALSE(manager.Button());
    // Losing the network takes the button away but keeps the request. The return of the network
    // then needs a new preload answer before the button comes back.
    EXPECT_TRUE(manager.CanShowHubButton());
    VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
    Preloaded();
    const Ref<VeltoNetworkHubButton> back = manager.Button();
    ASSERT_TRUE(back);
    // The parent is not kept for this.
    EXPECT_TRUE(back->Object().IsUnder(manager.Object()));

    // Passing true forgets the location as well, so neither the network's return nor a new answer
    // brings the button back.
    manager.RemoveVeltoNetworkHubButton(true);
    VeltoInternetReachability::Instance().InternetIsReachableCallback("false");
    VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
    EXPECT_FALSE(manager.CanShowHubButton());
    EXPECT_EQ(manager.LocationCache(), "");
    Preloaded();
    EXPECT_FALSE(manager.Button());
}

// The parameter is the length of a frame in seconds; the cycle must keep the same times at each of
// them.
class HubButtonCycle : public HubButtonOnAScreen, public WithParamInterface<float> {};

TEST_P(HubButtonCycle, TheFirstChangeComesFifteenSecondsAfterTheShowAndEachLaterFiveAfterTheLast) {
    const float frame = GetParam();
    VeltoNetworkHubButtonManager& manager = Start();
    manager.ShowHubButton("MainMenu", &Screen());
    // Taken right after the request, since the wait is measured from the show. The document sets
    // no times, so the defaults apply: a start delay of 10 s and a cycle of 5 s make 15 s.
    const double shown = Time::Now();
    Preloaded();
    const Ref<VeltoNetworkHubButton> button = manager.Button();
    ASSERT_TRUE(button);
    std::vector<std::string> apps{button->GetCurrentImage()};
    std::vector<std::shared_ptr<Texture>> icons{DrawnIcon(*button)};
    // Changes are due at about 15.3, 20.6 and 25.9 s and the next only at 31.2 s, so 27 s hold
    // exactly three. At 1/30 s a frame that makes 810 steps.
    for (int frames = RoundToInt(27 / frame); frames > 0; --frames) {
        World::Step(frame);
        // The app's name is read on the frame where the drawn picture changes, which ties the two
        // lists together.
        if (DrawnIcon(*button) != icons.back()) {
            icons.push_back(DrawnIcon(*button));
            apps.push_back(button->GetCurrentImage());
        }
    }
    const std::vector<double> transitions = Transitions();
    ASSERT_EQ(transitions.size(), 3u);
    // The shine's moment lies 0.3 s into it.
    EXPECT_NEAR(transitions[0] - shown, 15.3, 0.1);
    EXPECT_NEAR(transitions[1] - transitions[0], 5.3, 0.1);
    EXPECT_NEAR(transitions[2] - transitions[1], 5.3, 0.1);
    // After the third app the cycle wraps round to the first.
    EXPECT_THAT(apps, ElementsAre("AAA", "BBB", "CCC", "AAA"));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, HubButtonCycle, Values(1 / 30.0f, 1 / 60.0f));

TEST_F(HubButtonOnAScreen, AResumedCycleStartsAtTheStoredAppInTheNextRun) {
    {
        VeltoNetworkHubButtonManager& manager = Start(ButtonDocument("ResumeCycle"));
        manager.ShowHubButton("MainMenu", &Screen());
        Preloaded();
        ASSERT_TRUE(manager.Button());
        // Sixteen seconds pass the first change at about 15.3 s but not the second, so the button
        // stands at BBB, whose position is 1.
        StepSeconds(16);
        ASSERT_EQ(manager.Button()->GetCurrentImage(), "BBB");
        manager.RemoveVeltoNetworkHubButton(true);
        EXPECT_EQ(SaveManager::Instance().Load(VeltoNetworkHubButton::kAppPositionKey, -1), 1);
    }
    // The stored position must be written out before the restart, or the next run could not read
    // it.
    SaveManager::Instance().Save();
    // The scene's roots are destroyed at once, without waiting for a frame, so they do not live on
    // into the second run.
    for (const auto& root : Scenes::AllRoots())
        DestroyNow(root);
    m_Platform.Restart();
    // A new process starts at the first app.
    VeltoNetworkHubButton::SetCurrentImageIndex(0);
    // The network and the icons are set up again, in the same order as in the constructor, before
    // the flow is launched.
    StartNetwork();
    FetchIcons();
    AddTestAsset("scenes/Initialization.yaml", "");
    LoadTestScene("");
    FlowManager::Instance().Launch("ButtonFlow", "SALON");
    Settle();

    VeltoNetworkHubButtonManager& manager = Start(ButtonDocument("ResumeCycle"));
    ASSERT_TRUE(VeltoNetworkHubButtonManager::Initialized());
    manager.ShowHubButton("MainMenu", &Screen());
    Preloaded();
    ASSERT_TRUE(manager.Button());
    // The image index was set back to 0 above, so BBB can only come from the stored position 1.
    EXPECT_EQ(manager.Button()->GetCurrentImage(), "BBB");
}

} // namespace
} // namespace plumette
