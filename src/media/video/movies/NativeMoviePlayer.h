#pragma once

#include "base/Event.h"
#include "framework/core/Observer.h"
#include "platform/plugins/MoviePlayerPlugin.h"

#include <memory>
#include <string>

namespace plumette {

class VideoResource;

/// Full-screen movies, which the device's own player draws over the game. All of it is static, except for
/// an instance that the movies do not need.
class NativeMoviePlayer : public SubjectObserver {
public:
    using MovieEventCallback = Callback<const std::string&>;

    /// The folder of the movies, and the name of the movie screen's object.
    static constexpr const char* MODULE_KEY = "NativeMoviePlayer";
    static constexpr const char* FLOW_ACTION_PLAY_MOVIE_ACTION_KEY = "PLAY_MOVIE";

    /// Opens the movie screen. The callback is told when that has closed.
    static void Play(std::shared_ptr<VideoResource> resource, MovieEventCallback movieEventCallback = {});
    /// With true, ends the movie and fires its follow-up action; it counts as neither watched nor skipped.
    static void Stop(bool triggerFlow);
    /// Whether the movie screen is the current view.
    static bool IsPlaying();

    using eScaleType = MovieScale;
    /// For the movies that follow.
    static void SetVolume(float volume);
    /// Sent with the next movie.
    static void SetScaleType(eScaleType scaleType);

    // The device's player does nothing with these.
    static void Pause();
    static void Resume();
    static void Resize();

    /// On a new object of its own, made at the first call.
    static NativeMoviePlayer& Instance();
    static bool IsInstanceNull() { return !m_Instance; }

    /// Kept for whoever sets it.
    static const std::string& DevKey() { return m_DevKey; }
    static void SetDevKey(std::string key) { m_DevKey = std::move(key); }

    static inline bool LastMovieSkipped = false;

private:
    static inline std::weak_ptr<VideoResource> m_Resource;
    static inline Ref<NativeMoviePlayer> m_Instance;
    static inline std::string m_DevKey;
};

/// Speaks to the device's movie player.
namespace NativeMoviePlayerWorker_Android {

/// Each switch is sent to the player as it is set, and holds for the movies that follow. All but three
/// start off: the skip, the skip button and the separate sound file.
void SetVariable(MoviePlayerVariables variable, bool value);
bool Variable(MoviePlayerVariables variable);
/// Sent in whole milliseconds.
void SetSkipDelay(float seconds);
float SkipDelay();
void SetVolume(float volume);
float Volume();
/// Kept until the next Play, which sends it.
void SetScaleType(MovieScale scaleType);
MovieScale ScaleType();

void Play(const std::string& videoPath, const std::string& audioPath, std::string callbackObjectName);
void PlayURL(const std::string& url, std::string callbackObjectName);

/// The device's player has no watermark: the choice is only kept.
bool ShowWatermark();
void SetShowWatermark(bool show);

// The device's player reports none of these and does nothing with them.
float Duration();
float PlaybackTime();
float Alpha();
void SetAlpha(float alpha);
Vec2 Resolution();
void Pause();
void Resume();
void Resize();
void Close();

} // namespace NativeMoviePlayerWorker_Android
} // namespace plumette
