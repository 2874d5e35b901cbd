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
#include "support/LocalServer.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;

/// The launch of a device without the studio's network: the landing page stands alone.
class OfflineLandingPage : public Test {
protected:
    OfflineLandingPage() {
        VeltoTelemetry::EventLogged().Add([this](const sQueuedEvent& event) { events.push_back(event); });
    }

    void SetUp() override { game.WaitView("LANDING_PAGE"); }

    static std::filesystem::path ShotsFolder() {
        const auto folder = std::filesystem::temp_directory_path() / "plumette-journeys" / "LandingPage";
        std::filesystem::create_directories(folder);
        return folder;
    }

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

/// Our own pictures as app icons: a shape of the exit gate on a colour of the salon.
std::string IconPicture(int index) {
    static const char* shapes[] = {"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "STAR", "SUN"};
    static const Color32 colours[] = {{255, 154, 158, 255}, {111, 224, 210, 255}, {255, 228, 138, 255},
                                      {211, 189, 250, 255}, {159, 216, 255, 255}, {244, 100, 138, 255},
                                      {39, 181, 176, 255},  {165, 133, 234, 255}};
    const auto file =
        Resources::FindFile("art", fmt::format("Sprites/ExitGate/{}", shapes[index % 8]), {".png"});
    const Image shape = Image::Load(file.value()).value();
    Image icon(shape.Width() + 40, shape.Height() + 40, colours[index % 8]);
    for (int y = 0; y < shape.Height(); ++y)
        for (int x = 0; x < shape.Width(); ++x) {
            const Color32 over = shape.At(x, y);
            Color32& under = icon.At(x + 20, y + 20);
            const auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>((a * over.a + b * (255 - over.a)) / 255);
            };
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
        }
    return icon.EncodePng();
}

/// A device on the studio's network: its document, its creatives and their icons on a local server. The
/// tray is started as the cross-promotion step starts it.
class LandingPageWithTray : public OfflineLandingPage {
protected:
    static constexpr const char* kApps[] = {"BKY", "PTL", "OCN", "PNY", "TWX", "ROK", "DNO", "MSC"};

    void SetUp() override {
        for (int i = 0; i < 8; ++i)
            m_Icons[kApps[i]] = IconPicture(i);
        m_Server->Get(R"(/prod/(\w+)_Icon\.png)", [this](const auto& request, auto& response) {
            response.set_content(m_Icons.at(request.matches[1]), "image/png");
        });
        game.SetNetwork(true);
        game.WaitUntil([] { return VeltoNetworkService::Configuration() != nullptr; },
                       "the network's document");
        VeltoNetworkService::Configuration()->OnDataServerResponse(
            {.Data = R"({"BaseURI": ")" + m_Server.Url("/prod/{0}") + R"("})"});
        std::vector<std::string> creatives;
        for (const char* code : kApps)
            creatives.push_back(fmt::format(R"("{0}": {{"IconURI": [{{"URI": "{0}_Icon.png"}}],
                "StoreKey": "com.velto.{0}", "EndCardText": "App {0}", "CheckUserInterest": {1}}})",
                                            code, std::string_view(code) == "MSC"));
        VeltoNetworkCreativesConfiguration().OnDataServerResponse(
            {.Data = R"({"Creatives": {)" + Join(creatives, ",") + "}}"});
        CrossPromoDrawer::Instance().Configuration()->OnDataServerResponse(
            {.Data = *Resources::LoadText("Configs/VeltoNetworkDrawer")});
        OfflineLandingPage::SetUp();
    }

    std::map<std::string, std::string, std::less<>> m_Icons;
    LocalServer m_Server;
};

TEST_F(LandingPageWithTray, OpensTheTrayAfter15SecondsAndLeadsATapPastTheGateToTheStore) {
    CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    game.WaitUntil([&] { return drawer.UI() && drawer.Controller()->Items().size() == 8; }, "the icons");
    EXPECT_EQ(drawer.CurrentState(), CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    game.Wait(15.5f);
    EXPECT_EQ(drawer.CurrentState(), CrossPromoController::eState::SHOW);
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(), testing::Contains(Pair("open_reason", "automatic")));
    game.Wait(0.5f);
    game.Screenshot("landing-page-tray");

    game.Tap("Item[2]");
    game.WaitView("AGE_GATE");
    game.Screenshot("landing-page-gate");
    AnswerGate(game, true);
    game.WaitView("LANDING_PAGE");
    ASSERT_EQ(Browser::History().size(), 1U);
    EXPECT_THAT(Browser::History()[0], HasSubstr("_Ico_Dra_LandingPage&utm_medium=Ico&utm_source=Drawer"));
}

TEST_F(LandingPageWithTray, AnEarlyConceptAsksTheQuestionAndTheAnswerGoesIntoTheSummary) {
    CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    game.WaitUntil([&] { return drawer.Controller() && drawer.Controller()->Items().size() == 8; },
                   "the icons");
    drawer.Controller()->OnTrayButtonFired();
    game.Wait(1);
    drawer.Controller()->Items().at("MSC")->OnButtonFired();
    game.WaitView("USER_INTEREST_POPUP");
    game.Wait(0.5f);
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

} // namespace
} // namespace plumette
