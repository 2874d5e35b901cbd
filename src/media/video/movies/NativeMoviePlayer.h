#pragma once

#include "base/Event.h"

#include <memory>
#include <string>

namespace plumette {

class VideoResource;

/// Full-screen movies, which the device's own player draws over the game.
class NativeMoviePlayer {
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

    static inline bool LastMovieSkipped = false;

private:
    static inline std::weak_ptr<VideoResource> m_Resource;
};

/// Speaks to the device's movie player.
namespace NativeMoviePlayerWorker_Android {

/// Sends every setting of the resource.
void Configure(const VideoResource& resource, float displayRatio);
void Play(const std::string& videoPath, const std::string& audioPath, std::string callbackObjectName);

} // namespace NativeMoviePlayerWorker_Android
} // namespace plumette
