/*
 * Picks a word of praise when the view loads, and plays its spoken line or the heart burst when it
 * opens. Loading has to come first, since it sets m_RandomTextChoice and m_LastStep, which opening
 * reads. The chosen index is kept in ChallengeManager so that the next popup can avoid it. The
 * music changes on opening and goes back to the game's on destruction.
 */
#include "game/hands/payoff/StepPayoffPopup.h"

#include "content/localisation/components/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/FlowUtilities.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/Nail.h"
#include "game/scene/layout/Alignment.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"

#include <fmt/format.h>

namespace plumette {
namespace {

// In seconds.
constexpr float kPopupVisibleTime = 1.5f;
constexpr float kLastStepPopupVisibleTime = 2;

} // namespace

void StepPayoffPopup::Describe(Fields<StepPayoffPopup>& fields) {
    fields.Inherit<View>()
        .Add("m_ZoomAnchor", &StepPayoffPopup::m_ZoomAnchor)
        .Add("m_Text", &StepPayoffPopup::m_Text)
        .Add("m_Hearts", &StepPayoffPopup::m_Hearts)
        .Add("m_LastStepPayoffSFX", &StepPayoffPopup::m_LastStepPayoffSFX)
        .Add("m_Words", &StepPayoffPopup::m_Words);
}

void StepPayoffPopup::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    const int count = static_cast<int>(m_Words.size());
    m_RandomTextChoice = Random::Range(0, count);
    auto& challenges = ChallengeManager::Instance();
    // With five words, a draw of 4 after a 4 becomes (4 + 1) % 5 = 0. The list needs at least one
    // word, and a single word simply repeats.
    if (m_RandomTextChoice == challenges.LastPlayedStepPayoffVO)
        m_RandomTextChoice = (m_RandomTextChoice + 1) % count;
    challenges.LastPlayedStepPayoffVO = m_RandomTextChoice;
    m_Text->SetKey(m_Words.at(m_RandomTextChoice));
    for (const auto& heart : m_Hearts)
        heart->Realign();

    auto& hand = HandController::Current();
    m_LastStep = challenges.CheckNailRequirementsMet(hand.NailInstance(), hand.CurrentNailType());
    m_ZoomAnchor->Object().SetActive(m_LastStep);
    if (m_LastStep)
        hand.CurrentNailData().IsCompleted = true;
}

void StepPayoffPopup::OpenView(const ValueTable& parameters) {
    View::OpenView(parameters);
    AudioManager::Instance().PlayStepPayoffMusic();
    // The spoken lines count from 1 and the words from 0, so choice 0 plays Feedback01. The zero
    // before the number is fixed: a tenth word would ask for Feedback010.
    if (m_LastStep)
        PlayHeartBurst();
    else
        VOController::Play(fmt::format("DesignFlow_PlaceNails_Feedback0{}", m_RandomTextChoice + 1));
    Tweens::Delayed(this, m_LastStep ? kLastStepPopupVisibleTime : kPopupVisibleTime, &FlowUtilities::Close);
}

void StepPayoffPopup::PlayHeartBurst() {
    const auto scale = [this](float to, float seconds) {
        return Tweens::Scale(*m_ZoomAnchor, to, seconds).SetEase(Ease::InOutQuad);
    };
    const auto rise = [this](float y, float seconds) {
        return Tweens::LocalMove(*m_ZoomAnchor, {0, y, 0}, seconds).SetEase(Ease::InOutQuad);
    };
    // The scale steps run in turn and end at 0.45 seconds. The moves sit at fixed times beside
    // them: up to 200 by 1, back to 100 by 1.25 and off to 500 by 1.5, within the two seconds that
    // the popup stays.
    Tweens::Sequence(this)
        .Append(scale(1.4f, 0.25f))
        .Append(scale(1, 0.1f))
        .Append(scale(1.1f, 0.1f))
        .Insert(0.25f, rise(200, 0.75f))
        .Insert(1, rise(100, 0.25f))
        .Insert(1.25f, rise(500, 0.25f));
    AudioManager::Instance().PlaySFX(m_LastStepPayoffSFX);
}

void StepPayoffPopup::OnDestroy() {
    View::OnDestroy();
    // The audio manager may be gone before the popup, and its instance is then left alone.
    if (!AudioManager::IsInstanceNull())
        AudioManager::Instance().PlayInGameMusic();
}

} // namespace plumette
