#pragma once

#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"

#include <span>

/// What the design steps and their trays ask about the design in progress, and about the child's progress.
namespace plumette::StepContext {

HandController& Hand();
FtuxService& Ftux();
ProgressionService& Progression();
bool IsClubDesign();

/// What the club design asks of a finger in one step. Nothing in free style.
std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity, eFingerType finger);
// For the current finger.
std::span<const Challenge::ActivityID> Targets(eNailViewActivity activity);
/// False in free style.
bool IsTargetMet(eNailViewActivity activity);

} // namespace plumette::StepContext
