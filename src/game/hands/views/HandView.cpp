/*
 * Runs the opening of a whole-hand screen: load the hand, celebrate a finished nail, check the
 * design and zoom out. The panels wait for the zoom, and only their slide lets the base finish the
 * opening. A club design may first wait for its preview window to shrink before the completeness
 * check. That check either starts the payoff or offers the finalize button.
 */
#include "game/hands/views/HandView.h"

#include "engine/scene/SceneObject.h"
#include "framework/pause/StoppableRoutine.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/hands/payoff/FinalizeButton.h"
#include "game/nails/Nail.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void HandView::Describe(Fields<HandView>& fields) {
    fields.Inherit<InactivityView>().Add("m_FinalizeButton", &HandView::m_FinalizeButton);
}

void HandView::StartOpeningSequence() {
    StartStoppableRoutine(*this, ZoomOnHandSequence());
    AudioManager::Instance().PlayInGameMusic();
}

void HandView::OnViewOpened() {
    InactivityView::OnViewOpened();
    HandController::Current().OnTransitionEnded();
}

void HandView::CloseView(const ValueTable& parameters) {
    // The window may shrink after the design has gone, and its hand with it.
    if (const auto window = PersistantObjectManager::Instance().GetPreviewWindow())
        window->OnMinimizeCompleted.Remove(this, &HandView::HandCompleteCheck);
    InactivityView::CloseView(parameters);
}

// Replays the sequence without the music. The flag must be set before the zoom ends, because
// OnZoomComplete reads it to leave the panels alone.
void HandView::DebugStartPayoff() {
    m_UsedDebugComplete = true;
    StartStoppableRoutine(*this, ZoomOnHandSequence());
}

// Runs as a routine because it gives the hand one frame after loading before its nails are read.
Routine HandView::ZoomOnHandSequence() {
    auto& design = PersistantObjectManager::Instance();
    design.LoadControllers();
    HandController::Current().OnTransitionStarted();
    LoadHand();
    co_await NextFrame{};

    auto& hand = HandController::Current();
    // A free design has no requirements, so its nail counts as done without asking the challenge
    // manager.
    const bool isNailDone = !design.IsClubDesign() || ChallengeManager::Instance().CheckNailRequirementsMet(
                                                          hand.NailInstance(), hand.CurrentNailType());
    if (hand.ViewState() == HandController::eViewState::NAIL_VIEW && isNailDone)
        hand.CurrentNailInstance()->ActivateNailPayoff();

    // Only a club design has a window. The check waits until that has shown its hearts and shrunk again.
    if (const auto window = design.GetPreviewWindow(); window && !window->WillAutoClose()) {
        // Subscribing comes before the animation so that its end is not missed. If the nail is
        // unfinished or the window inactive, nothing is played and the check stays pending until
        // the window next shrinks.
        window->OnMinimizeCompleted.AddOnce(this, &HandView::HandCompleteCheck);
        if (isNailDone && window->Object().IsActive())
            window->AnimateMaximizeAndHearts();
    } else {
        // Here nothing has to be awaited, so the check, and with it a club payoff, can run before
        // the zoom starts.
        HandCompleteCheck();
    }
    ZoomOnHand();
}

void HandView::LoadHand() {
    auto& hand = HandController::Current();
    if (hand.HandInstance())
        return;
    // A hand that is already loaded is kept with its painting. A new one is put in the hand view
    // with a zoom of zero duration, so the later animated zoom has a hand to act on.
    hand.LoadHand(PersistantObjectManager::Instance().ExtrimityVisualType(), eExtremityType::HAND, true);
    hand.ZoomOnHand(0);
}

// The opening continues only from OnZoomComplete, so an override that never reaches it leaves the
// panels unshown.
void HandView::ZoomOnHand() {
    auto& hand = HandController::Current();
    hand.CurrentNailInstance()->OnNailUnselected();
    hand.ZoomOnHand(HandController::kZoomDuration, {}, {this, &HandView::OnZoomComplete});
}

void HandView::OnZoomComplete() {
    // The exchange clears the flag as it reads it, so one debug replay skips the panels once and
    // the next zoom shows them again.
    if (!std::exchange(m_UsedDebugComplete, false))
        ShowUIPanels();
}

void HandView::HandCompleteCheck() {
    const auto& hand = HandController::Current();
    const bool isClubDesign = PersistantObjectManager::Instance().IsClubDesign();
    m_RequirementsMet = isClubDesign ? ChallengeManager::Instance().CheckAllNailRequirementsMet(
                                           hand.NailInstance(), eActivityId::MATCH_THIS)
                                     : hand.AreAllNailsModified();
    if (!m_RequirementsMet || !m_FinalizeButton)
        return;
    // A design that has changed since its celebration is celebrated again.
    m_FinalizeButton->ButtonFiredResponse.Remove(m_FinalizeButton, &FinalizeButton::Activate);
    m_FinalizeButton->ButtonFiredResponse.AddOnce(this, &HandView::StartPayoff);
    // A club design celebrates at once, while a free design waits for the child to press the
    // button.
    isClubDesign ? StartPayoff() : m_FinalizeButton->Show();
}

} // namespace plumette
