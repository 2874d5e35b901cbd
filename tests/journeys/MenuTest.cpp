// The main menu of a child who is past the first-time steps.
#include "content/localisation/ILocalizationService.h"
#include "data/server/DataServerRequest.h"
#include "drive/Driver.h"
#include "drive/Gate.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/carousel/MainMenuScrollingAnchor.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/clubcard/DailyManiGifts.h"
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"
#include "game/menu/collection/CollectionHubHint.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/payoff/PayoffGift.h"
#include "game/menu/states/MainMenuContext.h"
#include "game/menu/states/SteadyStates.h"
#include "game/scene/hints/MovingHints.h"
#include "media/voice/VoiceoverManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/animation/VeltoAnimator.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using enum DailyManiCard::eStates;
using menu::Progression;
using SectionId = eMainMenuCollectionSectionId;
using testing::Contains;
using testing::StartsWith;

// Plays the menu through a simulated device and checks what it shows, says and logs. The shared
// fixture marks both first-time flows complete, records the name of each voice line that starts,
// and waits for the menu to rest before a test body begins. A test then sets the child's progress
// and, where the menu has to load with it, reloads by way of the album. Input goes through the
// driver or, where frame timing matters, straight into the scroller. Progress, voice playback and
// the current view are reached through global services, so progress has to be changed before the
// reload that is meant to show it.
class Salon : public testing::Test {
protected:
    // The services are awaited first, because the first-time steps are set right after. The voice
    // listener is added before the wait for rest, so `lines` already holds what was said while the
    // menu opened; a test that cares about new lines has to empty it first.
    explicit Salon(DriverOptions options = {}) : driver(std::move(options)) {
        driver.WaitUntil([] { return PlumetteServices::Get<ProgressionService>() != nullptr; },
                         "the services");
        menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        menu::Ftux().SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
        VoiceoverManager::VoiceoverStarted.Add(
            [this](const ManagedVoiceover& line) { lines.push_back(line.Resource()->Name()); });
        WaitForIdle();
    }
    // The listener captures `this` and writes to `lines`. The destructor body runs before the
    // members are destroyed, so the listener is gone by the time they are.
    ~Salon() override { VoiceoverManager::VoiceoverStarted.Clear(); }

    // Searches the current view afresh on each call, inactive objects included, so a hidden hint
    // or panel is found too. The result is dereferenced unchecked: the view must contain a T.
    // After a reload, call it again instead of keeping the old reference.
    template <class T>
    T& The() {
        return *FlowManager::Instance().CurrentView()->GetComponentInChildren<T>(Search::IncludeInactive);
    }
    MainMenuScroller& Scroller() { return The<MainMenuScroller>(); }
    std::string Phase() { return The<MainMenuContext>().CurrentState()->StateId(); }
    // The hub moves with the ring, so its x tells how far the ring has been carried: 0 is centred,
    // negative is to the left.
    float HubX() { return driver.Find("Salon/Hub")->GetTransform().Position().x; }
    std::string Countdown() { return driver.Find("Bar/Countdown")->GetComponent<TextMesh>()->Text; }

    // The view's name is not enough, because a gift is opened in this same view; the state must be
    // IDLE as well.
    void WaitForIdle() {
        driver.WaitView("MAIN_MENU");
        driver.WaitUntil([&] { return Phase() == "IDLE"; }, "the menu to come to rest");
        driver.Wait(1.5f);
    }
    // Clearing comes last: a line that starts during the wait would otherwise stay in the list and
    // pass for a reaction to what the test does next.
    void WaitForSilence() {
        driver.WaitUntil([] { return !VoiceoverManager::Instance().IsPlaying(); }, "silence");
        lines.clear();
    }
    /// Loads the menu anew, by way of the album.
    void Revisit(ValueTable parameters = {}) {
        // The album has to be reached before the menu is asked for again, or the menu might never
        // be left. The method returns as soon as the menu's view is up, perhaps before it rests,
        // so callers wait for whatever they need: rest, a gift or the card.
        FlowUtilities::GoToGallery();
        driver.WaitView("GALLERY");
        FlowUtilities::GoToMainMenu(std::move(parameters));
        driver.WaitView("MAIN_MENU");
    }
    /// Completes levels unseen, in a fresh recharge window each, until `level` is next.
    void SkipTo(int level) {
        // Does nothing if the level is already reached. Clearing the payoff keeps a gift from
        // waiting in the menu. Thirteen hours outlast the recharge window, whose countdown starts
        // just under twelve, and the two seconds let the game run on with the new time.
        while (Progression().CurrentLevel() < level) {
            Progression().ChallengeCompleted(false);
            Progression().SetIsInPayoff(false);
            driver.AdvanceClock(std::chrono::hours(13));
            driver.Wait(2);
        }
    }
    // Unlike `SkipTo`, this leaves the payoff pending, so the menu comes back with a gift. It
    // returns once the gift's puppet is there, still unopened.
    void ReturnFromClubDesign() {
        Progression().ChallengeCompleted(false);
        Revisit();
        driver.WaitFor("Gift/Puppet");
    }
    // A gift bursts at its third tap; the first two only make it react.
    void OpenGift() {
        for (int tap = 0; tap < 3; ++tap)
            driver.Tap("Stage/Gift");
    }
    // Sweeps from the screen's left edge to the right over the sections' spans. With a half width
    // of 512 and spans (-900, -300), (-300, 400), (400, 1100), `covered` goes -512, -300, 400,
    // 1100 and passes. If the last span began at 450, `covered` would stop at 400 and the check
    // would fail.
    void ExpectNoGap() {
        std::vector<std::pair<float, float>> spans;
        for (const auto& section : Scroller().ScrollingAnchors())
            spans.emplace_back(section->LeftSide().x, section->RightSide().x);
        // Sorting by left edge lets one pass do: once a span starts beyond `covered`, all later
        // ones do too, so none can bridge the gap.
        std::ranges::sort(spans);
        float covered = -menu::HalfScreenWidth();
        for (const auto& [left, right] : spans) {
            // The 0.1 forgives rounding where two sections meet. Taking the maximum keeps a span
            // that lies wholly off the left side from pulling `covered` back.
            if (left <= covered + 0.1f)
                covered = std::max(covered, right);
        }
        EXPECT_GE(covered, menu::HalfScreenWidth());
    }

    std::vector<std::string> lines;
    Driver driver;
};

class SalonWidths : public Salon, public testing::WithParamInterface<int> {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture. Only the width varies; the height stays 768.
    SalonWidths() : Salon({.size = {GetParam(), 768}}) {}
};

TEST_P(SalonWidths, TheRingGoesRoundBothWaysWithoutAGap) {
    // A step of -500 presses at 762 and moves to 262, which pulls the ring left; +500 does the
    // reverse.
    for (const float step : {-500.0f, 500.0f}) {
        std::vector<std::string> seen{"HUB"};
        // Ten entries are the nine sections and the hub once more, which proves that the ring
        // closes. A section is added only when it differs from the last, so one that takes several
        // drags to cross counts once.
        while (seen.size() < 10) {
            // The finger rests before it lifts, so that the ring stops where it was left: the section in
            // the middle is the one of the last place the ring stood still.
            driver.Press(Vec2(512 - step / 2, 740));
            driver.MoveTo(Vec2(512 + step / 2, 740), 0.2f);
            // Checked while the finger still holds the ring away from its last resting place.
            ExpectNoGap();
            driver.Wait(0.5f);
            driver.Release();
            driver.Wait(0.2f);
            if (Scroller().CurrentSection() != seen.back())
                seen.push_back(Scroller().CurrentSection());
        }
        // The other direction meets the same sections backwards. Both lists start and end with the
        // hub, so the reversed one can be held against the same expectation.
        if (step > 0)
            std::ranges::reverse(seen);
        EXPECT_THAT(seen, testing::ElementsAre("HUB", "POLISH", "PATTERNS", "STICKERS_1", "STICKERS_2",
                                               "STICKERS_3", "STICKERS_4", "STICKERS_5", "ENTRANCE", "HUB"));
    }
}

TEST_P(SalonWidths, AnAutomaticScrollEndsOnItsRewardAndShowsNoGap) {
    for (const char* id :
         {"SeaCrab", "Prismatic_MilkyWay", "Red_E51937", "TipZigzag", "Red_E77480", "SkyKite"}) {
        bool hasArrived = false;
        // The last argument shifts the target: with 200 the reward comes to rest at x = -200, left
        // of the centre.
        Scroller().ScrollTo(
            id, 1, [&] { hasArrived = true; }, 200);
        // Stepping frame by frame checks the cover at each stage of the scroll, not just at its
        // end. The callback writes to a local, so the loop must see it arrive before that local
        // goes out of scope.
        for (; !hasArrived; driver.Step())
            ExpectNoGap();
        EXPECT_NEAR(Scroller().GetReward(id)->GetTransform().Position().x, -200, 0.1f) << id;
    }
    driver.Tap("HubButton");
    driver.Wait(2.1f);
    EXPECT_NEAR(HubX(), 0, 0.1f);
}

// At a height of 768 these widths are about 4:3, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(At, SalonWidths, testing::Values(1024, 1366, 1792));

TEST_F(Salon, OnlyALockedItemSpeaksAndADragCancelsItsPress) {
    // With no duration the shelf is in place at once, and the item positions read below are those
    // on screen.
    Scroller().ScrollTo(SectionId::STICKERS_1, 0);
    const auto speaksAfter = [&](const std::string& item, float travel) {
        WaitForSilence();
        // Looked up on each call, because an earlier drag may have moved the ring. The default
        // screen is 1024 by 768 with the origin in its middle and pixels counted downwards, so an
        // item at (100, 50) is pressed at (612, 334).
        const Vec3 place = driver.Find("Items/" + item)->GetTransform().Position();
        const Vec2 pixel(512 + place.x, 384 - place.y);
        driver.Drag(pixel, pixel + Vec2(travel, 0));
        driver.Wait(0.5f);
        return std::ranges::count(lines, "Collections_Tap_Unearned_VIP") > 0;
    };
    // The limit between a press and a drag lies between 24 and 26 pixels of travel. The last tap
    // does not travel at all, so its silence comes from the item and not from a cancelled press.
    EXPECT_TRUE(speaksAfter("GardenCherries", 24));
    EXPECT_FALSE(speaksAfter("GardenCherries", 26));
    EXPECT_FALSE(speaksAfter("Daisy", 0));
}

// The touches go straight to the scroller with no frame between them, so the time since the last
// move is zero. A speed worked out by dividing by it would throw the ring off; instead it must
// stay exactly where it was dropped.
TEST_F(Salon, AFingerThatLiftsWithNoTimeSinceItsLastMoveLeavesNoFlick) {
    MainMenuScroller& scroller = Scroller();
    ASSERT_TRUE(scroller.OnTouchBegan({.position = {512, 700}}));
    for (const float x : {450.0f, 380.0f, 300.0f})
        scroller.OnTouchMoved({.position = {x, 700}, .phase = TouchPhase::Moved});
    scroller.OnTouchEnded({.position = {300, 700}, .phase = TouchPhase::Ended});
    const float dropped = HubX();
    driver.Wait(1);
    EXPECT_EQ(HubX(), dropped);
}

TEST_F(Salon, AFlickKeepsItsSectionUntilItStopsAndItsLastStepStillCarriesIt) {
    MainMenuScroller& scroller = Scroller();
    const float start = HubX();
    ASSERT_TRUE(scroller.OnTouchBegan({.position = {512, 700}}));
    scroller.OnTouchMoved({.position = {292, 700}, .phase = TouchPhase::Moved});
    // One frame between the move and the lift gives the flick a time to be measured over, which
    // the test above leaves out.
    driver.Step();
    scroller.OnTouchEnded({.position = {292, 700}, .phase = TouchPhase::Ended});

    // The speed is half the last step (from the mean of the two places) over the one frame since.
    const float dt = Time::Delta(), deceleration = 5000;
    // For a frame of 1/30 s, half of -220 over that time is -3300 units a second.
    float speed = (HubX() - start) / 2 / dt, travel = 0;
    // Repeats the glide's own arithmetic: slow down first, then travel, then test for the stop. At
    // 1/30 s a frame the speed rises by 166.7 each round; the twentieth takes it from -133.3 to
    // +33.3 and still adds 1.1 units. Breaking before the travel is added would lose that last
    // step and miss the 0.01 tolerance below.
    for (;;) {
        speed += deceleration * dt;
        travel += std::abs(speed) * dt;
        if (speed >= 0)
            break;
    }
    // Each place the hub reached, with the section in the middle there; the glide goes on while it moves.
    std::vector<std::pair<float, std::string>> glide{{HubX() - start, scroller.CurrentSection()}};
    // The list starts with one entry and each round adds another before comparing, so the last but
    // one is there to read. Equal neighbours mean that the ring has stopped.
    do {
        driver.Step();
        glide.emplace_back(HubX() - start, scroller.CurrentSection());
    } while (glide.back().first != glide[glide.size() - 2].first);
    // The last two entries share the resting place, where the section may already have changed, so
    // they are left out.
    for (size_t i = 0; i + 2 < glide.size(); ++i)
        EXPECT_EQ(glide[i].second, "HUB") << "while gliding, " << glide[i].first << " units along";
    const float moved = glide.back().first;
    // Past the middle of the way to the polish shelf, which is then the one in the middle.
    EXPECT_NEAR(moved, -220 - travel, 0.01f);
    EXPECT_EQ(scroller.CurrentSection(), "POLISH");
}

TEST_F(Salon, AScrollToThePlaceInTheMiddleSectionIsNotFoundThereYetBringsItToTheCentre) {
    driver.Drag("600,700", "520,700");
    driver.Wait(1);
    // Both conditions are needed for the case: the hub is still the middle section, but 80 pixels
    // of drag have left it off centre.
    ASSERT_EQ(Scroller().CurrentSection(), "HUB");
    ASSERT_GT(std::abs(HubX()), 10);
    Scroller().ScrollTo(SectionId::HUB, 0.5f);
    driver.Wait(0.6f);
    // The scroll logs that it found no anchor and still has to end with the hub centred, so the
    // warning is expected here and is no sign of failure.
    EXPECT_THAT(driver.Warnings(), testing::HasSubstr("Couldn't find an anchor encompassing given position"));
    const auto& hub =
        *std::ranges::find(Scroller().ScrollingAnchors(), "HUB", &MainMenuScrollingAnchor::CollectionId);
    EXPECT_NEAR(hub->Center().x, 0, 0.1f);
}

TEST_F(Salon, TheWayBackToTheHubIsOfferedAlsoWhileTheGameSteersTheRing) {
    const MainMenuCollectionHubHint& hint = The<MainMenuCollectionHubHint>();
    ASSERT_TRUE(hint.IsHidden());
    // Turns off the child's own scrolling. `ScrollTo` still moves the ring, and the hint has to
    // follow the ring's place whoever moved it.
    Scroller().ScrollingDisabled = true;
    Scroller().ScrollTo(SectionId::PATTERNS, 0.5f);
    driver.Wait(0.6f);
    EXPECT_FALSE(hint.IsHidden());
    Scroller().ScrollTo(SectionId::HUB, 0.5f);
    driver.Wait(0.6f);
    EXPECT_TRUE(hint.IsHidden());
}

TEST_F(Salon, AReminderComesFifteenSecondsAfterTheLastLine) {
    WaitForSilence();
    // 14.5 seconds stay just short of the limit, and the next 1.5 pass it.
    driver.Wait(14.5f);
    EXPECT_THAT(lines, testing::IsEmpty());
    driver.Wait(1.5f);
    EXPECT_THAT(lines, Contains(StartsWith("MainMenu_ClubDesign_Available_Idle")));

    // The countdown keeps time while the menu's resting state is hidden.
    lines.clear();
    // The reminder just heard must end first, because the fifteen seconds count from the last
    // line.
    WaitForSilence();
    SceneObject& idle = The<MainMenuIdleState>().Object();
    idle.SetActive(false);
    driver.Wait(16);
    // No frame runs between this and the check, so the reminder has to come from the time spent
    // hidden or from the activation itself.
    idle.SetActive(true);
    EXPECT_THAT(lines, Contains(StartsWith("MainMenu_ClubDesign_Available_Idle")));
}

TEST_F(Salon, OnTheFirstReturnTheDragHintPlaysForThreeSecondsAndComesBackUntilTheChildDrags) {
    // Set before the menu is loaded, so that it opens in the first gift's step.
    menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::REWARD_PAYOFF);
    ReturnFromClubDesign();
    OpenGift();
    driver.WaitFor("DragHint/Puppet/Root", 40);
    const ZQVDragHint& hint = *driver.Find("DragHint")->GetComponent<ZQVDragHint>();
    ASSERT_TRUE(hint.IsPlaying());
    // Each showing lasts three seconds, and six more pass before the next, while the child does nothing.
    float elapsed = 0;
    // Takes moments counted from the hint's first appearance and waits only for the difference:
    // 2.7 waits 2.7, then 3.2 waits 0.5, then 8.7 waits 5.5. The moments must rise, or the wait
    // would be negative.
    const auto waitUntil = [&](float seconds) { driver.Wait(seconds - std::exchange(elapsed, seconds)); };
    for (int showing = 0; showing < 3; ++showing) {
        // Three seconds of showing and six of pause make a round of nine. The checks stand 0.2 to
        // 0.3 seconds either side of each change to leave room for frame steps.
        const float start = 9.0f * showing;
        waitUntil(start + 2.7f);
        EXPECT_TRUE(hint.IsPlaying()) << "showing " << showing;
        waitUntil(start + 3.2f);
        EXPECT_FALSE(hint.IsPlaying()) << "showing " << showing;
        waitUntil(start + 8.7f);
        EXPECT_FALSE(hint.IsPlaying()) << "after showing " << showing;
        waitUntil(start + 9.2f);
        ASSERT_TRUE(hint.IsPlaying()) << "after showing " << showing;
    }

    // Once the child has dragged the counter away, the way back is shown instead.
    driver.Drag("900,700", "100,700");
    driver.WaitUntil([&] { return !hint.IsPlaying(); }, "the drag hint to give way", 2);
    EXPECT_FALSE(The<MainMenuCollectionHubHint>().IsHidden());
    // Longer than two full rounds, so a hint that was merely pausing would have shown again.
    driver.Wait(20);
    EXPECT_FALSE(hint.IsPlaying());
}

/// A sound device that opens and then asks for nothing: no line that Plumette says ever ends by its sound.
class SalonWithStalledSound : public Salon {
protected:
    SalonWithStalledSound() : Salon({.stallsSound = true}) {}
};

// No line ends by its sound here, so a payoff that waited for one would never reach the drag hint,
// and the last wait would run out.
TEST_F(SalonWithStalledSound, TheFirstGiftStillOpensAndTheDragHintShows) {
    menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::REWARD_PAYOFF);
    ReturnFromClubDesign();
    driver.Wait(6);
    OpenGift();
    driver.WaitFor("DragHint/Puppet/Root", 40);
}

/// Seconds after the first gift shows: coming up, at four points of its wobble as Plumette introduces it, and
/// after.
class TheFirstGift : public Salon, public testing::WithParamInterface<float> {};

TEST_P(TheFirstGift, AnswersTheFirstTapWhereverItIsInItsWobbleAndBurstsAtTheThird) {
    menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::REWARD_PAYOFF);
    ReturnFromClubDesign();
    const VeltoAnimator& puppet = *driver.Find("Gift/Puppet")->GetComponent<VeltoAnimator>();
    driver.Wait(GetParam());
    // Both are read before the tap, which changes them. They serve only the failure message, to
    // tell which moment of the wobble went wrong.
    const std::string moving = puppet.CurrentAnimation();
    const bool speaking = VoiceoverManager::Instance().IsPlaying();
    driver.Tap("Stage/Gift");
    EXPECT_THAT(puppet.CurrentAnimation(), StartsWith("Tap_01"))
        << "tapped in " << moving << (speaking ? " as Plumette spoke" : "");
    // No pause is put between the taps: each must count even while the reaction to the one before
    // is still playing.
    driver.Tap("Stage/Gift");
    driver.Tap("Stage/Gift");
    EXPECT_EQ(puppet.CurrentAnimation(), "Tap_03Opening");
    driver.WaitFor("Stage/Glow", 1);
}

INSTANTIATE_TEST_SUITE_P(Salon, TheFirstGift, testing::Values(0.2f, 0.9f, 1.3f, 1.6f, 1.9f, 6.0f));

TEST_F(Salon, EachRewardFliesFromTheGiftToItsShelf) {
    SkipTo(3);
    // Finished without moving the clock on, so the gift below belongs to level 4, the second
    // design of the same window.
    Progression().ChallengeCompleted(false);
    Progression().SetIsInPayoff(false);
    ReturnFromClubDesign();
    EXPECT_EQ(The<PayoffGift>().GiftColor, "Purple");
    const std::vector<Reward> rewards = Progression().GetLevelRewards(4);
    // Counts on the shelves themselves, so a reward counts only when its item looks earned there.
    const auto landed = [&] {
        return std::ranges::count_if(
            rewards, [&](const Reward& reward) { return Scroller().GetReward(reward.Id)->LooksEarned(); });
    };

    driver.Tap("Stage/Gift");
    driver.Tap("Stage/Gift");
    // With two of the three taps given, a drag and six seconds of waiting must neither release a
    // reward nor move the ring from the hub. The same drag after the gift moves it by more than
    // 700.
    driver.Drag("900,700", "100,700");
    driver.Wait(6);
    EXPECT_EQ(landed(), 0);
    EXPECT_NEAR(HubX(), 0, 0.1f);
    driver.Tap("Stage/Gift");
    // Waits for each count in turn, so the rewards must land one at a time: a jump from 1 to 3
    // would never equal 2, and the wait would fail.
    for (int count = 1; count <= std::ssize(rewards); ++count) {
        driver.WaitUntil([&] { return landed() == count; }, "a reward to land");
    }

    WaitForIdle();
    EXPECT_FALSE(Progression().IsInPayoff());
    EXPECT_EQ(The<MainMenuDailyManiPanel>().CurrentChallenge(),
              Progression().ProgressionChallengeIds().at(5));
    driver.Drag("900,700", "100,700");
    EXPECT_LT(HubX(), -700);
}

TEST_F(Salon, AGiftWithNothingToShowStillEndsAtRest) {
    Progression().Configuration().OnDataServerResponse({.Data = R"({"Levels": [
        {"ChallengeId": "SweetHearts", "NbOfRewardsGiven": 0}, {"ChallengeId": "BeachToes"}]})"});
    // Shows that the new configuration was taken up, before the test relies on its level without
    // rewards.
    ASSERT_EQ(Progression().MaxLevel(), 2);
    ReturnFromClubDesign();
    OpenGift();
    WaitForIdle();
}

TEST_F(Salon, WithNoDesignLeftTheCardCountsDownShowsTheNextThreeAndComesBack) {
    SkipTo(2);
    // The clock stands still here, so levels 2, 3 and 4 use up one window and level 5 is next but
    // not yet open.
    for (int design = 0; design < 3; ++design) {
        Progression().ChallengeCompleted(false);
        Progression().SetIsInPayoff(false);
    }
    Revisit();
    WaitForIdle();
    EXPECT_EQ(DailyManiCard::CurrentState(), NO_CHALLENGES);
    // A little of the twelve hours has already passed by the time the menu rests.
    EXPECT_THAT(Countdown(), StartsWith("11:59:"));

    // The fourth value shows that the preview wraps round after three designs, at five seconds
    // each.
    for (const int level : {5, 6, 7, 5}) {
        EXPECT_EQ(The<MainMenuDailyManiPanel>().CurrentChallenge(),
                  Progression().ProgressionChallengeIds().at(level));
        driver.Wait(5);
    }
    // The swaps keep time while the panel is hidden.
    SceneObject& panel = The<MainMenuDailyManiPanel>().Object();
    // The loop's last wait has already brought on level 6. Five hidden seconds must bring level 7;
    // a clock that stopped with the panel would still show 6.
    panel.SetActive(false);
    driver.Wait(5);
    panel.SetActive(true);
    EXPECT_EQ(The<MainMenuDailyManiPanel>().CurrentChallenge(),
              Progression().ProgressionChallengeIds().at(7));
    WaitForSilence();
    driver.Tap("ClubDesign/Card");
    // Time enough for a change of view to show, if the tap had wrongly started one.
    driver.Wait(1);
    driver.ExpectView("MAIN_MENU");
    EXPECT_THAT(lines, Contains(StartsWith("MainMenu_Timer_InProgress")));

    // Covers what is left of the window, so the card must change by itself, without a reload.
    driver.AdvanceClock(std::chrono::hours(12));
    driver.Wait(3);
    EXPECT_EQ(DailyManiCard::CurrentState(), CHALLENGE_AVAILABLE);
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.ExpectEvent("ExitMainMenu");
}

TEST_F(Salon, DesignsThatComeBackByTheCalendarHaveALineInPlaceOfTheTimer) {
    Progression().Configuration().OnDataServerResponse(
        {.Data = R"({"TimerType": 0, "DefaultRechargeTimer": -1,
        "Levels": [{"ChallengeId": "SweetHearts"}, {"ChallengeId": "BeachToes"}]})"});
    ReturnFromClubDesign();
    OpenGift();
    WaitForIdle();
    EXPECT_THAT(driver.Find("Place/Tomorrow")->GetComponent<TextMesh>()->Text,
                testing::HasSubstr("tomorrow"));
    // A wait of zero gives the bar no time to go: it must be absent already.
    driver.WaitGone("Timer/Bar", 0);
}

TEST_F(Salon, AfterTheLastLevelTheCardNeverWaits) {
    // Goes three designs beyond the last level without moving the clock. Before the last level
    // such a run would leave the card counting down; here it must still lead to a design.
    for (int design = 0; design < Progression().MaxLevel() + 3; ++design) {
        Progression().ChallengeCompleted(false);
        Progression().SetIsInPayoff(false);
    }
    Revisit();
    WaitForIdle();
    EXPECT_EQ(DailyManiCard::CurrentState(), MAX_LEVEL);
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
}

TEST_F(Salon, TheSecondFreeStyleBringsTheAlbumIn) {
    const auto playFreeStyle = [&] {
        driver.Tap("FreeStyle/Card");
        driver.Tap("Manicure/Button");
        driver.WaitView("HAND_NAIL_SELECTION");
        // Copying a bare nail counts as work on it.
        for (const std::string finger : {"Index", "Middle", "Ring", "Pinky"})
            driver.Stroke({"Nails/Thumb", "560,520", "Nails/" + finger});
        // The four strokes above take from the thumb and leave it bare itself, so it gets its work
        // from the little finger.
        driver.Stroke({"Nails/Pinky", "560,520", "Nails/Thumb"});
        driver.Tap("FinalizeButton");
        driver.Tap("Model/Button");
        // Emptied after the last tap, so that only lines from the return to the menu decide the
        // result.
        lines.clear();
        WaitForIdle();
        return testing::Value(lines, Contains(StartsWith("ONB_ALBUMINTRO")));
    };
    EXPECT_FALSE(playFreeStyle());
    driver.WaitGone("Album/Card", 0);
    EXPECT_TRUE(playFreeStyle());
    EXPECT_TRUE(Progression().CanDisplayAlbum());
    driver.Tap("Album/Card");
    driver.WaitView("GALLERY");
}

TEST_F(Salon, TheCardsStageIsFilmedByItsOwnCameraAloneWhateverDesignItShows) {
    // The card's camera need not cull the whole screen for its nails, nor the screen's cameras the stage.
    for (int level = 1; level <= 6; ++level) {
        // The level rises by one each round, so every design's stage is checked in turn.
        SkipTo(level);
        Revisit();
        WaitForIdle();
        const SceneObject& stage = The<MainMenuDailyManiPanel>().Object();
        const Ref<Camera> own = stage.GetComponentInChildren<Camera>(Search::IncludeInactive);
        ASSERT_TRUE(own->IsActiveAndEnabled()) << level;
        // Climbs from the object through its parents; it is on the stage if the panel is among
        // them or is the object itself.
        const auto onStage = [&](const SceneObject& object) {
            for (const SceneObject* each = &object; each; each = each->Parent().Get())
                if (each == &stage)
                    return true;
            return false;
        };
        int filmed = 0;
        for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
            for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
                const SceneObject& object = renderer->Object();
                const bool drawnByOwn = own->CullingMask.Contains(object.Layer());
                // Holds in both directions: the stage's camera must take in all that is on the
                // stage and nothing else in any loaded scene.
                EXPECT_EQ(drawnByOwn, onStage(object)) << object.Path() << " at level " << level;
                filmed += drawnByOwn;
                for (const Ref<Camera>& camera : Camera::All()) {
                    // The list of cameras can hold empty references, hence the first test. Only
                    // objects on the stage are held against the other active cameras.
                    if (camera && camera != own && camera->IsActiveAndEnabled() && drawnByOwn) {
                        EXPECT_FALSE(camera->CullingMask.Contains(object.Layer())) << object.Path();
                    }
                }
            }
        }
        // Guards against a hollow pass, since a stage without renderers would satisfy the checks
        // above.
        EXPECT_GT(filmed, 5) << level;
    }
}

TEST_F(Salon, ACardThatIsTappedAsTheMenuOpensLeavesNoIrisBehind) {
    Revisit();
    // `Revisit` does not wait for rest, so the finger comes down while the menu is still opening.
    driver.Press("850,440");
    driver.Wait(0.3f);
    driver.Release();
    driver.WaitView("FREE_STYLE_SELECTION");
    driver.Wait(2);
    EXPECT_FALSE(SceneTransitionManager::Instance().IsScreenHidden());
}

TEST_F(Salon, NothingThatASmallChildDoesStallsAGift) {
    ReturnFromClubDesign();
    driver.Monkey(150);
    // The random input may have led anywhere, so the menu is asked for until it is really there.
    while (driver.CurrentView() != "MAIN_MENU") {
        FlowUtilities::GoToMainMenu();
        driver.Wait(1);
    }
    // The time limit keeps a stalled gift from looping for ever; the wait for rest below then
    // reports it.
    while (Progression().IsInPayoff() && Time::Now() < 600) {
        driver.Tap("512,500");
        driver.Wait(1);
    }
    WaitForIdle();
}

TEST_F(Salon, LeavingTheMenuLogsTheWayOut) {
    // The album's card is not in the menu at first, and one of the exits needs it.
    Progression().SetAlbumState(true);
    const struct {
        const char* card;
        const char* view;
        const char* reason;
        bool gate = false;
    } exits[] = {{"ClubDesign/Card", "HAND_NAIL_SELECTION", "tap_club_design"},
                 {"FreeStyle/Card", "FREE_STYLE_SELECTION", "tap_freestyle"},
                 {"Album/Card", "GALLERY", "tap_album"},
                 // The settings take the menu's place, behind the gate.
                 {"SettingsButton", "SETTINGS", "tap_settings", true}};
    std::vector<TelemetryParameters> logged;
    // The handler writes to `logged` by reference. The listener it is registered under is declared
    // later and so is destroyed first.
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        if (event.EventName == "ExitMainMenu")
            logged.push_back(event.Parameters);
    });
    for (const auto& exit : exits) {
        Revisit();
        WaitForIdle();
        // `Revisit` leaves the menu itself, so whatever that logged is dropped before the exit
        // under test.
        logged.clear();
        driver.Tap(exit.card);
        if (exit.gate)
            AnswerGate(driver, true);
        driver.WaitView(exit.view);
        ASSERT_EQ(logged.size(), 1) << exit.card;
        EXPECT_EQ(logged[0].at("exit_reason"), exit.reason) << exit.card;
        EXPECT_EQ(logged[0].at("player_state"), "regular") << exit.card;
    }
}

TEST_F(Salon, LeavingForAClubDesignWhenNoneIsOfferedLogsItsNameWithoutAValue) {
    Progression().Configuration().OnDataServerResponse(
        {.Data = R"({"Levels": [{"ChallengeId": ""}, {"ChallengeId": "BeachToes"}]})"});
    Progression().SetIsInPayoff(false);
    ASSERT_EQ(Progression().CurrentChallengeId(), "");
    // The card has no design to show.
    driver.ExpectError("Failed to find challenge");
    std::vector<TelemetryParameters> logged;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        if (event.EventName == "ExitMainMenu")
            logged.push_back(event.Parameters);
    });
    Revisit();
    WaitForIdle();
    logged.clear();
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0].at("exit_reason"), "tap_club_design");
    // Tells a detail that is present without a value from one that was left out altogether.
    ASSERT_TRUE(logged[0].contains("exit_reason_detail"));
    EXPECT_EQ(logged[0].at("exit_reason_detail"), std::nullopt);
}

TEST_F(Salon, TheSettingsLieBehindTheGate) {
    driver.Tap("SettingsButton");
    driver.WaitView("AGE_GATE");
    driver.ExpectDrawn("Gate/Panel");
    // Going back from the gate must lead to the menu with the settings button still working, which
    // the second tap then relies on.
    driver.Back();
    driver.WaitView("MAIN_MENU");

    driver.Tap("SettingsButton");
    AnswerGate(driver, true);
    driver.WaitView("SETTINGS");
    // The menu has closed behind them, and opens afresh on the hub on the way back.
    EXPECT_FALSE(Scenes::FindObject("MainMenu"));
    driver.Tap("Bar/HomeButton");
    WaitForIdle();
    EXPECT_EQ(Scroller().CurrentSection(), "HUB");
    driver.ExpectDrawn("SettingsButton");
}

/// The club card's title beside its gifts, as the child's progress lays them out, in every language.
class CardTitle : public Salon, public testing::WithParamInterface<std::string> {};

TEST_P(CardTitle, StaysWithinItsBoxAndClearOfTheGiftsInEveryLanguage) {
    const std::string& situation = GetParam();
    // The number of gifts the card must show; the two first-time situations both keep it at one.
    std::size_t gifts = 1;
    if (situation == "FirstVisit") {
        menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::MAIN_MENU_INTRO);
    } else if (situation == "FirstGiftBesideTheNextDesign") {
        // A launch after the first design's window has run out, before the hub's first-time steps were over.
        Progression().ChallengeCompleted(true);
        Progression().SetIsInPayoff(false);
        driver.AdvanceClock(std::chrono::hours(13));
        driver.Wait(2);
        menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::FREESTYLE_INTRO);
    } else {
        // The level skipped to is also the number of gifts expected beside the title.
        gifts = situation == "ThreeGifts" ? 3 : 1;
        SkipTo(static_cast<int>(gifts));
    }

    // Boxes in the card's own frame, which leans a little on the screen.
    const auto within = [](const Transform& frame, const Component& part, const Bounds& local) {
        Vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point =
                local.Min() + local.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            const Vec3 there = frame.InverseTransformPoint(part.GetTransform().TransformPoint(point));
            min = glm::min(min, there);
            max = glm::max(max, there);
        }
        return Bounds::FromMinMax(min, max);
    };
    // Compares width and height only, as depth does not matter to what covers what on screen.
    // Boxes that merely touch do not overlap.
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y &&
               b.Min().y < a.Max().y;
    };
    auto& localisation = *CoreServices::Get<ILocalizationService>();
    // Makes sure that the loop really covers the languages; an empty list would pass without
    // testing anything.
    ASSERT_EQ(localisation.SupportedLocales().size(), 13);
    for (const auto& locale : localisation.SupportedLocales()) {
        SCOPED_TRACE(locale->ID());
        // Set before the reload, so that the menu is built in this language.
        localisation.SetLocale(*locale);
        Revisit();
        // On the first visit the card comes in once Plumette has greeted the child.
        driver.WaitFor("ClubDesign/Card/Pop/Throb/Look/Title");
        driver.Wait(0.5f);
        const DailyManiCard& card = The<DailyManiCard>();
        const SceneObject& title = *card.Object().Find("Pop/Throb/Look/Title");
        ASSERT_TRUE(title.IsActiveInHierarchy());
        const TextMesh& text = *title.GetComponent<TextMesh>();
        ASSERT_FALSE(text.Text.empty());
        // Words, box and gifts are all measured in the title's parent, so the card's lean drops
        // out of the comparison.
        const Transform& frame = *title.GetTransform().Parent();
        const Bounds words = within(frame, text, text.LocalBounds());
        const BoxCollider& collider = *title.GetComponent<BoxCollider>();
        const Bounds box = within(frame, collider, collider.LocalBounds());
        // Only the sides are held to the box, with a hundredth for rounding.
        EXPECT_GE(words.Min().x, box.Min().x - 0.01f) << text.Text;
        EXPECT_LE(words.Max().x, box.Max().x + 0.01f) << text.Text;

        const auto shown = card.Object().GetComponentsInChildren<DailyManiGift>();
        // Asserted before the first gift is read by index below.
        ASSERT_EQ(shown.size(), gifts);
        // Confirms that the setup really led to this situation: a new design on offer with the
        // first-time gift still beside it.
        if (situation == "FirstGiftBesideTheNextDesign") {
            ASSERT_EQ(DailyManiCard::CurrentState(), CHALLENGE_AVAILABLE);
            ASSERT_EQ(shown[0]->GetColor(), "FTUX");
        }
        for (const auto& gift : shown) {
            const Renderer& picture = *gift->GetComponentInChildren<Renderer>();
            const Bounds icon = within(frame, picture, picture.LocalBounds());
            EXPECT_FALSE(overlap(words, icon))
                << text.Text << " under the gift " << gift->GetColor() << ": its bottom at " << icon.Min().y
                << ", the words' top at " << words.Max().y;
        }
    }
}

// The names are compared as text in the test. "OneGift" has no branch of its own and takes the
// last one, as a misspelt name would.
INSTANTIATE_TEST_SUITE_P(On, CardTitle,
                         testing::Values("FirstVisit", "FirstGiftBesideTheNextDesign", "OneGift",
                                         "ThreeGifts"));

TEST_F(Salon, ItOpensOnTheSectionThatIsAskedFor) {
    Revisit({{MainMenuContext::COLLECTION_SECTION_PARAMETER, "PATTERNS"}});
    // Read as soon as the view is up, so the menu must open there and not scroll there afterwards.
    EXPECT_EQ(Scroller().CurrentSection(), "PATTERNS");
}

} // namespace
} // namespace plumette
