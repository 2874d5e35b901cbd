#include "media/video/movies/NativeMoviePlayer.h"

#include "framework/flow/FlowManager.h"
#include "media/video/IntroTelemetry.h"
#include "media/video/movies/MovieViews.h"

namespace plumette {

void NativeMoviePlayer::Play(std::shared_ptr<VideoResource> resource, MovieEventCallback movieEventCallback) {
    m_Resource = resource;
    FlowManager::Instance().TriggerAction(
        FLOW_ACTION_PLAY_MOVIE_ACTION_KEY,
        {{NativeMoviePlayerView::VIDEO_RESOURCE_PARAMETER_KEY, Value::Of(resource)},
         {NativeMoviePlayerView::CALLBACK_KEY, Value::Of(std::move(movieEventCallback))}});
    if (resource)
        NativeMoviePlayerTelemetry.OnPlaybackStarted(resource->VideoFileName);
}

void NativeMoviePlayer::Stop(bool triggerFlow) {
    const auto resource = m_Resource.lock();
    if (!triggerFlow || !resource || resource->OnSkipOrCompleteAction.empty())
        return;
    MoviePlayerPlugin::Stop();
    FlowManager::Instance().TriggerAction(resource->OnSkipOrCompleteAction, {}, {}, resource->LoadingMode);
}

bool NativeMoviePlayer::IsPlaying() {
    return !FlowManager::IsInstanceNull() &&
           dynamic_cast<NativeMoviePlayerView*>(FlowManager::Instance().CurrentView().Get());
}

void NativeMoviePlayerWorker_Android::Configure(const VideoResource& resource, float displayRatio) {
    using enum MoviePlayerVariables;
    // The skip button's two go the other way round from the other controls': that is the player's protocol.
    const std::pair<MoviePlayerVariables, bool> variables[] = {
        {NativeControlsVisible, resource.AreNativeControlsAlwaysVisible},
        {ActionVisible, resource.IsActionButtonAlwaysVisible},
        {SkipToggleEnabled, resource.IsSkipButtonAlwaysVisible},
        {LoadFromDocuments, dynamic_cast<const AppDataVideoResource*>(&resource) != nullptr},
        {ActionToggleEnabled, resource.ShowActionButtonAtStart},
        {NativeControlsToggleEnabled, resource.ShowNativeControlsAtStart},
        {SkipVisible, resource.ShowSkipButtonAtStart},
        {ActionEnabled, resource.UseActionButton},
        {UseFullscreenTransparentSkipButton, resource.UseFullScreenTransparentSkipButton},
        {NativeControlsEnabled, resource.UseNativeControls},
        {UseSeparateAudioFile, resource.UseSeparateAudioFile()},
        {UseSkipButton, resource.UseSkipButton},
        {SkipEnabled, resource.CanSkip()},
    };
    for (const auto& [variable, value] : variables)
        MoviePlayerPlugin::SetBooleanVariable(variable, value);
    MoviePlayerPlugin::SetDelayValue(static_cast<int>(resource.SkipDelay * 1000));
    MoviePlayerPlugin::SetScale(resource.ScaleTypeFor(displayRatio));
    MoviePlayerPlugin::SetVolume(resource.Volume());
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::string& audioPath,
                                           std::string callbackObjectName) {
    MoviePlayerPlugin::SetCallbackObjectName(std::move(callbackObjectName));
    MoviePlayerPlugin::PlayFromAsset(videoPath, audioPath);
}

} // namespace plumette
