#pragma once

#include "game/hands/model/HandController.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"

#include <span>

// TODO(club): steps wires this folder up as soon as the challenge headers land.
namespace plumette::Challenge {
struct ActivityID {
    std::string ItemID, ColorID;
    float ScaleGoal = 1, PositionX = 0, PositionY = 0, Angle = 0;
};
} // namespace plumette::Challenge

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
