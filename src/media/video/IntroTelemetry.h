#pragma once

#include <string_view>

namespace plumette {

/// The events of the studio's splash and of the game's intro. Other videos log nothing.
struct IntroTelemetry {
    void OnPlaybackStarted(std::string_view fileName) const { Log(fileName, "Started", nullptr); }
    void OnPlaybackCompleted(std::string_view fileName) const { Log(fileName, "Completed", "not skipped"); }
    void OnPlaybackSkipped(std::string_view fileName) const { Log(fileName, "Completed", "skipped"); }

    /// Whether a name must match in letter case too.
    bool isCaseSensitive;

private:
    void Log(std::string_view fileName, std::string_view stage, const char* result) const;
};

inline constexpr IntroTelemetry VideoPlayerViewTelemetry{.isCaseSensitive = false};
inline constexpr IntroTelemetry NativeMoviePlayerTelemetry{.isCaseSensitive = true};

} // namespace plumette
