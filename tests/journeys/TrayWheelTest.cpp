// The mouse wheel over the design steps' trays, from a fresh save, turned where the pointer is.

#include "ClubPlayer.h"
#include "app/Game.h"
#include "drive/PlayScript.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/trays/ScrollItemController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sstream>

namespace plumette {
namespace {

using enum eFingerType;

struct Way {
    std::string name;
    std::string scene;
    /// From the first screen to the step whose tray is turned.
    void (*reach)(Driver& driver);
    /// The tray's collider, and its controller.
    std::string surface = "Tray/Panel/Surface";
    std::string scroller = "Tray/Panel/Scroller";

    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

void ToFreeStylePolish(Driver& driver) {
    driver.WaitView("FREE_STYLE_SELECTION");
    driver.Tap("Manicure/Button");
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.Tap("Nails/Middle");
    driver.WaitView("NAIL_POLISH");
}

void ToFirstDesign(Driver& driver) {
    driver.WaitView("MAIN_MENU");
    driver.WaitFor("ClubDesign/Card");
    driver.Wait(5);
    driver.Tap("ClubDesign/Card");
    driver.WaitView("HAND_NAIL_SELECTION");
}

void ToFirstDesignPolish(Driver& driver) {
    ToFirstDesign(driver);
    ClubPlayer(driver).OpenNail(LITTLE_FINGER);
    driver.ExpectView("NAIL_POLISH");
}

/// A club design once the first-time steps are over, opened straight from the flow.
void ToClubDesignPolish(Driver& driver) {
    driver.WaitView("MAIN_MENU");
    FtuxService& ftux = PlumetteServices::Require<FtuxService>();
    ftux.SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    ftux.SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
    PlumetteServices::Require<ProgressionService>().RefreshRewardList();
    PersistantObjectManager::Instance().SetExtrimityType(
        ChallengeManager::Instance().SetCurrentChallenge("SweetHearts"));
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
    ClubPlayer(driver).OpenNail(LITTLE_FINGER);
    driver.ExpectView("NAIL_POLISH");
}

/// Plays the lines of a driver's script.
void Play(Driver& driver, std::string_view lines) {
    std::istringstream text{std::string(lines)};
    const PlayScript script = PlayScript::Parse(text, "lines");
    for (const auto& step : script.launches.at(0).steps) {
        SCOPED_TRACE(step.where);
        step.run(driver);
    }
}

/// As the first-run journey paints a nail of the first design: a polish from the tray, then a pattern,
/// brought in by a drag where it is not the first, up to the tap that brings in the pattern's colour wheel.
std::string PolishAndPattern(std::string_view nail, std::string_view polish, bool dragsToThePattern) {
    return fmt::format(R"(
tap Nails/{}
wait-view NAIL_POLISH
wait 2
tap {}
scribble Nail/Polish/Canvas/Paint[0]
wait-view NAIL_PATTERN
wait 2
{}tap 942,384
)",
                       nail, polish, dragsToThePattern ? "drag 942,664 942,384 0.2\nwait 1\n" : "");
}

/// The colours that the first-run journey picks on the wheel, and their confirmation.
constexpr std::string_view kColours = R"(
wait 1
tap 97,531
wait 0.5
tap 97,531
wait 0.5
tap 159,469
)";

void ToFirstDesignColours(Driver& driver) {
    ToFirstDesign(driver);
    Play(driver, "wait-for Nails/Pinky" + PolishAndPattern("Pinky", "942,384", false));
}

void ToFirstDesignFigures(Driver& driver) {
    ToFirstDesign(driver);
    // As the first-run journey meets the little and ring fingers, and the middle finger up to its figure.
    const std::string backToTheHand = std::string(kColours) + "wait-view HAND_NAIL_SELECTION\nwait 5\n";
    Play(driver, "wait-for Nails/Pinky" + PolishAndPattern("Pinky", "942,384", false) + backToTheHand +
                     PolishAndPattern("Ring", "942,104", true) + backToTheHand +
                     PolishAndPattern("Middle", "942,664", true) + std::string(kColours) +
                     "wait-view NAIL_CHARACTER\n");
}

void ToFreeStylePattern(Driver& driver) {
    ToFreeStylePolish(driver);
    Play(driver, "wait 2\ntap 942,524\nscribble Canvas/Paint\ntap NextButton\nwait-view NAIL_PATTERN\n");
}

void ToFirstDesignPatterns(Driver& driver) {
    ToFirstDesign(driver);
    Play(driver, "wait-for Nails/Pinky" + PolishAndPattern("Pinky", "942,384", false));
}

class TrayWheel : public testing::TestWithParam<Way> {
protected:
    ScrollItemController& Tray() {
        return *driver.Find(GetParam().scroller)->GetComponent<ScrollItemController>();
    }

    /// The entry in the middle once the tray has come to rest.
    int RestingEntry() {
        driver.Step(2);
        driver.WaitUntil([this] { return !Tray().IsScrolling(); }, "the tray to rest");
        return Tray().GetSelectedComponentIndex();
    }

    /// Counted from `from`, round the looping list.
    int EntriesAfter(int from, int entry) {
        const int count = Tray().ItemCount();
        return ((entry - from) % count + count) % count;
    }

    Driver driver{{.scene = GetParam().scene}};
};

TEST_P(TrayWheel, ThreeNotchesTowardsTheChildBringThreeEntriesOnAndThreeAwayBringThemBack) {
    GetParam().reach(driver);
    driver.Wait(2);
    const int first = RestingEntry();
    ASSERT_GT(Tray().ItemCount(), 3);

    driver.TurnWheel(GetParam().surface, -3);
    EXPECT_EQ(EntriesAfter(first, RestingEntry()), 3);
    driver.TurnWheel(GetParam().surface, 3);
    EXPECT_EQ(RestingEntry(), first);
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(
    In, TrayWheel,
    testing::Values(Way{"FreeStylePolish", "FreeStyleSelection", ToFreeStylePolish},
                    Way{"ClubDesignPolish", std::string(kFirstScene), ToClubDesignPolish},
                    Way{"FirstDesignPolish", std::string(kFirstScene), ToFirstDesignPolish},
                    Way{"FirstDesignFigures", std::string(kFirstScene), ToFirstDesignFigures},
                    // The notches stay short of the white that the design asks for, at which the wheel locks.
                    Way{"FirstDesignColourWheel", std::string(kFirstScene), ToFirstDesignColours,
                        "Palette/Panel/Surface", "Palette/Panel/Dial/Wheel"}),
    [](const auto& info) { return info.param.name; });

/// While the design's window is large, no finger reaches the tray under it, and no turn of the wheel does.
TEST(TrayWheelUnderTheWindow, MovesNothingWhileTheWindowIsLarge) {
    Driver driver;
    ToFirstDesignPolish(driver);
    driver.Wait(2);
    auto& tray = *driver.Find("Tray/Panel/Scroller")->GetComponent<ScrollItemController>();
    const PreviewWindow& window = *PersistantObjectManager::Instance().GetPreviewWindow();
    driver.WaitUntil([&] { return !tray.IsScrolling(); }, "the tray to rest");
    const int first = tray.GetSelectedComponentIndex();

    driver.Tap("Frame/Center/Button");
    driver.WaitUntil([&] { return window.IsWindowMaximized() && !window.IsInTransition(); }, "the window");
    driver.TurnWheel("942,384", -3);
    driver.Wait(1);
    EXPECT_EQ(tray.GetSelectedComponentIndex(), first);
    EXPECT_TRUE(window.IsWindowMaximized());
    driver.Finish();
}

class TrayWheelAtAnyPace : public TrayWheel {
protected:
    /// Entries from `from` to the middle, towards later entries when `later`, in (-count/2, count/2].
    int Moved(int from, bool later) {
        const int count = Tray().ItemCount();
        const int ahead = EntriesAfter(from, Tray().GetSelectedComponentIndex());
        const int moved = ahead > count / 2 ? ahead - count : ahead;
        return later ? moved : -moved;
    }

    /// Notches in one frame, and the game time that passes before the next.
    struct Spin {
        int notches = 1;
        float secondsAfter = 1;
    };

    /// Turns the wheel towards the child when `later`, and checks in every frame that the tray has gone
    /// neither back nor past the notches turned so far.
    void Turn(const std::vector<Spin>& spins, bool later) {
        const int from = RestingEntry();
        int turned = 0, farthest = 0;
        for (const Spin& spin : spins) {
            // A notch towards the child scrolls to later entries.
            driver.SpinWheel(GetParam().surface, later ? -spin.notches : spin.notches);
            turned += spin.notches;
            for (float passed = 0; passed < spin.secondsAfter; passed += driver.FrameSeconds()) {
                const int moved = Moved(from, later);
                ASSERT_LE(moved, turned) << "past the notches, with " << turned << " turned";
                ASSERT_GE(moved, farthest) << "back the other way, with " << turned << " turned";
                farthest = moved;
                driver.Step();
            }
        }
        EXPECT_EQ(Moved(from, later), turned) << "once at rest";
    }
};

TEST_P(TrayWheelAtAnyPace, EachNotchMovesOneEntryWhateverTheFramesAndNeverTheOtherWay) {
    GetParam().reach(driver);
    driver.Wait(2);
    ASSERT_GT(Tray().ItemCount(), 16);
    // A window's frames are longer than the driver's once the game rests, and on a busy machine; a frame
    // is never longer than a third of a second of game time.
    for (const float frameSeconds : {Driver::kFrameSeconds, 0.1f, 1.0f / 3}) {
        for (const float secondsApart : {0.2f, 0.4f, 0.5f, 4.0f}) {
            SCOPED_TRACE(fmt::format("notches {} s apart, frames of {:.3f} s", secondsApart, frameSeconds));
            driver.SetFrameSeconds(frameSeconds);
            const int first = RestingEntry();
            const std::vector<Spin> notches = {{1, secondsApart}, {1, secondsApart}, {1, 1}};
            ASSERT_NO_FATAL_FAILURE(Turn(notches, true));
            ASSERT_NO_FATAL_FAILURE(Turn(notches, false));
            EXPECT_EQ(RestingEntry(), first);
        }
    }
    // A notch while the tray is still on its way to those before goes on from where they lead, however long
    // ago they came.
    driver.SetFrameSeconds(Driver::kFrameSeconds);
    SCOPED_TRACE("eight notches at once, and one more half a second later");
    ASSERT_NO_FATAL_FAILURE(Turn({{8, 0.45f}, {1, 1}}, true));
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(
    In, TrayWheelAtAnyPace,
    testing::Values(Way{"FreeStyleColourWheel", "FreeStyleSelection", ToFreeStylePattern,
                        "Palette/Panel/Surface", "Palette/Panel/Dial/Wheel"},
                    Way{"FirstDesignPatterns", std::string(kFirstScene), ToFirstDesignPatterns},
                    // The notches go at most nine entries on from the design's own colour, and never rest on
                    // the white at which it locks.
                    Way{"FirstDesignColourWheel", std::string(kFirstScene), ToFirstDesignColours,
                        "Palette/Panel/Surface", "Palette/Panel/Dial/Wheel"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace plumette
