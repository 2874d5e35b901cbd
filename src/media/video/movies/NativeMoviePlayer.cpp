#include "media/video/movies/NativeMoviePlayer.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "media/video/IntroTelemetry.h"
#include "media/video/movies/MovieViews.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

struct WorkerState {
    float volume = 1;
    bool showWatermark = false;
};

WorkerState& Worker() {
    return PerRun<WorkerState>();
}

} // namespace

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

void NativeMoviePlayer::Pause() {
    NativeMoviePlayerWorker_Android::Pause();
}

void NativeMoviePlayer::Resume() {
    NativeMoviePlayerWorker_Android::Resume();
}

void NativeMoviePlayer::Resize() {
    NativeMoviePlayerWorker_Android::Resize();
}

NativeMoviePlayer& NativeMoviePlayer::Instance() {
    if (!m_Instance)
        m_Instance = SceneObject::Create(MODULE_KEY)->AddComponent<NativeMoviePlayer>();
    return *m_Instance;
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
    Worker().volume = resource.Volume();
    MoviePlayerPlugin::SetVolume(Worker().volume);
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::string& audioPath,
                                           std::string callbackObjectName) {
    MoviePlayerPlugin::SetCallbackObjectName(std::move(callbackObjectName));
    MoviePlayerPlugin::PlayFromAsset(videoPath, audioPath);
}

void NativeMoviePlayerWorker_Android::PlayURL(const std::string& url, std::string callbackObjectName) {
    MoviePlayerPlugin::SetCallbackObjectName(std::move(callbackObjectName));
    MoviePlayerPlugin::PlayURL(url);
    MoviePlayerPlugin::SetVolume(Worker().volume);
}

float NativeMoviePlayerWorker_Android::Volume() {
    return Worker().volume;
}

bool NativeMoviePlayerWorker_Android::ShowWatermark() {
    return Worker().showWatermark;
}

void NativeMoviePlayerWorker_Android::SetShowWatermark(bool show) {
    Worker().showWatermark = show;
    Log::Message("NativeMoviePlayerWorker_Android: SetShowWatermark is not implmented!");
}

float NativeMoviePlayerWorker_Android::Duration() {
    return 0;
}

float NativeMoviePlayerWorker_Android::PlaybackTime() {
    return 0;
}

float NativeMoviePlayerWorker_Android::Alpha() {
    return 0;
}

void NativeMoviePlayerWorker_Android::SetAlpha(float) {}

Vec2 NativeMoviePlayerWorker_Android::Resolution() {
    return Vec2(0);
}

void NativeMoviePlayerWorker_Android::Pause() {}
void NativeMoviePlayerWorker_Android::Resume() {}
void NativeMoviePlayerWorker_Android::Resize() {}
void NativeMoviePlayerWorker_Android::Close() {}

} // namespace plumette
