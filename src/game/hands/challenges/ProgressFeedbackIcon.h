#pragma once

#include "engine/scene/Component.h"
#include "game/nails/FeedbackData.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class HandController;
class VeltoAnimator;

/// The puppet beside the preview window. It cheers a right choice, gasps at a wrong one and calms down again,
/// and it opens the praise when a step has been met.
class ProgressFeedbackIcon : public Component {
public:
    using FeedbackData = plumette::FeedbackData;

    /// The clips are named "STATEIdle" and "STATEToSTATE".
    enum class ePuppetState { Basic, Happy, Shock };
    BOOST_DESCRIBE_NESTED_ENUM(ePuppetState, Basic, Happy, Shock)

    static void Describe(Fields<ProgressFeedbackIcon>& fields);

    void Initialize();
    /// For a step that opens: happy when it is met already, else calm.
    void ResetState(eNailViewActivity activity, const HandController& hand);
    void UpdateFeedbackIcon(const FeedbackData& feedback, eFingerType finger, HandController& hand,
                            bool playVOs);

    ePuppetState CurrentState() const { return m_CurrentState; }
    void PlayFeedback(ePuppetState newState);

protected:
    void OnEnable() override { PlayCurrentIdleState(); }

private:
    void StartStepPayoff(const FeedbackData& feedback, HandController& hand);
    void OnItemChosen(const FeedbackData& feedback, bool isTarget, bool playVOs);
    void OnItemMoved(const FeedbackData& feedback, eFingerType finger);
    void PlayFeedbackWithSound(bool isRight);
    void PlayTransition(ePuppetState newState);
    void PlayCurrentIdleState();
    void TransitionEnded();
    void ReactionEnd() { PlayTransition(ePuppetState::Basic); }

    /// The first is hidden and the second shown.
    std::array<Ref<VeltoAnimator>, 2> m_Puppets;

    Ref<VeltoAnimator> m_Animator;
    ePuppetState m_CurrentState = ePuppetState::Basic;
    bool m_IsTransitioning = false;
    Timer m_Timer;
    /// Whether the step was met at the last look.
    bool m_RequirementsMet = false;
    /// Failed placements in a row.
    int m_StickerTries = 0;
};

} // namespace plumette
