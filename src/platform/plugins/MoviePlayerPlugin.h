#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(MovieScale, NONE, FIT_BEST, FIT_HEIGHT, FIT_WIDTH, FULLSCREEN)

/// The switches of the movie player, numbered as its protocol has them.
enum class MoviePlayerVariables {
    SkipEnabled,
    /// The skip button is always visible.
    SkipToggleEnabled,
    /// It is shown at the start.
    SkipVisible,
    SkipOnException,
    UseFullscreenTransparentSkipButton,
    ActionEnabled,
    /// The action button is shown at the start.
    ActionToggleEnabled,
    /// It is always visible.
    ActionVisible,
    NativeControlsEnabled,
    NativeControlsToggleEnabled,
    NativeControlsVisible,
    LoadFromDocuments,
    UseSeparateAudioFile,
    UseSkipButton,
};

/// The phone's movie player: it draws over the game and takes the touches. Settings hold from the next play.
namespace MoviePlayerPlugin {

void SetBooleanVariable(MoviePlayerVariables variable, bool value);
/// How long a movie plays before it can be skipped.
void SetDelayValue(int milliseconds);
void SetVolume(float volume);
void SetScale(MovieScale scale);
/// This object is sent "OnMovieCompleted", "OnMovieSkipped" and "OnActionFired". The player closes when it
/// goes.
void SetCallbackObjectName(std::string name);

/// Starts over if it is playing. A movie that cannot be played is reported as skipped.
void PlayFromAsset(const std::string& videoPath, const std::string& audioPath);
/// Plays what the address names, with the sound of the video itself.
void PlayURL(const std::string& url);
/// Closes the player without a message.
void Stop();
/// `path` is relative to the packaged movies.
bool AssetExists(const std::string& path);

} // namespace MoviePlayerPlugin
} // namespace plumette
