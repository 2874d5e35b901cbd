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

// A frame loop that shows nothing new may wait before the next frame, until something asks for one.
/// Asks, during a frame, for another within `seconds` (of game time when `scaled`); 0 for the next frame
/// at the usual rate, as for what moves on every frame.
void WakeIn(double seconds, bool scaled = false);
/// Asks, during a frame, for another in `seconds` to carry a motion on that moves in steps, as a slow idle
/// posed only so often: it is woken for on time while its steps show, and like what asks for every frame
/// once the frames have changed nothing on the screen for a while, as when it is out of sight.
void PaceIn(double seconds, bool scaled = false);
/// After a frame, how long the loop may wait before the next, in seconds of the clock: the least that
/// was asked for, the routines' waits and the posted calls included. Infinite when nothing is due.
double SecondsUntilDue();
/// After a frame, how long from its start the loop may rest before the next, in seconds of the clock: none
/// past its usual length after a frame that changed the screen, or up to `calmSeconds` if it changed it
/// slowly, or until the next step where only what paces its steps asks for more, unless something is due
/// sooner at a time of its own; else until something is due, but at most
/// 0.3 s, for whatever watches the clock on its own, and never so long that a frame would
/// count for less game time than it stands for. Call it once a frame: what asks for every frame, or paces
/// its steps, but has changed nothing on the screen for half a second is then woken for less and less often.
double SecondsToRest(bool screenChanged, double calmSeconds = 0);
/// Called, from whichever thread posts, when a call is posted, so that a waiting loop wakes for it.
void SetWakeUp(std::function<void()> wake);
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
/// True from the start of Shutdown on, until a new game begins: nothing should make new objects any more.
bool IsShuttingDown();
/// A game that begins after another in the same process, as tests run them, starts on a clock at 0 and
/// makes its objects as the first game did.
void Begin();

} // namespace World
} // namespace plumette
