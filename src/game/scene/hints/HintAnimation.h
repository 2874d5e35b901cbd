#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class VeltoAnimator;

/// The visible part of a hint: plays one clip a number of times and reports when it is done.
class HintAnimation : public Component {
public:
    static void Describe(Fields<HintAnimation>& fields);

    /// Begins on the next frame in which the game is not paused.
    void StartAnimation(std::string clipName, int nbLoops, Callback<> onAnimationCompleted);
    void StopAnimation(bool hide);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowItems();
    void HideItems();
    void OnAnimationCompleted();

    Ref<VeltoAnimator> m_Animator;

    std::string m_CurrentClipName;
    int m_NbLoops = 1, m_CurrentLoops = 0;
    Callback<> m_OnAnimationCompleted;
    bool m_ReadyToShow = false;
};

} // namespace plumette
