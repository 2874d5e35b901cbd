#pragma once

#include <chrono>

/// Work that the game has handed to threads of its own and takes back in a later frame, as the album's
/// covers. A run that must come out the same each time, as a scripted one, lets it finish before each frame,
/// so that what the frames show does not hang on how fast the threads were.
namespace plumette::BackgroundWork {

/// Called where the work is handed over, before its thread starts.
void Begin();
/// Called by the thread once what it made can be taken.
void End();
/// Waits until no work is under way, or `limit` has passed; false if some still is.
bool WaitUntilDone(std::chrono::milliseconds limit);

} // namespace plumette::BackgroundWork
