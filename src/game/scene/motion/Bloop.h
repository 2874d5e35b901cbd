#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace plumette {

/// Pops an object in, or out and in again so that its content can be swapped unseen.
class Bloop : public Component {
public:
    static constexpr float kDefaultScaleTime = 0.25f;

    static void Describe(Fields<Bloop>& fields);

    /// A negative time stands for the stored one. A scale time that is given is kept for later shows.
    void Show(float scaleTime = -1, float punchTime = -1, Callback<> completedAction = {});
    void StartTransition(Callback<> transitionAction, Callback<> completedAction = {});

    Transform& Target() const { return m_Target ? *m_Target : GetTransform(); }

protected:
    void OnDestroy() override;

private:
    void Transition();
    void CompleteBloop() { std::exchange(m_OnCompletedAction, nullptr)(); }

    Ref<Transform> m_Target;
    float m_Punch = 0, m_PunchTime = 0, m_ScaleTime = kDefaultScaleTime;
    AudioClipPtr m_BloopInSFX, m_BloopOutSFX;
    Callback<> m_OnTransitionAction, m_OnCompletedAction;
};

} // namespace plumette
