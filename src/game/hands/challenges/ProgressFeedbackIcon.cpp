/*
 * Drives a puppet that reacts as the player works on a nail. Changes arrive in UpdateFeedbackIcon,
 * which refreshes m_RequirementsMet, starts the payoff when a step turns from unmet to met, and
 * then picks a reaction for the kind of change. Timed reactions pass through PlayFeedback, which
 * starts m_Timer, into PlayTransition, which plays a clip between two states and hands over to a
 * looping idle. When the timer runs out, ReactionEnd leads back to Basic. Initialize has to run
 * first, because it chooses m_Animator and connects the timer.
 */
#include "game/hands/challenges/ProgressFeedbackIcon.h"

#include "framework/flow/FlowManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/hands/payoff/StepPayoffPopup.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/timing/DelayCall.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {

using enum ProgressFeedbackIcon::ePuppetState;

namespace {

constexpr float FEEDBACK_DISPLAY_DURATION = 3;
constexpr float BACK_TO_IDLE_DURATION = 5;
constexpr std::string_view POSITIVE_FEEDBACK_SFX = Challenge::STICKER_SNAP_SFX;
constexpr std::string_view NEGATIVE_FEEDBACK_SFX = "Audio/SFX/Plumette_Nails_SFX_InGame_BadSelection";
constexpr int MAX_STICKER_TRIES = 6;

bool IsMet(eNailViewActivity activity, const HandController& hand) {
    return ChallengeManager::Instance().CheckActivityRequirementsMet(activity, hand.NailInstance(),
                                                                     hand.CurrentNailType());
}

void PlayNegativeFeedbackVO(eNailViewActivity activity) {
    switch (activity) {
        using enum eNailViewActivity;
    case POLISH: return VOController::Play(VoiceOverData::Challenge_WrongOption_Polish_RANDOM);
    case PATTERNS: return VOController::Play(VoiceOverData::Challenge_WrongOption_Pattern_RANDOM);
    // These two names are crossed in the voice catalogue; each line is worded for the step that plays it.
    case CHARACTER: return VOController::Play(VoiceOverData::Challenge_WrongOption_Sticker_RANDOM);
    case STICKERS: return VOController::Play(VoiceOverData::Challenge_WrongOption_Character_RANDOM);
    // For other activities a wrong choice has no spoken line.
    default: return;
    }
}

} // namespace

void ProgressFeedbackIcon::Describe(Fields<ProgressFeedbackIcon>& fields) {
    fields.Add("m_Puppets", &ProgressFeedbackIcon::m_Puppets);
}

void ProgressFeedbackIcon::Initialize() {
    m_CurrentState = Basic;
    m_StickerTries = 0;
    m_Timer.m_OnDone.AddOnce(this, &ProgressFeedbackIcon::ReactionEnd);
    // Not in OnFrame, for a reaction also runs out while the puppet is hidden.
    UpdateRunner::UpdateCallback.AddOnce(&m_Timer, &Timer::Update);
    m_Puppets[0]->ToggleRoot(false);
    m_Animator = m_Puppets[1];
    PlayCurrentIdleState();
}

// Stores the result directly, so a step that is already met when it opens does not count as newly
// met at the next change and starts no payoff. It bypasses PlayFeedback and so starts no timer for
// the way back to Basic.
void ProgressFeedbackIcon::ResetState(eNailViewActivity activity, const HandController& hand) {
    m_RequirementsMet = IsMet(activity, hand);
    const ePuppetState wanted = m_RequirementsMet ? Happy : Basic;
    wanted == m_CurrentState ? PlayCurrentIdleState() : PlayTransition(wanted);
}

void ProgressFeedbackIcon::UpdateFeedbackIcon(const FeedbackData& feedback, eFingerType finger,
                                              HandController& hand, bool playVOs) {
    // The old value is needed to spot the change from unmet to met. While the step stays met,
    // further changes start no second payoff; if it becomes unmet and is met again, the payoff
    // runs again.
    const bool wasMet = std::exchange(m_RequirementsMet, IsMet(feedback.NailActivity, hand));
    if (m_RequirementsMet && !wasMet)
        StartStepPayoff(feedback, hand);

    const ChallengeManager& challenges = ChallengeManager::Instance();
    // This judges the one item, whereas m_RequirementsMet judges the whole step. An item can be
    // right while the step is still unmet.
    const bool isTarget = challenges.CheckRequirement(feedback.ItemID, feedback.NailActivity, finger);
    switch (feedback.ActivityChanges) {
        using enum eNailActivityChange;
    case ITEM_ID: OnItemChosen(feedback, isTarget, playVOs); break;
    case PATTERN_SCALE: {
        // A change value that is not a number counts as ratio 0.
        const auto ratio = static_cast<float>(feedback.ChangeValue.ToDouble().value_or(0));
        PlayFeedback(challenges.CheckPatternRequirement(ratio, finger) ? Happy : Shock);
        break;
    }
    case PATTERN_COLOR:
        PlayFeedbackWithSound(challenges.CheckPatternRequirement(feedback.ChangeValue.ToString(), finger));
        break;
    // The right polish on a step that is not met yet gets no reaction, since the player is still
    // painting. Erasing calms the puppet without starting the timer.
    case POLISH_COVERAGE:
        if (m_RequirementsMet)
            PlayFeedbackWithSound(true);
        else if (feedback.ItemID == "ERASE")
            PlayTransition(Basic);
        else if (!isTarget)
            PlayFeedback(Shock);
        break;
    // Taking off a wanted item shocks unless the step is still met; taking off an unwanted one
    // from an unmet step passes without a reaction.
    case STICKER_REMOVED:
        if (m_RequirementsMet || isTarget)
            PlayFeedback(m_RequirementsMet ? Happy : Shock);
        break;
    case STICKER_MOVED: OnItemMoved(feedback, finger); break;
    case NAIL_SHAPE: break;
    }
}

void ProgressFeedbackIcon::StartStepPayoff(const FeedbackData& feedback, HandController& hand) {
    ChallengeManager::Instance().SaveActivityPayoff(hand.CurrentNailType(), feedback.NailActivity, true);
    VoiceoverManager::Instance().ClearQueued();
    const StepPayoffPopup::IconData icon{feedback.ItemID, feedback.NailActivity};
    FlowManager::Instance().TriggerAction(StepPayoffPopup::kOpenAction,
                                          {{StepPayoffPopup::kIconParameterName, Value::Of(icon)}});
    // Passing false skips the polish check, but a canvas that is already covered far enough is
    // still left alone.
    hand.AutoCompleteCanvas(false);
}

void ProgressFeedbackIcon::OnItemChosen(const FeedbackData& feedback, bool isTarget, bool playVOs) {
    // Once the step is met, trying something else is not scolded. A right choice is still cheered.
    if (!isTarget && m_RequirementsMet)
        return;
    PlayFeedbackWithSound(isTarget);
    if (playVOs)
        isTarget ? VOController::Play(VoiceOverData::Challenge_CorrectOptions)
                 : PlayNegativeFeedbackVO(feedback.NailActivity);
}

void ProgressFeedbackIcon::OnItemMoved(const FeedbackData& feedback, eFingerType finger) {
    const ChallengeManager& challenges = ChallengeManager::Instance();
    // The item stays null when the change carries no transform, and the requirement check is then
    // given that null.
    const auto* moved = feedback.ChangeValue.TryGet<Ref<Transform>>();
    Transform* item = moved ? moved->Get() : nullptr;
    if (feedback.NailActivity == eNailViewActivity::CHARACTER
            ? challenges.CheckCharacterRequirement(feedback.ItemID, item, finger)
            : challenges.CheckStickerRequirement(feedback.ItemID, item, finger)) {
        m_StickerTries = 0;
        PlayFeedback(Happy);
    } else if (++m_StickerTries >= MAX_STICKER_TRIES) {
        m_StickerTries = 0;
        VOController::Play(VoiceOverData::CD_STICKER_HINT);
    }
}

void ProgressFeedbackIcon::PlayFeedbackWithSound(bool isRight) {
    AudioManager::Instance().PlaySFX(isRight ? POSITIVE_FEEDBACK_SFX : NEGATIVE_FEEDBACK_SFX);
    PlayFeedback(isRight ? Happy : Shock);
}

void ProgressFeedbackIcon::PlayFeedback(ePuppetState newState) {
    // The timer must start before PlayTransition, which may shorten it. Happy on top of Happy sets
    // 5 seconds, then min(5 + 1, 3) leaves 3; in the reverse order the 5 would win.
    m_Timer.Start(BACK_TO_IDLE_DURATION);
    PlayTransition(newState);
}

void ProgressFeedbackIcon::PlayTransition(ePuppetState newState) {
    // The same state again replays no clip and just moves the end: with 1 second left the timer is
    // set to 2, and it never gets more than 3 here.
    if (newState == m_CurrentState) {
        m_Timer.Start(std::min(m_Timer.TimeLeft() + 1, FEEDBACK_DISPLAY_DURATION));
        return;
    }
    // The state changes even while the puppet is hidden, so that OnEnable can show the matching
    // idle later.
    const ePuppetState oldState = std::exchange(m_CurrentState, newState);
    if (!IsActiveAndEnabled())
        return;

    if (m_IsTransitioning)
        m_Animator->Stop();
    const auto clipFrom = [newState](ePuppetState from) {
        return EnumName(from) + "To" + EnumName(newState);
    };
    // From Happy to Shock this plays "HappyToShock" if the animator has it, else "BasicToShock".
    m_Animator->Play(clipFrom(m_Animator->HasAnimation(clipFrom(oldState)) ? oldState : Basic),
                     {.wrapMode = WrapMode::ClampForever,
                      .clipEndedCallback = {this, &ProgressFeedbackIcon::TransitionEnded}});
    // Set after Stop and Play, so that an end callback of the replaced clip running inside them
    // cannot leave it false.
    m_IsTransitioning = true;
}

void ProgressFeedbackIcon::TransitionEnded() {
    m_IsTransitioning = false;
    // A transition also ends by being replaced, and its successor must then play out.
    DelayCall::ByOneFrame({this, [this] {
                               if (!m_IsTransitioning)
                                   PlayCurrentIdleState();
                           }});
}

void ProgressFeedbackIcon::PlayCurrentIdleState() {
    // OnEnable can call this before Initialize has chosen an animator, hence the null check.
    if (m_Animator && IsActiveAndEnabled())
        m_Animator->Play(EnumName(m_CurrentState) + "Idle", {.wrapMode = WrapMode::Loop});
    // Cleared even when nothing plays, so a transition cut short by hiding does not linger in the
    // flag.
    m_IsTransitioning = false;
}

} // namespace plumette
