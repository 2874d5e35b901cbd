/*
 * Opens and closes the movie screen through the flow manager, and keeps the settings for the
 * device's player. Play packs the resource and the callback into the parameters of a flow action,
 * so the screen that the action opens does the real starting. Stop goes the other way and fires
 * the follow-up action named by the resource that Play remembered. The worker functions below
 * share one WorkerState: a setter stores its value there, and most pass it on to MoviePlayerPlugin
 * at once. The scale type waits in that state until the worker's Play sends it.
 */
#include "media/video/movies/NativeMoviePlayer.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "media/video/IntroTelemetry.h"
#include "media/video/movies/MovieViews.h"
#include "platform/PerRun.h"

#include <array>

namespace plumette {
namespace {

struct WorkerState {
    // Indexed by the number of the enum value, so the array has to grow if MoviePlayerVariables
    // ever gets a value of 14 or more. The empty braces turn every switch off before the loop
    // turns three on.
    std::array<bool, 14> variables = [] {
        std::array<bool, 14> start{};
        for (const MoviePlayerVariables on :
             {MoviePlayerVariables::SkipEnabled, MoviePlayerVariables::UseSkipButton,
              MoviePlayerVariables::UseSeparateAudioFile})
            start[static_cast<std::size_t>(on)] = true;
        return start;
    }();
    float skipDelay = 0;
    float volume = 1;
    MovieScale scaleType = MovieScale::NONE;
    bool showWatermark = false;
};

WorkerState& Worker() {
    return PerRun<WorkerState>();
}

} // namespace

void NativeMoviePlayer::Play(std::shared_ptr<VideoResource> resource, MovieEventCallback movieEventCallback) {
    // Held weakly, so that Stop can find the follow-up action without keeping the movie's resource
    // alive.
    m_Resource = resource;
    FlowManager::Instance().TriggerAction(
        FLOW_ACTION_PLAY_MOVIE_ACTION_KEY,
        {{NativeMoviePlayerView::VIDEO_RESOURCE_PARAMETER_KEY, Value::Of(resource)},
         {NativeMoviePlayerView::CALLBACK_KEY, Value::Of(std::move(movieEventCallback))}});
    // The action above is triggered even for a null resource; only the telemetry needs a file
    // name. The resource was passed on without a move and can still be read here, unlike the
    // callback.
    if (resource)
        NativeMoviePlayerTelemetry.OnPlaybackStarted(resource->VideoFileName);
}

void NativeMoviePlayer::Stop(bool triggerFlow) {
    // Null if no movie was played yet or if the last owner has let the resource go. Stop then does
    // nothing, just as it does for a resource without a follow-up action.
    const auto resource = m_Resource.lock();
    // The player closes with the movie screen, which the follow-up action takes away.
    if (!triggerFlow || !resource || resource->OnSkipOrCompleteAction.empty())
        return;
    FlowManager::Instance().TriggerAction(resource->OnSkipOrCompleteAction, {}, {}, resource->LoadingMode);
}

bool NativeMoviePlayer::IsPlaying() {
    // The null test comes first, so that Instance() is not asked for when there is no manager. The
    // cast gives null for any other kind of view, and for no view at all, which both count as not
    // playing.
    return !FlowManager::IsInstanceNull() &&
           dynamic_cast<NativeMoviePlayerView*>(FlowManager::Instance().CurrentView().Get());
}

void NativeMoviePlayer::SetVolume(float volume) {
    NativeMoviePlayerWorker_Android::SetVolume(volume);
}

void NativeMoviePlayer::SetScaleType(eScaleType scaleType) {
    NativeMoviePlayerWorker_Android::SetScaleType(scaleType);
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

void NativeMoviePlayerWorker_Android::SetVariable(MoviePlayerVariables variable, bool value) {
    // A value outside the array makes at() throw here, before the plugin has been told anything.
    Worker().variables.at(static_cast<std::size_t>(variable)) = value;
    MoviePlayerPlugin::SetBooleanVariable(variable, value);
}

bool NativeMoviePlayerWorker_Android::Variable(MoviePlayerVariables variable) {
    return Worker().variables.at(static_cast<std::size_t>(variable));
}

void NativeMoviePlayerWorker_Android::SetSkipDelay(float seconds) {
    Worker().skipDelay = seconds;
    // The cast drops what is left of a millisecond: 1.5 seconds go out as 1500, and 0.0015 as 1.
    // SkipDelay still returns the seconds as they were given.
    MoviePlayerPlugin::SetDelayValue(static_cast<int>(seconds * 1000));
}

float NativeMoviePlayerWorker_Android::SkipDelay() {
    return Worker().skipDelay;
}

void NativeMoviePlayerWorker_Android::SetVolume(float volume) {
    // Remembered as well as sent, because Play and PlayURL send the volume again with each movie.
    Worker().volume = volume;
    MoviePlayerPlugin::SetVolume(volume);
}

void NativeMoviePlayerWorker_Android::SetScaleType(MovieScale scaleType) {
    Worker().scaleType = scaleType;
}

MovieScale NativeMoviePlayerWorker_Android::ScaleType() {
    return Worker().scaleType;
}

void NativeMoviePlayerWorker_Android::Play(const std::string& videoPath, const std::string& audioPath,
                                           std::string callbackObjectName) {
    // The name, the scale and the volume go ahead of PlayFromAsset, so that the player has them
    // when the movie starts.
    MoviePlayerPlugin::SetCallbackObjectName(std::move(callbackObjectName));
    MoviePlayerPlugin::SetScale(Worker().scaleType);
    MoviePlayerPlugin::SetVolume(Worker().volume);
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
    // Zero stands for "not known", so a caller must not divide by it to get the progress.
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
