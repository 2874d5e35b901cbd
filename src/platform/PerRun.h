#pragma once

#include <functional>
#include <optional>

namespace plumette {

/// Runs `reset` when the platform stops. Later registrations run first.
void AtPlatformStop(std::function<void()> reset);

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
