#include "ads/core/AdvertisementHelper.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/menu/progression/FtuxService.h"
#include "parents/gate/AgeGateBuilder.h"
#include "platform/ads/MediationSdk.h"
#include "platform/desktop/Browser.h"
#include "support/TestServices.h"
#include "toolkit/touch/TouchManager.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

/// The whole game against the local services and their shipped documents, one launch in each test's process.
/// It is not forked into a process of its own: the services' threads are running by then, and the thread
/// sanitizer cannot follow a process forked with threads that starts threads of its own.
class Ads : public testing::Test {
protected:
    void Launch(bool online, const std::function<void(Driver&)>& play) {
        Driver game({.dataDir = m_Folder / "data",
                     .settingsFile = m_Services.SettingsFile(),
                     .outDir = m_Folder.Path()});
        game.SetNetwork(online);
        play(game);
        game.Finish();
    }

    TempFolder m_Folder;
    TestServices m_Services;
};

TEST_F(Ads, WithoutANetworkAWholeDesignIsPlayedAndTheAdLibraryIsNeverCalled) {
    Launch(false, [](Driver& game) {
        game.WaitView("MAIN_MENU");
        PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        PlumetteServices::Require<FtuxService>().SetCurrentFreestyleFtuxStep(
            eFreestyleFtuxStepsType::FTUX_COMPLETED);
        FlowManager::Instance().TriggerAction("GO_TO_FREE_STYLE_SELECTION");
        game.WaitView("FREE_STYLE_SELECTION");
        game.Wait(2);
        game.Tap("Manicure/Button");
        game.WaitView("HAND_NAIL_SELECTION");
        game.Tap("Nails/Middle");
        for (const std::string step :
             {"NAIL_POLISH", "NAIL_PATTERN", "NAIL_CHARACTER", "NAIL_STICKER", "NAIL_TOP_COAT"}) {
            game.WaitView(step, 5);
            game.Wait(2);
            if (step == "NAIL_POLISH")
                game.Stroke({"460,200", "560,260", "460,320", "560,380", "460,440"});
            game.Tap("NextButton");
        }
        game.WaitView("HAND_NAIL_SELECTION", 5);
        for (const char* nail : {"Nails/Ring", "Nails/Index", "Nails/Pinky", "Nails/Thumb"}) {
            game.Wait(2);
            game.Stroke({"Nails/Middle", "600,300", nail});
        }
        game.Wait(2);
        game.Tap("FinalizeButton");
        game.Tap("Model/Button");
        game.WaitView("HAND_PAYOFF");
        EXPECT_FALSE(AdvertisementHelper::IsAttemptingToShowAd());
        EXPECT_THAT(MediationSdk::Calls(), testing::IsEmpty());
    });
}

TEST_F(Ads, ReturningToTheMainMenuShowsTheStandInAdAndTheMenuWaitsUntilItCloses) {
    Launch(true, [](Driver& game) {
        game.WaitView("MAIN_MENU");
        PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        PlumetteServices::Require<FtuxService>().SetCurrentFreestyleFtuxStep(
            eFreestyleFtuxStepsType::FTUX_COMPLETED);
        game.WaitUntil([] { return MediationSdk::IsInterstitialReady(); }, "an interstitial", 90);
        // Past the cooldown that the launch's own ad would have started.
        game.Wait(61);
        FlowManager::Instance().TriggerAction("GO_TO_FREE_STYLE_SELECTION");
        game.WaitView("FREE_STYLE_SELECTION");
        game.Wait(2);
        game.Back();
        game.WaitUntil([] { return MediationSdk::IsShowing(); }, "the stand-in ad", 20);
        EXPECT_TRUE(AdvertisementHelper::IsAttemptingToShowAd()) << "the menu waits";
        game.ExpectEvent("ADDISPLAYREQUEST");
        game.ExpectEvent("ADIMPRESSION");
        game.Screenshot("ad");

        game.ExpectDrawn("InterstitialAd/Close");
        game.Tap("InterstitialAd/Close");
        game.WaitUntil([] { return !AdvertisementHelper::IsAttemptingToShowAd(); }, "the end of the ad", 10);
        EXPECT_FALSE(MediationSdk::IsShowing());
        game.ExpectEvent("CloseThirdPartyInterstitial");
        game.ExpectEvent("CompleteAd");
        game.ExpectSaved("INTERSTITIAL_WATCHED_COUNT", "1");
        game.ExpectSaved("LAST_SUCCESSFUL_SERVICE", "IRONSOURCE");

        // The menu goes on to rest, where the studio's button slides in.
        game.ExpectEvent("DisplayVNButton");
        game.Screenshot("menu");
    });
}

/// Where the ad library has no ad, the menu's request is served by the studio's hub as the menu comes back.
void ShowTheHubOverTheMenu(Driver& game) {
    MediationSdk::SetFill(AdFill::NoFill);
    game.WaitView("MAIN_MENU");
    PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    PlumetteServices::Require<FtuxService>().SetCurrentFreestyleFtuxStep(
        eFreestyleFtuxStepsType::FTUX_COMPLETED);
    game.Wait(70);
    FlowManager::Instance().TriggerAction("GO_TO_FREE_STYLE_SELECTION");
    game.WaitView("FREE_STYLE_SELECTION");
    game.Wait(2);
    game.Back();
    game.WaitFor("VeltoNetworkHubMoreVelto", 20);
}

TEST_F(Ads, WhenTheAdLibraryHasNoAdTheStudiosHubServesTheMenusRequest) {
    Launch(true, [](Driver& game) {
        ShowTheHubOverTheMenu(game);
        EXPECT_TRUE(AdvertisementHelper::IsAttemptingToShowAd()) << "the menu waits";
        EXPECT_FALSE(MediationSdk::IsShowing());
        game.Screenshot("hub");
    });
}

/// A tap on the app in the hub over a screen that cannot take the hub's own gate now: the gate would open
/// late or never, and never report to the hub. The tap opens nothing, and the hub and the game go on.
void TapTheAppInTheHub(Driver& game, bool asScreensChange) {
    // A finger at once, as a child's, which does not wait for the screen beneath.
    const Ref<SceneObject> download = game.Find("ImagePopup/Info/Download");
    Input::Press(0, Sight::PointIn(*Sight::ScreenBox(*download), {0.5f, 0.5f}));
    game.Step();
    ASSERT_EQ(FlowManager::Instance().IsBusy(), asScreensChange);
    Input::Release(0);
    game.Step();
    ASSERT_EQ(VeltoNetworkHubAdService::CachedInterstitialAd()->NbDownloadTapped, 1);
    ASSERT_FALSE(VeltoNetworkHubAdService::IsAgeGateInProgress());
    ASSERT_TRUE(TouchManager::Instance().IsHandlingTouches());
    EXPECT_TRUE(Browser::History().empty());
    game.Tap("VeltoNetworkHubMoreVelto/Screen/Content/Frame/Close");
    game.WaitGone("VeltoNetworkHubMoreVelto/Screen");
}

TEST_F(Ads, AnAppTappedInTheHubOverAParentsGateOpensNothingAndClosingTheHubLeavesTheGate) {
    Launch(true, [](Driver& game) {
        ShowTheHubOverTheMenu(game);
        // The parent's tap on the gear, as the hub comes up.
        AgeGateBuilder().ShowAgeGate();
        game.WaitView("AGE_GATE");
        ASSERT_NO_FATAL_FAILURE(TapTheAppInTheHub(game, false));
        game.Wait(1);
        game.ExpectView("AGE_GATE");
        game.Back();
        game.WaitView("MAIN_MENU");
    });
}

TEST_F(Ads, AnAppTappedInTheHubAsTheScreenBeneathChangesOpensNothingAndTheNextScreenStays) {
    Launch(true, [](Driver& game) {
        ShowTheHubOverTheMenu(game);
        game.Wait(1);
        // A club design, whose hand takes a while to come.
        PersistantObjectManager::Instance().SetExtrimityType(
            ChallengeManager::Instance().SetCurrentChallenge("SweetHearts"));
        FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
        ASSERT_NO_FATAL_FAILURE(TapTheAppInTheHub(game, true));
        game.WaitView("HAND_NAIL_SELECTION");
        game.Wait(1);
        game.ExpectView("HAND_NAIL_SELECTION");
    });
}

} // namespace
} // namespace plumette
