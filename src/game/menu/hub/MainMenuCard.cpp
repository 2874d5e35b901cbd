/*
 * Shows and hides a hub card together with its reflection, and turns its button and pulse on or
 * off to match. BloopIn builds on Activate and ends in CompletedBloopTransition, either when the
 * button's bloop reports back or at once if there is none.
 */
#include "game/menu/hub/MainMenuCard.h"

#include "engine/scene/SceneObject.h"
#include "game/scene/effects/Pulses.h"
#include "game/scene/motion/Bloop.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void MainMenuCard::Describe(Fields<MainMenuCard>& fields) {
    using Self = MainMenuCard;
    fields.Add("m_UIButton", &Self::m_UIButton).Add("m_Pulse", &Self::m_Pulse);
    fields.Add("m_Reflection", &Self::m_Reflection);
    fields.Add("m_ButtonBloop", &Self::m_ButtonBloop).Add("m_ReflectionBloop", &Self::m_ReflectionBloop);
}

void MainMenuCard::SetVisibleState(bool visible) {
    Object().SetActive(visible);
    m_Reflection->SetActive(visible);
}

void MainMenuCard::Activate(bool startPulse, float pulseInitialDelay) {
    SetVisibleState(true);
    m_UIButton->SetEnabled(true);
    if (startPulse)
        m_Pulse->StartPulse(pulseInitialDelay);
}

// Passing true leaves the card in view but still and unresponsive.
void MainMenuCard::Deactivate(bool visibleState) {
    SetVisibleState(visibleState);
    m_Pulse->StopPulse(true);
    m_UIButton->SetEnabled(false);
}

void MainMenuCard::BloopIn(Callback<> onCompleted) {
    constexpr float kGrowSeconds = 0.15f, kPunchSeconds = 0.25f;
    // Stored before anything is shown, because without a button bloop the completion runs within
    // this same call.
    m_OnBloopCompleted.Add(std::move(onCompleted));
    Activate();
    if (m_ReflectionBloop)
        m_ReflectionBloop->Show(kGrowSeconds, kPunchSeconds);
    if (m_ButtonBloop)
        m_ButtonBloop->Show(kGrowSeconds, kPunchSeconds, {this, &MainMenuCard::CompletedBloopTransition});
    else
        CompletedBloopTransition();
}

void MainMenuCard::CompletedBloopTransition() {
    m_UIButton->SetEnabled(true);
    // The event is emptied before it is raised, so a listener that calls BloopIn again adds to a
    // fresh event and is not mixed up with this round.
    std::exchange(m_OnBloopCompleted, {}).Raise();
}

} // namespace plumette
