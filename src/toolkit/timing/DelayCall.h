#pragma once

#include "base/Event.h"

#include <string_view>

/// Calls that run later, also while the game is paused. One whose owner is gone by then is dropped, and
/// an exception in one is logged.
///
///     DelayCall::BySeconds(2, {this, &Hint::Show}, "HINT");
namespace plumette::DelayCall {

using DelayedDelegate = Callback<>;

/// Never in the frame in which it was queued.
void ByOneFrame(DelayedDelegate callback);
/// After `length` seconds of scaled time. Returns the call's id, from 1 to 65535.
int BySeconds(float length, DelayedDelegate callback, std::string_view tag = {});

// Each answers whether it cancelled anything. The empty tag matches nothing.
bool CancelWithID(int callID);
bool CancelWithTag(std::string_view callTag);

} // namespace plumette::DelayCall
