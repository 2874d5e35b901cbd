/*
 * Finishes the current design in one call: the design picked up at start paints its targets onto
 * the hand's nails, and only then are the preview refreshed and the payoff started, so that both
 * come after the finished nails.
 */
#include "game/hands/challenges/ChallengeCheats.h"

#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/hands/views/HandView.h"
#include "game/nails/Nail.h"

namespace plumette {

void ChallengeCheats::Describe(Fields<ChallengeCheats>& fields) {
    fields.Method("LoadChallenge", &ChallengeCheats::LoadChallenge);
}

void ChallengeCheats::OnStart() {
    m_Challenge = ChallengeManager::Instance().CurrentChallenge();
}

void ChallengeCheats::LoadChallenge() {
    if (!m_Challenge)
        return;
    const HandController& hand = HandController::Current();
    // Passing each nail's data as well lets the painting mark that nail as finished.
    for (const auto& [finger, nail] : hand.NailInstance())
        m_Challenge->ApplyChallengeOnNail(*nail, &hand.GetNailData(finger), finger, true, true);
    PersistantObjectManager::Instance().GetPreviewWindow()->UpdatePreviewWindow();
    GetComponent<HandView>()->DebugStartPayoff();
}

} // namespace plumette
