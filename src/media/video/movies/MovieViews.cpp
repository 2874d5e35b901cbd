/*
 * Runs the full-screen movie from its parameters to its end. The movie screen takes a resource,
 * sends its settings to the Android player and starts it, then waits for the player or the skip
 * component to call a method by name. An ending updates the shared skip flag, triggers the
 * resource's flow action and reports to telemetry; a movie watched to its end also raises the view
 * count. Meanwhile each frame steps the fade, follows rotation and restarts the movie after the
 * app comes back. The other views choose a resource, set the clear colours around it and ask the
 * player for it.
 */
#include "media/video/movies/MovieViews.h"

#include "base/Log.h"
#include "data/time/ValidatedTime.h"
#include "engine/scene/Time.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"
#include "media/video/IntroTelemetry.h"
#include "native/device/HardwareManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

using Resource = std::shared_ptr<VideoResource>;
// How long OnFrame waits after the app's return before it plays the movie again.
constexpr float kRestartSeconds = 1;

} // namespace

void NativeMoviePlayerView::Describe(Fields<NativeMoviePlayerView>& fields) {
    using Self = NativeMoviePlayerView;
    fields.Inherit<View>().Add("m_EditorControls", &Self::m_EditorControls);
    // These are called by name: the skip component sends "OnMovieSkipped" as a string, so renaming
    // one here breaks the link without a compile error.
    fields.Method("OnMovieCompleted", &Self::OnMovieCompleted)
        .Method("OnMovieSkipped", &Self::OnMovieSkipped);
    fields.Method("OnActionFired", &Self::OnActionFired);
}

float NativeMoviePlayerView::GetDisplayAspectRatio() {
    return HardwareManager::Instance().ScreenRatio();
}

void NativeMoviePlayerView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    const Value* given = parameters.Find(VIDEO_RESOURCE_PARAMETER_KEY);
    if (!given) {
        Log::Error("You must pass a VideoResource using VIDEO_RESOURCE_PARAMETER_KEY!");
        return;
    }
    // Read before the resource is checked, so a caller that passed an invalid resource can still
    // hear of the closing.
    m_MovieActionCallback = GetParameter(CALLBACK_KEY).GetOr(NativeMoviePlayer::MovieEventCallback());
    const Resource resource = given->GetOr(Resource());
    if (!resource) {
        Log::Error("VideoResource is invalid.");
        return;
    }
    if (m_EditorControls)
        m_EditorControls->Object().SetActive(false);
    NativeMoviePlayer::SetVolume(resource->Volume());
    PlayVideoResource(resource, true);
}

// Serves both the first start and the restart after a pause, which skips the fade. The resource
// must not be null, as it is used at once. It is taken by value, so OnFrame can pass the member
// itself.
void NativeMoviePlayerView::PlayVideoResource(Resource resource, bool fadeIn) {
    m_VideoResource = std::move(resource);
    const VideoResource& settings = *m_VideoResource;
    using enum MoviePlayerVariables;
    // The skip button's two go the other way round from the other controls': that is the player's protocol.
    const std::pair<MoviePlayerVariables, bool> variables[] = {
        {NativeControlsVisible, settings.AreNativeControlsAlwaysVisible},
        {ActionVisible, settings.IsActionButtonAlwaysVisible},
        {SkipToggleEnabled, settings.IsSkipButtonAlwaysVisible},
        {LoadFromDocuments, dynamic_cast<const AppDataVideoResource*>(&settings) != nullptr},
        {ActionToggleEnabled, settings.ShowActionButtonAtStart},
        {NativeControlsToggleEnabled, settings.ShowNativeControlsAtStart},
        {SkipVisible, settings.ShowSkipButtonAtStart},
        {ActionEnabled, settings.UseActionButton},
        {UseFullscreenTransparentSkipButton, settings.UseFullScreenTransparentSkipButton},
        {NativeControlsEnabled, settings.UseNativeControls},
        {UseSeparateAudioFile, settings.UseSeparateAudioFile()},
        {UseSkipButton, settings.UseSkipButton},
        {SkipEnabled, settings.CanSkip()},
    };
    // Sent before Play, and again on each restart. SkipEnabled comes from the stored count: with
    // ViewsBeforeSkipEnabled at 1, a movie never watched to its end gives 0 >= 1, so skipping is
    // off.
    for (const auto& [variable, value] : variables)
        NativeMoviePlayerWorker_Android::SetVariable(variable, value);
    NativeMoviePlayerWorker_Android::SetSkipDelay(settings.SkipDelay);
    // The stable sort leaves entries of equal ratio in their order, which matters because
    // ScaleTypeFor lets the later one win.
    if (m_VideoResource->IsUsingAdjustableScaling) {
        // In place, on the resource itself.
        std::ranges::stable_sort(m_VideoResource->AspectRatioScales, {},
                                 [](const auto& entry) { return entry.ScreenSize.x / entry.ScreenSize.y; });
    }
    NativeMoviePlayer::SetScaleType(settings.ScaleTypeFor(GetDisplayAspectRatio()));
    // Only local movies have paths to hand over. Others stop here, with their settings already
    // sent but nothing played.
    const auto* local = dynamic_cast<LocalVideoResource*>(m_VideoResource.get());
    if (!local) {
        Log::Error("Unsupported VideoResource type.");
        return;
    }
    // When music is muted, the muted track takes the place of the movie's sound; if its path is
    // empty, the movie's own sound is used. The null check comes first, so a missing audio manager
    // counts as not muted.
    const bool isMuted = !AudioManager::IsInstanceNull() && AudioManager::Instance().IsMusicMuted();
    std::string audioPath = isMuted ? local->GetMutedAudioPath() : "";
    if (audioPath.empty())
        audioPath = local->GetAudioPath();
    NativeMoviePlayerWorker_Android::Play(local->GetVideoPath(), audioPath, Object().Name());
    NativeMoviePlayer::Resize();
    if (fadeIn && settings.FadeInDuration > 0)
        FadeIn(settings.FadeInDuration);
}

void NativeMoviePlayerView::FadeIn(float duration) {
    StartFade(eFadeType::IN, duration);
}

void NativeMoviePlayerView::FadeOut(float duration) {
    StartFade(eFadeType::OUT, duration);
}

// A fade that is already running in the same direction goes on undisturbed; the opposite direction
// replaces it and counts from zero.
void NativeMoviePlayerView::StartFade(eFadeType type, float duration) {
    if (m_FadeType == type)
        return;
    m_FadeDuration = duration;
    m_CurrentFadeRatio = 0;
    m_FadeType = type;
}

void NativeMoviePlayerView::StepFade() {
    if (!m_VideoResource || m_FadeType == eFadeType::NONE)
        return;
    // The ratio grows by the frame's share of the duration: a frame of 0.5 s in a fade of 2 s adds
    // 0.25, giving an alpha of 0.25 when fading in and 0.75 when fading out. A duration of zero
    // finishes in one step and avoids the division. The last step may pass 1, hence the clamp
    // below.
    m_CurrentFadeRatio = m_FadeDuration == 0 ? 1 : m_CurrentFadeRatio + Time::Delta() / m_FadeDuration;
    const float shown = std::min(m_CurrentFadeRatio, 1.0f);
    NativeMoviePlayerWorker_Android::SetAlpha(m_FadeType == eFadeType::IN ? shown : 1 - shown);
    if (m_CurrentFadeRatio >= 1) {
        m_CurrentFadeRatio = m_FadeDuration = 0;
        // Back to NONE, or StartFade would refuse another fade in the same direction.
        m_FadeType = eFadeType::NONE;
    }
}

void NativeMoviePlayerView::OnMovieCompleted() {
    if (!Finish("OnMovieCompleted", false))
        return;
    // Counted before the flow moves on, so whatever the action opens already sees the new number.
    // A skipped movie is not counted, and so does not bring CanSkip nearer.
    m_VideoResource->SetViewCount(m_VideoResource->ViewCount() + 1);
    LeadOn(false);
    NativeMoviePlayerTelemetry.OnPlaybackCompleted(m_VideoResource->VideoFileName);
}

void NativeMoviePlayerView::OnMovieSkipped() {
    if (!Finish("OnMovieSkipped", true))
        return;
    LeadOn(true);
    NativeMoviePlayerTelemetry.OnPlaybackSkipped(m_VideoResource->VideoFileName);
}

// A hook that was set replaces the default entirely. Without one, the button leads on as if the
// movie had been skipped, but without the skip telemetry.
void NativeMoviePlayerView::OnActionFired() {
    if (OnActionButtonFire)
        OnActionButtonFire();
    else if (m_VideoResource)
        LeadOn(true);
}

// Common start of both endings. It returns false when there is no resource, and the callers must
// then stop, since they use it next. m_SkippedOrCompleted keeps a pending restart from replaying a
// finished movie.
bool NativeMoviePlayerView::Finish(const char* callbackName, bool skipped) {
    if (!m_VideoResource) {
        Log::Error("Reached {}() but m_VideoResource is null. This should never happen!", callbackName);
        return false;
    }
    m_SkippedOrCompleted = true;
    NativeMoviePlayer::LastMovieSkipped = skipped;
    return true;
}

void NativeMoviePlayerView::LeadOn(bool skipped) {
    FlowManager::Instance().TriggerAction(m_VideoResource->OnSkipOrCompleteAction,
                                          {{FLOW_SKIPPED_PARAMETER_KEY, skipped}});
}

void NativeMoviePlayerView::OnViewClosed() {
    View::OnViewClosed();
    // The member is emptied before the call, so the screen no longer holds the callback while it
    // runs.
    std::exchange(m_MovieActionCallback, nullptr)(ON_MOVIE_PLAYER_CLOSED);
    // The hook is static and outlives this screen; left in place, it would answer the next movie's
    // action button.
    OnActionButtonFire = nullptr;
}

void NativeMoviePlayerView::OnFrame() {
    StepFade();
    // The player is resized only when the device's orientation differs from the last one seen, not
    // on each frame.
    if (const ScreenOrientation device = Application::Rotation().device;
        device != m_PreviousDeviceOrientation) {
        m_PreviousDeviceOrientation = device;
        NativeMoviePlayer::Resize();
    }
    // The order of the tests matters: the timer is read only if set, and time comes off it only
    // while there is a resource. Resetting it below makes each return to the app restart the movie
    // once at most.
    if (!m_VideoResource || !m_RestartTimer || (*m_RestartTimer -= Time::Delta()) > 0)
        return;
    m_RestartTimer.reset();
    if (!m_SkippedOrCompleted)
        PlayVideoResource(m_VideoResource, false);
}

// Coming back sets the full wait again, so a second return within that second postpones the
// restart.
void NativeMoviePlayerView::OnAppPause(bool paused) {
    if (!paused)
        m_RestartTimer = kRestartSeconds;
}

void NativeMoviePlayerView::OnAppFocus(bool focused) {
    if (focused)
        NativeMoviePlayer::Resume();
    else
        NativeMoviePlayer::Pause();
}

void VideoView::Describe(Fields<VideoView>& fields) {
    fields.Inherit<View>().Add("m_VideoResource", &VideoView::m_VideoResource);
}

void VideoView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    // A passed resource replaces the one from the described field. A value of another type yields
    // null and replaces it too, and then Play logs an error.
    if (const Value* given = parameters.Find(VIDEO_RESOURCE_KEY))
        m_VideoResource = given->GetOr(Resource());
    if (m_VideoResource && m_VideoResource->GLClearOnLoad)
        CameraManager::ClearColor = m_VideoResource->ClearOnLoadColor;
}

void VideoView::Play(Resource resource) {
    if (resource)
        NativeMoviePlayer::Play(std::move(resource));
    else
        Log::Error("VideoResource is null.");
}

void VideoView::OnViewOpened() {
    View::OnViewOpened();
    // Logged while the movie has not yet been watched to its end, under a name such as
    // "FirstIntro". It must precede Play, so that the count is that of earlier viewings.
    if (m_VideoResource && m_VideoResource->ViewCount() < 1) {
        VeltoTelemetry::LogEvent("First" + m_VideoResource->VideoFileName,
                                 {{"date", ValidatedTime::UtcTime().ToString("yyyy-MM-dd")}});
    }
    Play(m_VideoResource);
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_VideoResource && m_VideoResource->GLClearOnClose)
        CameraManager::ClearColor = m_VideoResource->ClearOnCloseColor;
}

void CustomVideoView::Describe(Fields<CustomVideoView>& fields) {
    fields.Inherit<VideoView>().Add("m_WideScreenVideoResource", &CustomVideoView::m_WideScreenVideoResource);
}

void CustomVideoView::OnViewOpened() {
    // The swap comes before the base call, which reads m_VideoResource for the telemetry and for
    // playing. The colour at load was already taken from the ordinary resource, while the one at
    // closing comes from the wide one. An aspect exactly at the limit keeps the ordinary movie.
    if (m_WideScreenVideoResource &&
        CameraManager::Instance().GUICamera()->Aspect() > WIDESCREEN_ASPECT_LOWER_LIMIT)
        m_VideoResource = m_WideScreenVideoResource;
    VideoView::OnViewOpened();
}

} // namespace plumette
