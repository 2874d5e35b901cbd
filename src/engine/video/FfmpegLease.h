#pragma once

// Private to this folder.

namespace plumette {

/// Keeps FFmpeg loaded while it lives. The libraries go a little after the last lease ends, so that the
/// readers that open one video one after the other do not load them anew each time.
class FfmpegLease {
public:
    /// Throws when FFmpeg cannot be loaded.
    FfmpegLease();
    ~FfmpegLease();
    FfmpegLease(const FfmpegLease&) = delete;
    FfmpegLease& operator=(const FfmpegLease&) = delete;
};

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker would take what the libraries leave behind as they go for the game's own leaks.
constexpr bool kUnloadsFfmpeg = false;
#else
constexpr bool kUnloadsFfmpeg = true;
#endif

/// Whether the libraries are in memory now.
bool IsFfmpegLoaded();

} // namespace plumette
