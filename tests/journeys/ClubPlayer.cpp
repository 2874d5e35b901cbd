/*
 * Copies the current challenge's design onto the hand by driving the game's own screens with taps
 * and drags. MatchHand takes the fingers in turn; for each, MatchNail opens the nail and repeats
 * MatchStep until the hand screen is back. MatchStep picks its touches by the name of the open
 * view, then waits for the next screen, so a step starts on a settled view. Item searches read
 * slot positions after the scroller has come to rest, and throw DriveFailure when the item cannot
 * be found.
 */
#include "ClubPlayer.h"

#include "engine/input/Collider.h"
#include "engine/render/Screen.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/trays/ItemContainer.h"
#include "game/trays/ScrollItemController.h"

namespace plumette {

using enum eNailViewActivity;

namespace {

// Bounds both search loops, so an item that never turns up ends in a DriveFailure instead of an
// endless loop.
constexpr int kMostTries = 60;

// The world's origin is the middle of the screen, its y points up, and 768 units fill the height.
// On a 1024x768 screen (100, 50) becomes pixel (612, 334); at twice that height the offsets
// double.
Vec2 PixelOf(Vec3 world) {
    return Vec2(Screen::Size()) / 2.0f + Vec2(world.x, -world.y) * (Screen::Size().y / 768.0f);
}

/// Of the slots well within the screen, the one whose entry is nearest to the item in the looping list.
ItemContainer& SlotNearest(const std::string& itemId, ScrollItemController& scroller) {
    const int wanted = scroller.GetScrollData()->GetIndex(itemId);
    if (wanted < 0)
        throw DriveFailure(itemId + " is not on offer");
    // The first star opens the iterator and the second the Ref, so the scroller must have at least
    // one slot.
    return **std::ranges::min_element(scroller.ItemContainers(), {}, [&](const Ref<ItemContainer>& slot) {
        const Vec3 at = slot->GetTransform().Position();
        const int apart = std::abs(scroller.GetItemIndexByItemId(slot->ItemId()) - wanted);
        // The two limits use different units: x is in pixels from the left edge, y in world units
        // from the middle, where the edge lies at 384.
        const bool isInReach = PixelOf(at).x > 30 && std::abs(at.y) < 330;
        // The list loops, so the shorter way round counts: of 10 items, 1 and 9 are 2 apart, not
        // 8. A slot out of reach gets the full count, more than any real distance, and so loses to
        // one in reach.
        return isInReach ? std::min(apart, scroller.ItemCount() - apart) : scroller.ItemCount();
    });
}

} // namespace

std::span<const Challenge::ActivityID> ClubPlayer::Targets(eNailViewActivity step) {
    return ChallengeManager::Instance().CurrentChallenge()->Targets(
        step, HandController::Current().CurrentNailType());
}

Vec2 ClubPlayer::PlaceOf(const Challenge::ActivityID& target) {
    const Transform& nail = HandController::Current().CurrentNailInstance()->GetTransform();
    // The target's position is in the nail's own space, so the result follows the nail's present
    // place and scale and should be read when it is needed.
    return PixelOf(nail.TransformPoint({target.PositionX, target.PositionY, 0}));
}

void ClubPlayer::OpenGift() {
    m_Driver.WaitFor("Stage/Gift");
    for (int tap = 0; tap < 3; ++tap)
        m_Driver.Tap("Stage/Gift");
    m_Driver.WaitUntil([] { return !PlumetteServices::Require<ProgressionService>().IsInPayoff(); },
                       "the rewards to be shown");
    m_Driver.Wait(10);
}

void ClubPlayer::MatchHand() {
    for (const auto& finger : Enumerators<eFingerType>())
        MatchNail(finger.value);
    m_Driver.WaitView("PHOTO_OR_MODEL_SELECTION_POPUP");
    m_Driver.ExpectDrawn("PhotoOrModelSelection/Model");
}

void ClubPlayer::MatchNail(eFingerType finger) {
    OpenNail(finger);
    // OpenNail returns once the hand screen has been left, so at least one step is played.
    while (m_Driver.CurrentView() != "HAND_NAIL_SELECTION")
        MatchStep();
    // The window grows to give the finger its heart.
    const PreviewWindow& window = *PersistantObjectManager::Instance().GetPreviewWindow();
    // The growth has to be seen first: the window is also small before it grows, and a wait for
    // the small state alone could end too early.
    m_Driver.WaitUntil([&] { return window.IsWindowMaximized(); }, "the heart");
    m_Driver.WaitUntil([&] { return window.IsInMinimizeState() && !window.IsInTransition(); },
                       "the window to shrink");
}

void ClubPlayer::OpenNail(eFingerType finger) {
    m_Driver.WaitView("HAND_NAIL_SELECTION");
    m_Driver.Tap("Nails/" + ExtremityUtilities::ToDigitString(finger));
    WaitForNextScreen("HAND_NAIL_SELECTION");
}

void ClubPlayer::MatchStep() {
    // Kept as a copy, since the touches below change the view and the wait at the end needs the
    // name it started from.
    const std::string view = m_Driver.CurrentView();
    if (view == "NAIL_POLISH") {
        m_Driver.Tap(FindInTray(Targets(POLISH).front().ItemID));
        Paint();
    } else if (view == "NAIL_PATTERN") {
        // A pattern needs two choices: the tray gives the design by ItemID, the wheel its colour
        // by ColorID.
        m_Driver.Tap(FindInTray(Targets(PATTERNS).front().ItemID));
        TurnWheelTo(Targets(PATTERNS).front().ColorID);
    } else {
        // Any view not named here or above is played as the sticker step.
        for (const auto& target : Targets(view == "NAIL_CHARACTER" ? CHARACTER : STICKERS))
            Place(target.ItemID, PlaceOf(target));
    }
    WaitForNextScreen(view);
}

void ClubPlayer::WaitForNextScreen(const std::string& from) {
    m_Driver.WaitUntil(
        [&] {
            const std::string view = m_Driver.CurrentView();
            // The payoff popup may come between two steps; it is passed over so that the caller
            // gets a view it can play.
            return !FlowManager::Instance().IsBusy() && view != from && view != "STEP_PAYOFF_POPUP";
        },
        "the screen after " + from);
}

ScrollItemController& ClubPlayer::AtRest(const Target& target) {
    auto& scroller = *m_Driver.Find(target)->GetComponent<ScrollItemController>();
    // Gives a scroll set off by the last touch time to begin; without it, IsScrolling could still
    // be false and the slots would be read too early.
    m_Driver.Step(2);
    m_Driver.WaitUntil([&] { return !scroller.IsScrolling(); }, target.text + " to rest");
    return scroller;
}

Target ClubPlayer::FindInTray(const std::string& itemId) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const ItemContainer& slot = SlotNearest(itemId, AtRest("Scroller"));
        const Vec3 at = slot.GetTransform().Position();
        if (slot.ItemId() == itemId)
            return PixelOf(at);
        m_Driver.Press(PixelOf(at));
        // Pulls the nearest slot to the middle line at its own x, which brings the items beyond it
        // into reach for the next try.
        m_Driver.MoveTo(PixelOf({at.x, 0, 0}), 0.2f);
        m_Driver.Release();
    }
    throw DriveFailure("the tray never showed " + itemId);
}

void ClubPlayer::TurnWheelTo(const std::string& colorId) {
    // The first design of all only now brings the wheel in.
    m_Driver.Wait(0.6f);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const ItemContainer& slot = SlotNearest(colorId, AtRest("Wheel"));
        // Read before the tap, because the tap can turn the wheel and the slot may then hold
        // another item.
        const bool isWanted = slot.ItemId() == colorId;
        m_Driver.Tap(PixelOf(slot.GetTransform().Position()));
        if (isWanted)
            return;
    }
    throw DriveFailure("the wheel never showed " + colorId);
}

void ClubPlayer::Paint() {
    const Bounds nail = HandController::Current().CurrentNailInstance()->ShapeCollider()->WorldBounds();
    constexpr int kRows = 12;
    m_Driver.Press(PixelOf(nail.center));
    // Both ends are included, which makes 13 rows: on a nail 240 units high they lie 20 apart, the
    // first on the lower edge and the last on the upper.
    for (int row = 0; row <= kRows; ++row) {
        const float y = nail.Min().y + nail.size.y * row / kRows;
        m_Driver.MoveTo(PixelOf({nail.Min().x, y, 0}), Driver::kFrameSeconds);
        m_Driver.MoveTo(PixelOf({nail.Max().x, y, 0}), Driver::kFrameSeconds);
    }
    m_Driver.Release();
}

void ClubPlayer::Place(const std::string& itemId, Vec2 pixel) {
    // FindInTray returns with the tray at rest, so the pixel still holds when the drag begins.
    m_Driver.Drag(FindInTray(itemId), pixel);
    m_Driver.Step(4);
}

} // namespace plumette
