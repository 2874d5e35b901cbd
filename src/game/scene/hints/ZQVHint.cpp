/*
 * Runs a hint as a small state machine, pushed on by two timers and by the ends of clips. The
 * inactivity timer opens a showing, then the start and loop clips follow one another through
 * AnimationSectionCompleted. The duration timer, started with the loop, decides when the end clip
 * plays. A finished showing either arms the inactivity timer again or ends the hint.
 */
#include "game/scene/hints/ZQVHint.h"

#include "game/scene/hints/HintAnimation.h"

namespace plumette {

using enum ZQVHint::eHintAnimationState;

void ZQVHint::Describe(Fields<ZQVHint>& fields) {
    using Self = ZQVHint;
    fields.Add("m_HintAnimation", &Self::m_HintAnimation)
        .Add("m_InactivityHidden", &Self::m_InactivityHidden);
    fields.Add("m_IsLooping", &Self::m_IsLooping).Add("m_InitialDelay", &Self::m_InitialDelay);
    fields.Add("m_InactivityDuration", &Self::m_InactivityDuration)
        .Add("m_HintDuration", &Self::m_HintDuration);
    fields.Add("m_LoopSectionRepeatCount", &Self::m_LoopSectionRepeatCount);
    fields.Add("m_StartClipName", &Self::m_StartClipName).Add("m_LoopClipName", &Self::m_LoopClipName);
    fields.Add("m_EndClipName", &Self::m_EndClipName);
}

ZQVHint::ZQVHint() {
    m_DurationTimer.SetIsHandlingPauseManager(true);
    m_DurationTimer.m_OnDone.Add(this, &ZQVHint::DurationCompleted);
    m_InactivityTimer.SetIsHandlingPauseManager(true);
    m_InactivityTimer.m_OnDone.Add(this, &ZQVHint::InactivityCompleted);
}

void ZQVHint::StartAnimation(float initialDelay) {
    m_CurrentState = INACTIVE;
    m_InactivityTimer.Start(initialDelay < 0 ? m_InitialDelay : initialDelay);
    m_IsPlaying = true;
}

void ZQVHint::StopAnimation() {
    if (m_HintAnimation)
        m_HintAnimation->StopAnimation(m_InactivityHidden);
}

void ZQVHint::EndHint() {
    StopAnimation();
    // Both timers must stop, since either could still start a clip or another showing.
    m_DurationTimer.Stop();
    m_InactivityTimer.Stop();
    m_IsPlaying = false;
}

std::string ZQVHint::GetCurrentClip() const {
    switch (m_CurrentState) {
    case START: return m_StartClipName;
    case IDLE: return m_LoopClipName;
    case END: return m_EndClipName;
    default: return "";
    }
}

void ZQVHint::OnFrame() {
    m_DurationTimer.Update();
    m_InactivityTimer.Update();
}

void ZQVHint::StartAnimationSequence() {
    StartNextAnimationSection();
    OnAnimationStarted();
}

Transform& ZQVHint::ItemTransform() const {
    return m_HintAnimation->GetTransform();
}

ZQVHint::eHintAnimationState ZQVHint::NextState() const {
    switch (m_CurrentState) {
    // Without a start clip a showing opens with the loop.
    case INACTIVE: return HasStart() ? START : IDLE;
    case START: return IDLE;
    case IDLE: return HasEnd() ? END : INACTIVE;
    default: return INACTIVE;
    }
}

void ZQVHint::StartNextAnimationSection() {
    m_CurrentState = NextState();
    // The timer covers the loop clip and any wait after it: with 2 seconds and loops that take
    // 1.5, the end clip follows half a second after the last loop.
    if (m_CurrentState == IDLE)
        m_DurationTimer.Start(HintDuration());
    if (m_CurrentState != END) // The end clip waits for the timer.
        PlayCurrentClip(m_CurrentState == IDLE ? m_LoopSectionRepeatCount : 1);
}

void ZQVHint::PlayCurrentClip(int loops) {
    m_HintAnimation->StartAnimation(GetCurrentClip(), loops, {this, &ZQVHint::AnimationSectionCompleted});
}

void ZQVHint::AnimationSectionCompleted() {
    if (m_CurrentState != END)
        return StartNextAnimationSection();
    m_CurrentState = INACTIVE;
    AnimationCompleted();
}

void ZQVHint::AnimationCompleted() {
    if (!m_IsLooping)
        return EndHint();
    // A looping hint stays armed: only the item is taken away, and IsPlaying remains true during
    // the wait.
    m_InactivityTimer.Start(m_InactivityDuration);
    StopAnimationSequence();
}

void ZQVHint::DurationCompleted() {
    // In END the loops are over and the end clip was waiting for this moment. In another state the
    // showing closes at once.
    if (m_CurrentState == END)
        PlayCurrentClip(1);
    else
        AnimationCompleted();
}

void ZQVHint::InactivityCompleted() {
    // A showing closed by the timer can leave the state at IDLE, from which NextState would go on
    // to the end clip instead of starting afresh.
    m_CurrentState = INACTIVE;
    StartAnimationSequence();
}

} // namespace plumette
