#pragma once

#include "base/Event.h"

#include <string_view>

namespace plumette {

/// The points of a frame at which the engine's systems run. A whole frame is:
/// Input, posted calls, scene loads, OnStart, OnFrame, routines, Tweens, Animation, OnLateFrame,
/// Layout, destruction, Render, Audio, end-of-frame routines, destruction.
enum class Phase { Input, Tweens, Animation, Layout, Render, Audio };

/// The frame loop over all loaded scenes.
namespace World {

/// Runs one frame that stands for `seconds` of unscaled time.
void Step(float seconds);

/// Runs `system` in every frame from now on, until its owner is gone.
void AddSystem(Phase phase, Callback<> system);
/// Calls back early in the next frame, on the main thread. Safe to call from any thread.
void Post(Callback<> call);
/// Runs `code`; an exception is logged under `what` and goes no further.
void Guard(std::string_view what, const std::function<void()>& code);

// Tell the components of every active object.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();
/// Raised after the components have heard of a pause or a quit: there may be no further frame.
Event<>& Suspended();

/// Destroys every object and forgets the loaded assets.
void Shutdown();
/// True from the start of Shutdown on: nothing should make new objects any more.
bool IsShuttingDown();

} // namespace World
} // namespace plumette
