#pragma once

#include "engine/scene/Routine.h"

namespace plumette {

class Component;

/// Steps the started routines. Internal to the scene core: use Component::StartRoutine.
namespace RoutineScheduler {

RoutineHandle Start(Component& owner, Routine routine);
/// Steps those whose frame, time or condition has come.
void ResumeDue();
void ResumeAtEndOfFrame();
/// Whether the routine that is executing now has been stopped from inside.
bool IsCurrentStopped();
/// How long, in seconds of the clock, until the first routine is due: 0 for one that waits for a frame
/// or a condition, unless `timedOnly` leaves those out, and infinite when none waits.
double SecondsUntilDue(bool timedOnly = false);
/// Frees the routines that have ended or were stopped.
void Sweep();

} // namespace RoutineScheduler
} // namespace plumette
