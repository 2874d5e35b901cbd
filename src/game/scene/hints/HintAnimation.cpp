/*
 * Plays a requested clip through an animator, one play at a time. StartAnimation only records the
 * request and raises m_ReadyToShow; OnFrame picks it up when the game is not paused, and the end
 * of a clip either raises the flag again or reports completion.
 */
#include "game/scene/hints/HintAnimation.h"

#include "framework/pause/PauseManager.h"
#include "toolkit/animation/VeltoAnimator.h"

namespace plumette {

void HintAnimation::Describe(Fields<HintAnimation>& fields) {
    fields.Add("m_Animator", &HintAnimation::m_Animator);
}

void HintAnimation::StartAnimation(std::string clipName, int nbLoops, Callback<> onAnimationCompleted) {
    m_CurrentClipName = std::move(clipName);
    m_NbLoops = nbLoops;
    m_CurrentLoops = 0;
    m_OnAnimationCompleted = std::move(onAnimationCompleted);
    m_ReadyToShow = true;
}

void HintAnimation::StopAnimation(bool hide) {
    // Cleared before the animator is checked, so a request still waiting for its frame is dropped
    // in either case.
    m_ReadyToShow = false;
    if (!m_Animator)
        return;
    m_Animator->Stop();
    if (hide)
        HideItems();
}

void HintAnimation::OnCreate() {
    m_Animator->PlayAutomatically = false;
    StopAnimation(true);
}

void HintAnimation::OnFrame() {
    if (m_ReadyToShow && !PauseManager::Instance().IsPaused())
        ShowItems();
}

void HintAnimation::ShowItems() {
    m_ReadyToShow = false;
    // A clip that is cut short must not count as a play of the one that replaces it.
    if (m_Animator->IsPlaying())
        m_Animator->Stop();
    m_Animator->Object().SetActive(true);
    m_Animator->Play(m_CurrentClipName, {.wrapMode = WrapMode::Once,
                                         .clipEndedCallback = {this, &HintAnimation::OnAnimationCompleted}});
}

void HintAnimation::HideItems() {
    m_Animator->Object().SetActive(false);
}

void HintAnimation::OnAnimationCompleted() {
    // With 3 loops, the counts 1 and 2 ask for another play and 3 finishes. Zero loops still plays
    // once.
    if (++m_CurrentLoops < m_NbLoops) {
        m_ReadyToShow = true;
    } else {
        // Reset before the callback, which may itself call StartAnimation for the next clip.
        m_CurrentLoops = 0;
        m_OnAnimationCompleted();
    }
}

} // namespace plumette
