#pragma once

// Routines that respect the game's pause.

#include "engine/scene/Component.h"

namespace plumette {

/// Names a routine started by StartStoppableRoutine, to stop it. An empty one counts as ended.
using StoppableRoutine = RoutineHandle;

/// While the game is paused a pausable routine stays where it is, and repeats the wait that it was in.
StoppableRoutine StartStoppableRoutine(Component& component, Routine routine, bool isPausable = true);

/// For a routine to await: it lasts as long as the game is paused.
Routine WaitIfPaused(bool waitForEndOfFrame = false);

} // namespace plumette
