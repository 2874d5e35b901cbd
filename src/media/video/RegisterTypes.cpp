/*
 * Makes the movie and video types known to the type registry through one function, which adds them
 * in five groups.
 */
#include "engine/scene/TypeRegistry.h"
#include "media/video/AudioTargets.h"
#include "media/video/VideoPlayerControls.h"
#include "media/video/VideoTargets.h"
#include "media/video/VideoViews.h"
#include "media/video/movies/MovieTouchComponents.h"
#include "media/video/movies/MovieViews.h"

namespace plumette {

void RegisterMovieAndVideoTypes(TypeRegistry& types) {
    types.Add<VeltoVideoPlayer, videos::VideoResource, videos::AssetBundleVideoResource, videos::VideoView,
              VideoPlayerView>();
    // Only the concrete audio targets are listed, since AudioTarget itself is abstract.
    types.Add<AudioDeviceTarget, AudioSourceTarget, AudioManagerTarget, CameraVideoTarget,
              RenderTextureVideoTarget, MeshRendererVideoTarget, SpriteRendererVideoTarget>();
    types.Add<VideoPlayerButton, VideoPlayerSlider, VideoPlayerControls>();

    // VideoView is looked up from plumette here, so videos::VideoView above must keep its
    // qualifier.
    types.Add<StreamingAssetsVideoResource, AppDataVideoResource, NativeMoviePlayerView, VideoView,
              CustomVideoView>();
    types.Add<NativeMoviePlayerComponent, NativeMoviePlayerActionComponent, NativeMoviePlayerSkipComponent,
              NativeMoviePlayerSkipButton>();
}

} // namespace plumette
