#pragma once

/// The frame clock, in seconds. It moves only in World::Step, so a run on a fixed step repeats exactly.
namespace plumette::Time {

/// The length of this frame, scaled. Long frames count as a third of a second.
float Delta();
/// Never 0.
float UnscaledDelta();
/// Since the game started.
double Now();
double UnscaledNow();
int FrameCount();

float Scale();
void SetScale(float scale);

/// For World::Step.
void Advance(float seconds);
/// For World::Begin: the clock of a new game starts at 0, at its first frame.
void Restart();

} // namespace plumette::Time
