#pragma once

#include "framework/flow/LoadingScreen.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class ClipPlayer;

/// Plays a start clip, at least some whole cycles of a looping one, and an end clip. A missing clip takes no
/// time.
class AnimatedLoadingScreen : public LoadingScreen {
public:
    static void Describe(Fields<AnimatedLoadingScreen>& fields);

protected:
    void OnCreate() override;
    void OnFrame() override { m_AnimationTimer.Update(); }

    void OnShowSequenceStarted() override;
    void OnShown() override;
    void StartHideSequence() override;
    void OnHidingSequenceStarted() override;

private:
    bool PlayAnimation(const std::string& name);
    void OnAnimationTimerDone();
    void OnCycle();
    Routine WaitForLoop();

    std::string m_ShowAnimation = "Start";
    std::string m_HideAnimation = "End";
    std::string m_LoopingAnimation = "Cycle";
    int m_MinimumLoops = 1;

    Ref<ClipPlayer> m_Animation;
    Timer m_AnimationTimer;
    std::string m_CurrentAnimation;
    int m_NumberOfLoops = 0;
};

} // namespace plumette
