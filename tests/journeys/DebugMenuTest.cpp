/*
 * Walks the developers' debug menu in the running game and checks that what it shows and what it
 * changes agree. The fixture gets in by firing the flow action itself, so each test starts on the
 * DEBUG_MENU view. From there a test taps objects by path, then reads the outcome twice where it
 * can: from the label on the screen through TextOf, and from the service or manager that holds the
 * state. Tests that load a design or start free style end on the hand view.
 */
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/scene/debug/DebugSubMenus.h"
#include "support/TempFolder.h"
#include "ui/buttons/VUIButton.h"
#include "ui/text/VUIText.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

/// The debug menu, which only a developer reaches: these tests fire its action themselves.
class DebugMenu : public testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // check here is reported and the test still runs on.
    DebugMenu() {
        m_Driver.WaitView("MAIN_MENU");
        EXPECT_FALSE(Scenes::FindObject("DebugHotSpot")) << "a player could reach the menu";
        FlowManager::Instance().TriggerAction("GO_TO_DEBUG_MENU");
        m_Driver.WaitView("DEBUG_MENU");
    }

    // The path is taken below DebugMenu/Screen and must name an object with a VUIText, since
    // nothing is checked for null. The label is looked up afresh on each call, so a call after a
    // tap reads the new text.
    static std::string TextOf(const std::string& path) {
        return Scenes::Find("DebugMenu")->Find("DebugMenu/Screen/" + path)->GetComponent<VUIText>()->Text();
    }
    static ProgressionService& Progression() { return PlumetteServices::Require<ProgressionService>(); }
    static FtuxService& Ftux() { return PlumetteServices::Require<FtuxService>(); }

    // The folder has to be declared before the driver: members are built in this order, and the
    // driver is given the folder's path.
    TempFolder m_Folder;
    Driver m_Driver{{.outDir = m_Folder.Path()}};
};

TEST_F(DebugMenu, ShowsTheStateOfTheGameAndLeavesForTheMenu) {
    m_Driver.Screenshot("debug-menu");
    EXPECT_EQ(TextOf("Pages/Progression/Level"),
              "Current Level: 0 - Max Level: " + std::to_string(Progression().MaxLevel()));
    EXPECT_TRUE(TextOf("Pages/Progression/NextDay").starts_with("Next Day In: "));
    EXPECT_EQ(TextOf("Pages/FreeStyle/Selection"),
              "Load Challenge : " + ChallengeManager::Instance().Challenges().front()->ChallengeName());
    EXPECT_EQ(TextOf("Pages/Ftux/CurrentStep"), "Current Step: MAIN_MENU_INTRO");
    EXPECT_EQ(TextOf("Footer/DebugButtons/Label"), "Debug Buttons are\nHidden");

    m_Driver.Tap("DebugButtons");
    EXPECT_EQ(TextOf("Footer/DebugButtons/Label"), "Debug Buttons are\nVisible");
    // The refresh of the club design is for the highest level alone.
    EXPECT_FALSE(Scenes::FindObject("UpdateChallenge")->GetComponent<VUIButton>()->Interactable());

    // Two up and one down give 1. The two further taps down would give -1, so the 0 below shows
    // that the value stops there.
    m_Driver.Tap("LevelRow/Increase");
    m_Driver.Tap("LevelRow/Increase");
    m_Driver.Tap("LevelRow/Decrease");
    EXPECT_EQ(TextOf("Pages/Progression/LevelRow/Field/Value"), "1");
    m_Driver.Tap("LevelRow/Decrease");
    m_Driver.Tap("LevelRow/Decrease");
    EXPECT_EQ(TextOf("Pages/Progression/LevelRow/Field/Value"), "0");

    m_Driver.Tap("Exit");
    m_Driver.WaitView("MAIN_MENU");
}

TEST_F(DebugMenu, SetsTheFirstTimeStepsOnlyWhenConfirmed) {
    m_Driver.Tap("FreestyleIntro");
    m_Driver.WaitFor("Popup");
    EXPECT_EQ(TextOf("Popup/Panel/Message"), "Set Step to FREESTYLE_INTRO?");
    m_Driver.Screenshot("debug-question");
    m_Driver.Tap("Popup/Panel/Buttons/Cancel");
    m_Driver.WaitGone("Popup");
    EXPECT_EQ(Ftux().CurrentFtuxStep(), eFtuxStepsType::MAIN_MENU_INTRO);

    m_Driver.Tap("FreestyleIntro");
    m_Driver.Tap("Popup/Panel/Buttons/Confirm");
    m_Driver.WaitGone("Popup");
    EXPECT_EQ(Ftux().CurrentFtuxStep(), eFtuxStepsType::FREESTYLE_INTRO);
    EXPECT_EQ(Ftux().CurrentFreestyleFtuxStep(), eFreestyleFtuxStepsType::FREESTYLE_INTRO);
    EXPECT_EQ(TextOf("Pages/Ftux/CurrentStep"), "Current Step: FREESTYLE_INTRO");
    // Past the first club design, which counts as done and leaves no gift to show.
    EXPECT_EQ(Progression().CurrentLevel(), 1);
    EXPECT_FALSE(Progression().IsInPayoff());
    // Sixteen characters reach just past the level's digit, which leaves the maximum level out of
    // the comparison.
    EXPECT_EQ(TextOf("Pages/Progression/Level").substr(0, 16), "Current Level: 1");

    // The starting state is read and not assumed, so the tap is checked as a switch from either
    // side.
    const bool album = Progression().CanDisplayAlbum();
    EXPECT_EQ(TextOf("Pages/Ftux/Album/Label"), album ? "Accessible" : "Hidden");
    m_Driver.Tap("Ftux/Album");
    EXPECT_EQ(Progression().CanDisplayAlbum(), !album);
    EXPECT_EQ(TextOf("Pages/Ftux/Album/Label"), album ? "Hidden" : "Accessible");
}

TEST_F(DebugMenu, LoadsAnyClubDesign) {
    const auto& challenges = ChallengeManager::Instance().Challenges();
    // An ASSERT, because the fourth entry is read next.
    ASSERT_GT(challenges.size(), 3u);
    const std::shared_ptr<Challenge> chosen = challenges[3];
    m_Driver.Tap("List/Viewport/Content/" + chosen->ChallengeName());
    EXPECT_EQ(TextOf("Pages/FreeStyle/Selection"), "Load Challenge : " + chosen->ChallengeName());
    m_Driver.Tap("LoadChallenge");
    m_Driver.WaitView("HAND_NAIL_SELECTION");
    // Compares pointers: the very object from the list must be current, not just one of the same
    // name.
    EXPECT_EQ(ChallengeManager::Instance().CurrentChallenge(), chosen);
    EXPECT_TRUE(Progression().Debug_UnlockAll);
}

TEST_F(DebugMenu, StartsAFreeStylePedicure) {
    m_Driver.Tap("Pedicure");
    m_Driver.WaitView("HAND_NAIL_SELECTION");
    EXPECT_FALSE(ChallengeManager::Instance().CurrentChallenge());
    EXPECT_TRUE(Progression().Debug_UnlockAll);
    m_Driver.Screenshot("debug-pedicure");
}

} // namespace
} // namespace plumette
