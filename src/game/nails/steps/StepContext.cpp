/*
 * Gives the design steps short ways to reach shared state: the functions forward to the current
 * hand, a required service or a manager, and keep nothing themselves. Queries without a finger use
 * the nail that is current at the moment of the call.
 */
#include "game/nails/steps/StepContext.h"

#include "framework/core/Services.h"
#include "game/hands/PersistantObjectManager.h"

namespace plumette::StepContext {

HandController& Hand() {
    return HandController::Current();
}

FtuxService& Ftux() {
    return PlumetteServices::Require<FtuxService>();
}

ProgressionService& Progression() {
    return PlumetteServices::Require<ProgressionService>();
}

bool IsClubDesign() {
    return PersistantObjectManager::Instance().IsClubDesign();
}

// Without a current challenge the span is empty, so a caller can loop over it without a check. It
// owns nothing and must not outlive the list behind it.
std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity, eFingerType finger) {
    const auto& challenge = ChallengeManager::Instance().CurrentChallenge();
    return challenge ? challenge->Targets(activity, finger) : std::span<const Challenge::ActivityID>();
}

std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity) {
    return Targets(activity, Hand().CurrentNailType());
}

bool IsTargetMet(eNailViewActivity activity) {
    return ChallengeManager::Instance().CheckActivityRequirementsMet(activity, Hand().NailInstance(),
                                                                     Hand().CurrentNailType());
}

} // namespace plumette::StepContext
