#include "crosspromo/tray/CrossPromoDrawer.h"
#include "drive/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/FlowManager.h"
#include "media/audio/AudioManager.h"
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

} // namespace
} // namespace plumette
