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

std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity, eFingerType finger) {
    if (!IsClubDesign())
        return {};
    const auto& nails = ChallengeManager::Instance().CurrentChallenge()->AllChallengeNailData();
    const auto found = nails.find(finger);
    if (found == nails.end())
        return {};
    switch (activity) {
    case eNailViewActivity::POLISH: return found->second.PolishIDs;
    case eNailViewActivity::PATTERNS: return found->second.PatternIDs;
    case eNailViewActivity::CHARACTER: return found->second.CharacterIDs;
    case eNailViewActivity::STICKERS: return found->second.StickerIDs;
    default: return {};
    }
}

std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity) {
    return Targets(activity, Hand().CurrentNailType());
}

bool IsTargetMet(eNailViewActivity activity) {
    return IsClubDesign() && ChallengeManager::Instance().CheckActivityRequirementsMet(
                                 activity, Hand().NailInstance(), Hand().CurrentNailType());
}

} // namespace plumette::StepContext
