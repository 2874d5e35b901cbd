#include "base/Text.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "crosspromo/tray/CrossPromoUI.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "data/server/DataServerRequest.h"
#include "drive/Driver.h"
#include "drive/Gate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/FlowManager.h"
#include "media/audio/AudioManager.h"
#include "platform/desktop/Browser.h"
#include "support/TestServices.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/UIPanel.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;

/// The launch of a device without the studio's network: the landing page stands alone.
class OfflineLandingPage : public Test {
protected:
    OfflineLandingPage() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
    }

    void SetUp() override { game.WaitView("LANDING_PAGE"); }

public:
    static std::filesystem::path ShotsFolder() {
        const auto folder = std::filesystem::temp_directory_path() / "plumette-journeys" / "LandingPage";
        std::filesystem::create_directories(folder);
        return folder;
    }

protected:
    static float CoverAlpha() {
        return Scenes::FindObject("LandingPage/WhiteCover")
            ->GetComponent<Renderer>()
            ->GetMaterial()
            ->GetColor()
            .a;
    }

    std::optional<TelemetryParameters> Last(std::string_view name) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->EventName == name)
                return event->Parameters;
        return std::nullopt;
    }

    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(events, name, &sQueuedEvent::EventName));
    }

    /// Screenshots go to plumette-journeys/LandingPage in the temporary folder.
    Driver game{{.outDir = ShotsFolder()}};
    std::vector<sQueuedEvent> events;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(OfflineLandingPage, FadesInFromWhitePlaysItsTuneAndGoesOnWithoutATray) {
    EXPECT_GT(CoverAlpha(), 0.85f);
    game.Wait(0.5f);
    EXPECT_NEAR(CoverAlpha(), 0.45f, 0.1f);
    game.Wait(0.6f);
    EXPECT_EQ(CoverAlpha(), 0);
    game.Screenshot("landing-page");

    EXPECT_TRUE(CrossPromoDrawer::IsInstanceNull());
    EXPECT_FALSE(Scenes::FindObject("CrossPromoController"));
    EXPECT_THAT(AudioManager::Instance().PlayingMusicClipName(), EndsWith("MUSIC_LandingPage"));
    game.ExpectEvent("CrossPromo.CrossPromoScene.Impressions");

    game.Tap("LandingPage/Continue");
    game.WaitView("MAIN_MENU");
    game.ExpectEvent("CrossPromo.CrossPromoScene.ContinueButtonPressed");
    const TelemetryParameters summary = Last("CloseLandingPage").value();
    EXPECT_THAT(summary, IsSupersetOf({Pair("entry_point", "LandingPage"), Pair("drawer_displayed", "false"),
                                       Pair("list_icons_displayed", "NoApps"), Pair("close_reason", "Play"),
                                       Pair("connection_status", "offline")}));
    EXPECT_THAT(AudioManager::Instance().PlayingMusicClipName(), Not(EndsWith("MUSIC_LandingPage")));
}

TEST_F(OfflineLandingPage, MovesOnWhenTheChildLeavesTheGame) {
    game.LeaveAndReturn();
    game.WaitView("MAIN_MENU");
    EXPECT_THAT(Last("CloseLandingPage").value(), testing::Contains(Pair("close_reason", "CloseApp")));
}

TEST_F(OfflineLandingPage, TheBackKeyGoesOnToo) {
    game.Wait(1);
    game.Back();
    game.WaitUntil([&] { return FlowManager::Instance().CurrentViewKey() == "MAIN_MENU"; }, "the main menu",
                   5);
}

/// A device on the studio's network, with the local services: their documents, and the invented apps'
/// pictures. The tray is started as the cross-promotion step starts it, once the creatives have come.
class LandingPageWithTray : public Test {
protected:
    LandingPageWithTray() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
        game.SetNetwork(true);
        game.WaitUntil([] { return VeltoNetworkCreativesConfiguration::GetAppMetadata("DNO") != nullptr; },
                       "the creatives");
        CrossPromoDrawer::PrewarmInstance();
        // A tray that a screen enables before its document has come is destroyed for the rest of the run.
        game.WaitUntil(
            [] {
                if (CrossPromoDrawer::IsInstanceNull())
                    throw DriveFailure("the tray was disabled and destroyed before its document came");
                return CrossPromoDrawer::Instance().UI() != nullptr;
            },
            "the tray's document");
        game.WaitView("LANDING_PAGE");
    }

    std::optional<TelemetryParameters> Last(std::string_view name) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->EventName == name)
                return event->Parameters;
        return std::nullopt;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(events, name, &sQueuedEvent::EventName));
    }
    /// The pictures come over the loopback network, in real time, while the game may run much faster.
    void WaitForIcons() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!(ItemCount() > 0 && DrawerUserActivity::Telemetry().contains("nb_icons_displayed"))) {
            if (std::chrono::steady_clock::now() > end)
                throw DriveFailure("the icons never came");
            game.Wait(0.1f);
        }
    }

    /// Of the apps that have an icon.
    static int ItemCount() {
        const auto& items = CrossPromoDrawer::Instance().Controller()->Items();
        return static_cast<int>(
            std::ranges::count_if(items, [](const auto& item) { return bool(item.second); }));
    }

    TestServices m_Services;
    Driver game{{.settingsFile = m_Services.SettingsFile(), .outDir = OfflineLandingPage::ShotsFolder()}};
    std::vector<sQueuedEvent> events;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(LandingPageWithTray, OpensTheTrayAfter15SecondsAndLeadsATapPastTheGateToTheStore) {
    CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    WaitForIcons();
    EXPECT_EQ(drawer.CurrentState(), CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    game.Wait(15.5f);
    EXPECT_EQ(drawer.CurrentState(), CrossPromoController::eState::SHOW);
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(), testing::Contains(Pair("open_reason", "automatic")));
    game.Wait(0.5f);
    game.Screenshot("landing-page-tray");

    game.Tap("Item[1]");
    game.WaitView("AGE_GATE");
    game.Screenshot("landing-page-gate");
    AnswerGate(game, true);
    game.WaitView("LANDING_PAGE");
    ASSERT_EQ(Browser::History().size(), 1U);
    EXPECT_THAT(Browser::History()[0], HasSubstr("_Ico_Dra_LandingPage&utm_medium=Ico&utm_source=Drawer"));
}

TEST_F(LandingPageWithTray, ACancelledGateOpensNothing) {
    WaitForIcons();
    game.Wait(15.5f);
    game.Tap("Item[1]");
    game.WaitView("AGE_GATE");
    game.ExpectDrawn("Gate/Panel");
    // A tap beside the gate's panel.
    game.Tap("20,400");
    game.WaitView("LANDING_PAGE");
    EXPECT_TRUE(Browser::History().empty());
    EXPECT_EQ(Count("OpenExitGate"), 1);
}

TEST_F(LandingPageWithTray, ItsEightIconsScrollByThemselvesUpToFiftyUnitsASecond) {
    WaitForIcons();
    game.Wait(15.5f);
    ASSERT_EQ(CrossPromoDrawer::Instance().CurrentState(), CrossPromoController::eState::SHOW);
    EXPECT_EQ(ItemCount(), 8);
    const auto place = [](int item) {
        return Scenes::FindObject(
                   fmt::format("CrossPromoDrawer/CrossPromoController(Clone)/BottomAnchor/Root/"
                               "Panel/ScrollLimits/Tray/ItemContainer/ItemContainer{}",
                               item))
            ->GetTransform()
            .Position()
            .x;
    };
    // The icons go round in a ring, and one that leaves on the left comes back on the right.
    const float ring = 8 * (place(1) - place(0));
    std::vector<float> moves;
    for (float last = place(0); moves.size() < 7;) {
        game.Wait(1);
        moves.push_back(std::fmod(last - place(0) + ring, ring));
        last = place(0);
    }
    // Three seconds at rest after the opening, two of speeding up, and then the full speed.
    EXPECT_NEAR(moves[0] + moves[1], 0, 1);
    EXPECT_NEAR(moves[3], 25, 3);
    EXPECT_NEAR(moves[5], 50, 1);
    EXPECT_NEAR(moves[6], 50, 1);
}

TEST_F(LandingPageWithTray, AnEarlyConceptAsksTheQuestionAndTheAnswerGoesIntoTheSummary) {
    CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    WaitForIcons();
    drawer.Controller()->OnTrayButtonFired();
    game.Wait(1);
    drawer.Controller()->Items().at("DNO")->OnButtonFired();
    game.WaitView("USER_INTEREST_POPUP");
    game.Wait(0.5f);
    game.ExpectDrawn("UserInterestPopup/Screen/Panel");
    game.Screenshot("user-interest");
    game.Tap("Answers/Yes");
    game.Wait(0.5f);
    game.Screenshot("user-interest-thanks");
    game.WaitView("LANDING_PAGE", 3);
    EXPECT_EQ(Count("OpenExitGate"), 0);
    EXPECT_TRUE(Browser::History().empty());
    game.Tap("LandingPage/Continue");
    game.WaitView("MAIN_MENU");
    EXPECT_THAT(Last("CloseLandingPage").value(),
                IsSupersetOf({Pair("early_concept_response", "like"), Pair("drawer_displayed", "true")}));
}

TEST(TrayElsewhere, AGameStartedOnAnotherScreenShowsNoTray) {
    TestServices services;
    Driver game{{.settingsFile = services.SettingsFile(),
                 .outDir = OfflineLandingPage::ShotsFolder(),
                 .scene = "Menu/MainMenu"}};
    game.SetNetwork(true);
    game.WaitUntil([] { return !CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance().UI(); },
                   "the tray's document");
    // Past the time at which an enabled tray would open by itself.
    game.Wait(16);
    const CrossPromoUI& view = *CrossPromoDrawer::Instance().UI();
    EXPECT_TRUE(view.Panel()->IsHidden());
    // Nothing of it is drawn on the screen, whose lower edge is at -384.
    const auto renderers = view.Object().GetComponentsInChildren<Renderer>();
    EXPECT_THAT(renderers, Not(IsEmpty()));
    for (const Ref<Renderer>& renderer : renderers)
        EXPECT_LT(renderer->WorldBounds().Max().y, -384) << renderer->Object().Path() << " is on the screen";
    game.Screenshot("menu-without-tray");
}

} // namespace
} // namespace plumette
