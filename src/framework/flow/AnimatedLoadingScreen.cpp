/*
 * Takes a loading screen through a show, a looping and a hide clip. PlayAnimation starts a timer
 * for the clip's duration, and when it ends OnAnimationTimerDone picks the next step from the name
 * of the current clip. A clip that cannot be played counts as finished at once, so the screen
 * still gets shown and hidden.
 */
#include "framework/flow/AnimatedLoadingScreen.h"

#include "base/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void AnimatedLoadingScreen::Describe(Fields<AnimatedLoadingScreen>& fields) {
    fields.Inherit<LoadingScreen>();
    fields.Add("m_ShowAnimation", &AnimatedLoadingScreen::m_ShowAnimation);
    fields.Add("m_HideAnimation", &AnimatedLoadingScreen::m_HideAnimation);
    fields.Add("m_LoopingAnimation", &AnimatedLoadingScreen::m_LoopingAnimation);
    fields.Add("m_MinimumLoops", &AnimatedLoadingScreen::m_MinimumLoops);
}

void AnimatedLoadingScreen::OnCreate() {
    m_Animation = GetComponentInChildren<ClipPlayer>();
    if (!m_Animation)
        Log::Warning("The loading screen needs a ClipPlayer in its hierarchy.");
    m_AnimationTimer.SetIsHandlingPauseManager(true);
    m_AnimationTimer.m_OnDone.Add(this, &AnimatedLoadingScreen::OnAnimationTimerDone);
}

void AnimatedLoadingScreen::OnShowSequenceStarted() {
    // Loops left over from an earlier showing would let the next hide start too early.
    m_NumberOfLoops = 0;
    if (!PlayAnimation(m_ShowAnimation))
        OnShown();
}

void AnimatedLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    if (!PlayAnimation(m_LoopingAnimation))
        m_NumberOfLoops = m_MinimumLoops;
}

void AnimatedLoadingScreen::StartHideSequence() {
    StartRoutine(WaitForLoop());
}

// Looks once a frame. With a minimum of 2, a hide asked for during the first loop waits for the
// second to end; once the minimum is reached, it starts even in mid-loop.
Routine AnimatedLoadingScreen::WaitForLoop() {
    while (m_NumberOfLoops < m_MinimumLoops)
        co_await NextFrame{};
    OnHidingSequenceStarted();
}

void AnimatedLoadingScreen::OnHidingSequenceStarted() {
    if (!PlayAnimation(m_HideAnimation))
        OnHidden();
}

bool AnimatedLoadingScreen::PlayAnimation(const std::string& name) {
    if (!m_Animation || !m_Animation->Play(name))
        return false;
    m_CurrentAnimation = name;
    // A clip of length 2 at speed 0.5 takes 4.
    m_AnimationTimer.Start(m_Animation->ClipLength(name) / m_Animation->ClipSpeed(name));
    return true;
}

// Only the name tells which clip has ended, so the three names must differ.
void AnimatedLoadingScreen::OnAnimationTimerDone() {
    if (m_CurrentAnimation == m_ShowAnimation)
        OnShown();
    else if (m_CurrentAnimation == m_HideAnimation)
        OnHidden();
    else
        OnCycle();
}

// Only the timer starts again, not the clip, which has to repeat by itself.
void AnimatedLoadingScreen::OnCycle() {
    ++m_NumberOfLoops;
    m_AnimationTimer.Restart();
}

} // namespace plumette
