#pragma once

namespace plumette::AnimationPauseHandler {

/// From now on, the clip players that are playing freeze for the length of each pause.
void Initialize();

} // namespace plumette::AnimationPauseHandler
