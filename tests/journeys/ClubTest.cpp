// The club's designs, played on the shipped screens.
#include "ClubPlayer.h"
#include "drive/PlayScript.h"
#include "drive/Sight.h"
#include "engine/text/TextMesh.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeCheats.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/challenges/ProgressFeedbackIcon.h"
#include "game/hands/model/HandController.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/clubcard/DailyManiGifts.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/scene/hints/MovingHints.h"
#include "game/trays/stickers/Sticker.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceoverManager.h"
#include "support/TestScene.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

#include <fstream>
#include <gmock/gmock.h>

namespace plumette {
namespace {

using enum eFingerType;
using enum eNailViewActivity;
using enum ProgressFeedbackIcon::ePuppetState;

ProgressionService& Progression() {
    return PlumetteServices::Require<ProgressionService>();
}

/// A child who is past the first-time guidance.
class Club : public testing::Test {
protected:
    Club() {
        // The services and the flow are used from here on, so the game must have reached its menu
        // first.
        driver.WaitView("MAIN_MENU");
        FtuxService& ftux = PlumetteServices::Require<FtuxService>();
        ftux.SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        ftux.SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
        // Comes after both guidance steps are set, so that the list is rebuilt for a child who has
        // finished them.
        Progression().RefreshRewardList();
    }

    void Open(const std::string& design) {
        // SetCurrentChallenge returns the kind of extremity the design is for. Both are set before
        // the flow is triggered, because the hand screen is built from them.
        PersistantObjectManager::Instance().SetExtrimityType(
            ChallengeManager::Instance().SetCurrentChallenge(design));
        FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
        driver.WaitView("HAND_NAIL_SELECTION");
    }

    // The window may come later than the view that Open waits for, and this dereferences it
    // without a check; a test that needs it at once has to wait for it first.
    static PreviewWindow& Window() { return *PersistantObjectManager::Instance().GetPreviewWindow(); }
    static ProgressFeedbackIcon& Puppet() {
        return *Window().GetComponentInChildren<ProgressFeedbackIcon>(Search::IncludeInactive);
    }
    static const Transform& Frame() { return Window().Object().Find("Corner/Frame")->GetTransform(); }
    static bool Hears(std::string_view sound) {
        return AudioManager::Instance().IsSFXPlaying(AudioManager::FindSFX(sound));
    }

    // Must stay above the player, which holds a reference to it: members are built in this order
    // and destroyed in reverse.
    Driver driver;
    ClubPlayer player{driver};
};

TEST_F(Club, TheWindowGrowsAtATapAndAlwaysFindsItsCornerAgain) {
    Open("SweetHearts");
    driver.Wait(1);
    const Vec3 corner = Frame().Position();
    // World units from the middle of the screen, so the small window sits well to the right.
    EXPECT_GT(corner.x, 300);

    driver.Tap("Frame/Center/Button");
    driver.Tap("512,384"); // Too early to count.
    driver.Wait(0.5f);
    EXPECT_TRUE(Window().IsWindowMaximized());
    EXPECT_EQ(Vec2(Frame().Position()), Vec2(0));

    driver.Tap("20,400");
    // Less time than the window takes to shrink, so the new growth starts from a frame that is
    // somewhere between the centre and the corner, at a scale between the two.
    driver.Wait(0.25f);
    Window().StartMaximizeSequence();
    driver.Wait(2.9f);
    EXPECT_TRUE(Window().WillAutoClose());
    driver.Wait(2.8f);
    // Compared exactly: an interrupted shrink must not leave the frame a little off its corner or,
    // below, at another scale.
    EXPECT_EQ(Frame().Position(), corner);
    EXPECT_EQ(Frame().Object().Find("Center")->GetTransform().LocalScale().x, 1);
}

TEST_F(Club, TheBackKeyOverTheLargeWindowAsksInPlainViewAndOneTickLeaves) {
    Open("SweetHearts");
    driver.Wait(1);
    driver.Tap("Frame/Center/Button");
    driver.Wait(0.6f);
    ASSERT_TRUE(Window().IsWindowMaximized());

    // One press has to do two things here: shrink the large window and bring up the question whose
    // tick is checked below.
    driver.Back();
    driver.Wait(0.6f);
    EXPECT_FALSE(Window().IsWindowMaximized());
    // The round tick and its shadow fill about two thirds of their box; half of it was under the frame.
    driver.ExpectDrawn("HandNailSelection/Home/Panel/OkButton", 0.6f);
    driver.Tap("HandNailSelection/Home/Panel/OkButton");
    driver.WaitView("MAIN_MENU");
}

TEST_F(Club, AWindowThatShrinksAfterTheChildHasLeftJudgesNoHand) {
    Open("SweetHearts");
    player.OpenNail(THUMB);
    // The first press leads from the nail back to the hand, the second one raises the question
    // about going home.
    driver.Back();
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.Back();
    driver.ExpectDrawn("HandNailSelection/Home/Panel/OkButton");
    driver.Tap("HandNailSelection/Home/Panel/OkButton");
    // The way to the menu must still be under way, as that is the moment at which a shrinking
    // window could finish.
    ASSERT_TRUE(FlowManager::Instance().IsBusy());
    // The menu's club card may have drawn its design, with a hand of its own, by the time the window has
    // shrunk.
    PersistantObjectManager::Instance().UnloadControllers();
    // Called directly to fix the order: the window reports its end after the controllers are gone.
    // The test passes when this does not fail and the menu still opens.
    Window().OnMinimizeCompleted();
    driver.WaitView("MAIN_MENU");
}

TEST_F(Club, AGameThatEndsDuringADesignEndsItsWindowWithoutAWord) {
    Open("SweetHearts");
    // Open returns on the view's name, which can be before the window exists; without this wait
    // the game might end with no window to take down.
    driver.WaitUntil([] { return PersistantObjectManager::Instance().GetPreviewWindow() != nullptr; },
                     "the window");
    // Starts just before the game ends, so that the lines checked are those of the shutdown.
    const LogCapture log;
    driver.Finish();
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("outside its handle"))));
}

/// A first club design, opened from the menu of a fresh save, by each way of taking the home button's
/// question back.
class FirstClubDesign : public testing::TestWithParam<const char*> {
protected:
    bool HomeIsSeen() {
        const Ref<SceneObject> home = driver.Find("HandNailSelection/Home/Panel/HomeButton");
        // No measurable share counts as nothing drawn, so a missing value reads as hidden.
        return Sight::ShareDrawn(*home).value_or(0) > Driver::kDrawnShare;
    }

    Driver driver;
};

TEST_P(FirstClubDesign, KeepsItsHiddenHomeButtonHiddenWhenTheQuestionIsTakenBack) {
    driver.WaitView("MAIN_MENU");
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.WaitFor("Nails/Pinky");
    ASSERT_FALSE(HomeIsSeen());

    driver.Back();
    driver.ExpectDrawn("HandNailSelection/Home/Panel/CancelButton");
    // The parameter is a C string; the view makes this compare the text and not the pointers. Any
    // value other than "cross" takes the back key.
    if (std::string_view(GetParam()) == "cross")
        driver.Tap("HandNailSelection/Home/Panel/CancelButton");
    else
        driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(HomeIsSeen());

    // Nor does it come back in the nail's step, or on the return to the hand.
    driver.Tap("Nails/Pinky");
    driver.WaitView("NAIL_POLISH");
    driver.Wait(1);
    // Stricter than HomeIsSeen: in the nail's step the button must not be listed in the tree at
    // all.
    EXPECT_THAT(driver.Tree(), testing::Not(testing::HasSubstr("Home/Panel/HomeButton")));
    driver.Back();
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.Wait(1);
    EXPECT_FALSE(HomeIsSeen());
}

INSTANTIATE_TEST_SUITE_P(By, FirstClubDesign, testing::Values("cross", "backKey"));

/// A child who plays the first club design from a fresh save, as the first-run journey does after its
/// restart, and opens its gift.
class FirstGift : public testing::Test {
protected:
    FirstGift() {
        driver.WaitView("MAIN_MENU");
        driver.WaitFor("ClubDesign/Card");
        driver.Wait(5);
        // The path is relative, so the tests have to run from the folder that holds "tests".
        std::ifstream text("tests/journeys/first-run.play");
        const PlayScript script = PlayScript::Parse(text, "first-run.play");
        bool plays = false;
        // Replays a part of the script's second launch: steps before the tap on the club card are
        // passed over, screenshots are left out, and the tap on the model is the last one run.
        // That tap is found by its text, so a change of its wording in the script would let the
        // replay run on to the end.
        for (const auto& step : script.launches.at(1).steps) {
            plays = plays || step.where.ends_with(": tap ClubDesign/Card");
            if (!plays || step.where.find(": screenshot ") != std::string::npos)
                continue;
            SCOPED_TRACE(step.where);
            step.run(driver);
            if (step.where.ends_with(": tap Model/Button"))
                break;
        }
        driver.WaitView("MAIN_MENU");
        player.OpenGift();
    }

    // Looked up anew at each call, in the view that is open at the time; it can be used just while
    // that view holds the card.
    static DailyManiCard& Card() {
        return *FlowManager::Instance().CurrentView()->GetComponentInChildren<DailyManiCard>();
    }
    static bool CardAnswers() { return Card().GetUIButton()->IsPressable(); }

    Driver driver;
    ClubPlayer player{driver};
};

TEST_F(FirstGift, TheNextDesignWaitsForTheWayBackTheTimerAndFreeStyle) {
    const ZQVDragHint& hint = *driver.Find("DragHint")->GetComponent<ZQVDragHint>();
    driver.WaitUntil([&] { return hint.IsPlaying(); }, "the drag hint");
    // The next design's window, of a few minutes from the end of the first design, runs out meanwhile.
    const int rechargeSeconds = Progression().CurrentLevelRechargeTimer() * 60;
    ASSERT_GT(rechargeSeconds, 0);
    bool hintCameBack = false;
    for (int second = 0; second < rechargeSeconds + 30; ++second) {
        driver.Wait(1);
        // The first eleven rounds do not count, since the hint awaited above may still be playing
        // then; a later sighting shows that it came again.
        hintCameBack = hintCameBack || (second > 10 && hint.IsPlaying());
        // Checked each second and not just at the end, so a card that opens for a moment when the
        // timer runs out is caught as well.
        ASSERT_EQ(DailyManiCard::CurrentState(), DailyManiCard::eStates::FTUX) << "at " << second << " s";
        ASSERT_FALSE(CardAnswers()) << "at " << second << " s";
    }
    EXPECT_TRUE(hintCameBack);
    EXPECT_FALSE(Progression().AreChallengesLeft());
    EXPECT_TRUE(driver.Find("Settings/Panel")->GetComponent<UIPanel>()->IsHidden()) << "the gear";
    // The card must not answer, so the menu has to be still there a second later.
    driver.Tap("ClubDesign/Card");
    driver.Wait(1);
    EXPECT_EQ(driver.CurrentView(), "MAIN_MENU");

    // The first-time steps go on as they would have, and the timer that they show has run out.
    driver.Drag("900,700", "100,700");
    driver.Wait(2);
    driver.Tap("HubButton");
    driver.WaitUntil([] { return DailyManiCard::CurrentState() == DailyManiCard::eStates::NO_CHALLENGES; },
                     "the timer");
    EXPECT_EQ(driver.Find("Bar/Countdown")->GetComponent<TextMesh>()->Text, "00:00:00");
    driver.WaitFor("FreeStyle/Card");
    EXPECT_TRUE(PlumetteServices::Require<FtuxService>().IsFtuxCompleted());

    // Once free style is shown, the design comes, and the card opens it.
    driver.WaitUntil(
        [] { return DailyManiCard::CurrentState() == DailyManiCard::eStates::CHALLENGE_AVAILABLE; },
        "the next design", 60);
    // The state can change before the card takes touches, so the tap further down needs this
    // second wait.
    driver.WaitUntil(&CardAnswers, "the card to answer");
    EXPECT_TRUE(driver.Find("FreeStyle/Card")->GetComponent<MainMenuCard>()->GetUIButton()->IsPressable());
    const auto gifts = Card().Object().GetComponentsInChildren<DailyManiGift>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_NE(gifts[0]->GetColor(), "FTUX");
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
    // Indexes start at 0, so this is the second design of the progression.
    EXPECT_EQ(ChallengeManager::Instance().CurrentChallenge()->ChallengeName(),
              Progression().ProgressionChallengeIds().at(1));
}

TEST_F(Club, ThePuppetGaspsAtAWrongColourAndCheersTheRightOne) {
    Open("SweetHearts");
    player.OpenNail(THUMB);
    const VeltoAnimator& animator = *Puppet().Object().Find("Plumette")->GetComponent<VeltoAnimator>();

    // A colour that the thumb's design does not ask for.
    driver.Tap(player.FindInTray("Red_E51937"));
    EXPECT_TRUE(Hears("Plumette_Nails_SFX_InGame_BadSelection"));
    EXPECT_EQ(animator.CurrentAnimation(), "BasicToShock");
    // The shock ends between 4.5 and 5.2 seconds after the tap: at the first mark it is still
    // idling, at the second the puppet is back to Basic.
    driver.Wait(4.5f);
    EXPECT_EQ(animator.CurrentAnimation(), "ShockIdle");
    driver.Wait(0.7f);
    EXPECT_EQ(Puppet().CurrentState(), Basic);

    // Painting with the wrong colour shocks the puppet again, and the polish step must not count
    // as met.
    player.Paint();
    driver.Step(2);
    EXPECT_EQ(Puppet().CurrentState(), Shock);
    EXPECT_EQ(driver.CurrentView(), "NAIL_POLISH");

    // Kept so that the second tap hits the same place without another search, which could cost
    // time between the two.
    const Target right = player.FindInTray(player.Targets(POLISH)[0].ItemID);
    driver.Tap(right);
    EXPECT_EQ(animator.CurrentAnimation(), "BasicToHappy");
    driver.Wait(1);
    // A repeat lasts three seconds.
    driver.Tap(right);
    // The repeat was tapped just before, so at 2.7 seconds it still cheers and at 3.2 it has
    // ended.
    driver.Wait(2.7f);
    EXPECT_EQ(animator.CurrentAnimation(), "HappyIdle");
    driver.Wait(0.5f);
    EXPECT_EQ(Puppet().CurrentState(), Basic);
}

TEST_F(Club, AChangeWaitsWhileTheWindowIsLarge) {
    Open("SweetHearts");
    player.OpenNail(THUMB);
    int updates = 0;
    Window().OnFeedbackIconUpdated.Add([&] { ++updates; });

    Window().Maximize();
    for (const char* color : {"Pink_E74097", "Black_000000"}) {
        // Stands in for the hand's own notice, which lets the test choose the moment and the
        // colour without touching the tray.
        Window().OnNotify(HandController::Current(), Value::Of(FeedbackData{color, POLISH}));
        driver.Wait(0.5f);
    }
    Window().Minimize();
    // Still shrinking at 0.3 seconds, so nothing may show yet; by 0.7 the shrink has ended and the
    // two held changes have come out as a single update.
    driver.Wait(0.3f);
    EXPECT_EQ(updates, 0);
    driver.Wait(0.4f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Puppet().CurrentState(), Shock);
}

TEST_F(Club, AChangeThatComesWhileTheWindowShrinksShowsAtOnceAndTheHeldOneIsDropped) {
    Open("SweetHearts");
    player.OpenNail(THUMB);
    int updates = 0;
    Window().OnFeedbackIconUpdated.Add([&] { ++updates; });

    Window().Maximize();
    Window().OnNotify(HandController::Current(), Value::Of(FeedbackData{"Pink_E74097", POLISH}));
    driver.Wait(0.5f);
    Window().Minimize();
    // Early in the shrink: the first colour is still held back when the second one arrives.
    driver.Wait(0.1f);
    ASSERT_TRUE(Window().IsInTransition());
    EXPECT_EQ(updates, 0);
    Window().OnNotify(HandController::Current(), Value::Of(FeedbackData{"Black_000000", POLISH}));
    driver.Wait(0.1f);
    EXPECT_EQ(updates, 1);
    driver.Wait(0.5f);
    ASSERT_FALSE(Window().IsInTransition());
    // Counted again after the shrink has ended, when a held change would come out. A count of 2
    // would mean that the first colour was shown late, over the newer one.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Puppet().CurrentState(), Shock);
}

TEST_F(Club, ANailIsShownLayerByLayerSnapsItsFigureAndEarnsAHeart) {
    Open("SweetHearts");
    player.OpenNail(THUMB);
    driver.Wait(0.5f);
    // The nail in the preview window, not the one that is being painted; its layers follow the
    // step that is open.
    const Nail& shown = *Window().GetComponentInChildren<Nail>();
    EXPECT_FALSE(shown.NailCharacterLayer()->Object().IsActive());
    // Two steps, polish and pattern, lead to the figure.
    player.MatchStep();
    player.MatchStep();
    driver.ExpectView("NAIL_CHARACTER");
    EXPECT_TRUE(shown.NailCharacterLayer()->Object().IsActive());
    EXPECT_FALSE(shown.GetNailStickersLayer()->Object().IsActive());

    const Challenge::ActivityID& figure = player.Targets(CHARACTER)[0];
    // Pixels count downwards, so this lies 120 above the outline, too far off for the figure to
    // snap.
    const Vec2 outline = player.PlaceOf(figure), far = outline + Vec2(0, -120);
    player.Place(figure.ItemID, far);
    const Sticker& placed =
        *HandController::Current().CurrentNailInstance()->NailCharacterLayer()->StickersOnNail.at(0);
    EXPECT_TRUE(placed.GetComponent<TransformableController>()->m_IsEnabled);
    // Let go 12 pixels off in both directions, which is near enough: the figure must jump to the
    // exact target position and can no longer be moved.
    driver.Drag(far, outline + Vec2(12, 12));
    driver.Step(2);
    EXPECT_FALSE(placed.GetComponent<TransformableController>()->m_IsEnabled);
    EXPECT_EQ(Vec2(placed.GetTransform().LocalPosition()), Vec2(figure.PositionX, figure.PositionY));

    driver.WaitView("NAIL_STICKER");
    player.MatchStep();
    driver.WaitUntil([] { return Window().IsWindowMaximized() && !Window().IsInTransition(); }, "the heart");
    // Catches the heart while it is still fading in, so that the tap below really interrupts
    // something.
    driver.Wait(0.2f);
    const VeltoSprite& heart = *driver.Find("Hand/Thumb/Heart/Thumb")->GetComponent<VeltoSprite>();
    EXPECT_LT(heart.Alpha(), 1);
    // A tap cuts the show short.
    driver.Tap("512,384");
    driver.Wait(0.6f);
    EXPECT_FALSE(Window().IsWindowMaximized());
    // Cutting the show short must still leave the heart in its final look, fully opaque and at its
    // resting scale.
    EXPECT_EQ(heart.Alpha(), 1);
    EXPECT_EQ(heart.GetTransform().LocalScale().x, 0.3f);
    // The index finger has not been matched, so its heart must be absent without any waiting.
    driver.WaitGone("Hand/Index/Heart/Index", 0);
}

TEST_F(Club, EverySixthMissBringsAHint) {
    Open("CherryPicnic");
    player.OpenNail(MIDDLE_FINGER);
    // One step is enough to reach the figure here, where the SweetHearts thumb takes two.
    player.MatchStep();
    const Challenge::ActivityID& figure = player.Targets(CHARACTER)[0];
    const Vec2 miss = player.PlaceOf(figure) + Vec2(0, -120);
    // Brings the figure onto the nail before the counting starts; this drop is not one of the
    // twelve drags.
    player.Place(figure.ItemID, miss);

    int drags = 0;
    std::vector<int> hintedAt;
    const auto hint = VOController::GetVOResource("CD_STICKER_HINT");
    // The callback refers to local variables of this test, so it has to be removed again before
    // they go out of scope, as the last line does.
    VoiceoverManager::VoiceoverStarted.Add(&Window(), [&](const ManagedVoiceover& line) {
        if (line.IsFor(*hint))
            hintedAt.push_back(drags);
    });
    // The count goes up before the body runs, so the body sees 1 to 12 and a hint is noted under
    // the number of the drag that caused it.
    while (drags++ < 12) {
        // Silences a line that is still playing, which might otherwise keep the hint from
        // starting.
        VoiceoverManager::Instance().Stop();
        // Odd drags go 20 pixels to the right and even ones 20 to the left, so the figure stays
        // near the point where each drag takes hold of it.
        driver.Drag(miss, miss + Vec2(drags % 2 ? 20 : -20, 0), 0.1f);
        driver.Wait(0.5f);
    }
    EXPECT_EQ(hintedAt, (std::vector{6, 12}));
    VoiceoverManager::VoiceoverStarted.RemoveAll(&Window());
}

TEST_F(Club, TheDevelopersShortcutFinishesADesign) {
    Open("GrandGala");
    const auto cheats = driver.Find("HandNailSelection")->AddComponent<ChallengeCheats>();
    // Gives the newly added component a frame to start before it is used.
    driver.Step();
    cheats->LoadChallenge();
    driver.Wait(1);
    EXPECT_TRUE(ChallengeManager::Instance().CurrentChallenge()->AllMatchThisRequirementsMet(
        HandController::Current().NailInstance()));
}

/// Each case plays five levels in a row, and together they play them all.
class ClubLevels : public Club, public testing::WithParamInterface<int> {
public:
    // Gives six cases, starting at levels 0, 5, 10, 15, 20 and 25. The count of levels should
    // divide evenly, or the last case would run past the end.
    static constexpr int kLevels = 30, kLevelsPerCase = 5;

protected:
    void OpenGift() { ClubPlayer(driver).OpenGift(); }
};

TEST_P(ClubLevels, AreFinishedInOrderByTouches) {
    // Guards the constant above: if the game gained levels, the cases would no longer cover them
    // all.
    ASSERT_EQ(Progression().MaxLevel(), kLevels);
    // Skips to the case's first level without playing. Each completion raises the level, and the
    // payoff flag is cleared so that no gift is left waiting; the case for level 0 does not enter
    // the loop.
    while (Progression().CurrentLevel() < GetParam()) {
        Progression().ChallengeCompleted(false);
        Progression().SetIsInPayoff(false);
    }
    // The menu is entered anew, to find the child at that level.
    Open("SweetHearts");
    ChallengeManager::Instance().ExitChallenge();
    driver.WaitView("MAIN_MENU");

    for (int level = GetParam(); level < GetParam() + kLevelsPerCase; ++level) {
        const std::string design = Progression().ProgressionChallengeIds().at(level);
        SCOPED_TRACE(design);
        // With no design on offer the card would not open, so the clock is moved on until the next
        // one is due.
        if (!Progression().AreChallengesLeft())
            driver.AdvanceClock(std::chrono::hours(13));
        driver.Wait(3);
        driver.Tap("ClubDesign/Card");
        driver.WaitView("HAND_NAIL_SELECTION");
        ASSERT_EQ(ChallengeManager::Instance().CurrentChallenge()->ChallengeName(), design);
        player.MatchHand();
        driver.Tap("Model/Button");
        driver.WaitView("MAIN_MENU");
        // The level has risen by the time the menu is back, before the gift is opened.
        ASSERT_EQ(Progression().CurrentLevel(), level + 1);
        // Must come before the next round, whose tap on the card needs the payoff to be over.
        OpenGift();
    }
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(From, ClubLevels,
                         testing::Range(0, ClubLevels::kLevels, ClubLevels::kLevelsPerCase));

} // namespace
} // namespace plumette
