#pragma once

#include <functional>
#include <optional>

namespace plumette {

/// Runs `reset` when the platform stops. Later registrations run first.
void AtPlatformStop(std::function<void()> reset);
/// Runs the resets now, as a stop does, where a run ends without a platform, as a test of an engine part
/// does. Throws while the platform runs.
void EndRunWithoutPlatform();

/// The one `State` of a platform service: made on first use, dropped when the platform stops.
template <class State>
State& PerRun() {
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        AtPlatformStop([] { state.reset(); });
    }
    return *state;
}

} // namespace plumette
