#pragma once

#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class HintAnimation;

/// Shows the child what to do next: appears, plays a start, a loop and an end clip, hides, and comes back
/// after a wait, until the screen ends it. The templates under Hints/ are ready to place.
class ZQVHint : public Component {
public:
    enum class eHintAnimationState { INACTIVE, START, IDLE, END };

    static constexpr float kInitialDelay = 0.1f;

    static void Describe(Fields<ZQVHint>& fields);

    ZQVHint();

    /// Arms the hint. A negative delay stands for the hint's own.
    void StartAnimation(float initialDelay = -1);
    /// Takes the item away, but lets the timers bring it back.
    void StopAnimation();
    virtual void EndHint();

    /// From StartAnimation until EndHint, also between two showings.
    bool IsPlaying() const { return m_IsPlaying; }
    float InactivityDuration() const { return m_InactivityDuration; }
    bool HasStart() const { return !m_StartClipName.empty(); }
    bool HasEnd() const { return !m_EndClipName.empty(); }
    std::string GetCurrentClip() const;

    /// Each time the hint appears.
    Event<> OnAnimationStarted;

protected:
    void OnFrame() override;

    virtual void StartAnimationSequence();
    virtual void StopAnimationSequence() { StopAnimation(); }
    /// Seconds from the start of the loop clip until the end clip is due.
    virtual float HintDuration() const { return m_HintDuration; }

    Transform& ItemTransform() const;
    bool HasItem() const { return static_cast<bool>(m_HintAnimation); }

    float m_HintDuration = 2;

private:
    eHintAnimationState NextState() const;
    void StartNextAnimationSection();
    void PlayCurrentClip(int loops);
    void AnimationSectionCompleted();
    void AnimationCompleted();
    void DurationCompleted();
    void InactivityCompleted();

    Ref<HintAnimation> m_HintAnimation;
    bool m_InactivityHidden = true, m_IsLooping = true;
    float m_InitialDelay = kInitialDelay, m_InactivityDuration = 5;
    int m_LoopSectionRepeatCount = 1;
    std::string m_StartClipName, m_LoopClipName, m_EndClipName;

    Timer m_DurationTimer, m_InactivityTimer;
    eHintAnimationState m_CurrentState = eHintAnimationState::INACTIVE;
    bool m_IsPlaying = false;
};

} // namespace plumette
