#pragma once

#include "base/DateTime.h"

/// The device's clock: the only reader of the wall clock. Main thread only.
namespace plumette::Clock {

DateTime UtcNow();
/// In the device's time zone, DeviceFacts::timeZone.
DateTime Now();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);
/// Local time minus UTC at this moment.
TimeSpan UtcOffset();
/// Since the platform started. It runs on while the game is paused, and setting the clock leaves it alone.
double SecondsSinceStart();

/// These move the clock as a user could in the device's settings; it runs on from there.
void Set(DateTime utc);
void Advance(TimeSpan span);

/// From now on only frames make time pass, each as much as it stands for. Headless runs start so.
void FollowFrames();

} // namespace plumette::Clock
