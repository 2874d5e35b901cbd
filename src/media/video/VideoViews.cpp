/*
 * Runs the screen on which a video plays, and a second view that requests such a screen and clears
 * the display around it. VideoPlayerView connects controls, player and back button while it is
 * enabled; Play sets up the controls and background before starting the player. Requests go from
 * the controls to the player, and the player's completed or skipped event leads to telemetry and
 * then Close. VideoView hands its resource to VeltoVideoPlayer together with its own callbacks.
 */
#include "media/video/VideoViews.h"

#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/core/Veltolog.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/video/IntroTelemetry.h"
#include "media/video/VideoPlayerControls.h"

namespace plumette {
namespace {

using Resource = VeltoVideoPlayer::Resource;
constexpr const char* kTag = "Videos";

void ClearScreen(Color color) {
    // The alpha is forced to 1, so even a transparent colour covers what was on the screen.
    if (Graphics::IsAvailable())
        Graphics::Clear(Screen::Target(), color.WithAlpha(1));
}

} // namespace

void VideoPlayerViewFlow::TriggerAction(std::string_view actionKey, ValueTable parameters) {
    // An empty key is logged and goes no further, so the flow manager is not asked for an action
    // without a name.
    if (actionKey.empty())
        Veltolog::LogWarningFormat(kTag, "[{0}] Flow action key is null or empty.", kTag);
    else
        FlowManager::Instance().TriggerAction(actionKey, std::move(parameters));
}

void VideoPlayerView::Describe(Fields<VideoPlayerView>& fields) {
    using Self = VideoPlayerView;
    fields.Inherit<View>();
    fields.Add("m_Player", &Self::m_Player).Add("m_Resource", &Self::m_Resource);
    fields.Add("m_Controls", &Self::m_Controls).Add("m_Camera", &Self::m_Camera);
    fields.Add("m_PlayOnViewLoaded", &Self::m_PlayOnViewLoaded);
}

void VideoPlayerView::ConfigureControls(VideoPlayerControls& controls,
                                        const videos::VideoResource& resource) {
    using enum videos::VideoResource::eUIControlFlags;
    // Tests one bit of the mask: the default 3 contains the skip button (2) but not the pause
    // button (4).
    const auto offers = [&](int flag) { return (resource.UIControlsMask & flag) == flag; };
    controls.AutoHideDelay = resource.UIControlsHideDelay;
    // Tapping and the skip button also depend on earlier views. With ViewsBeforeSkipEnabled at 1
    // and a count of 0 neither is offered, and after one counted view both can be. Pause and
    // slider ignore the count.
    controls.IsFullscreenButtonEnabled = offers(FullscreenButton) && resource.IsSkippable();
    controls.IsSkipButtonEnabled = offers(SkipButton) && resource.IsSkippable();
    controls.IsPauseButtonEnabled = offers(PauseButton);
    controls.IsVideoSliderEnabled = offers(Slider);

    controls.SetSkipButtonSprites(resource.SkipButtonSprite, resource.SkipButtonSpriteOnPress);
    controls.SetPauseButtonSprites(resource.PauseButtonSprite, resource.PauseButtonSpriteOnPress);
    controls.SetPlayButtonSprites(resource.PlayButtonSprite, resource.PlayButtonSpriteOnPress);
    if (const auto slider = controls.VideoSlider())
        slider->SetSprites(resource.SliderHandleSprite, resource.SliderBackgroundSprite,
                           resource.SliderFillSprite);
    // Has to stay last: a delay of 0 shows the controls within this call, and showing reads the
    // switches and the hide delay set above.
    if (resource.IsUIVisibleOnPlaybackStart)
        controls.Show(resource.UIControlsShowDelay);
}

void VideoPlayerView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    // The caller's callbacks are attached before Play below, so they do not miss its first events.
    if (m_Player)
        GetParameter(CALLBACKS).GetOr(VideoPlayerCallbacks()).AddTo(*m_Player);
    // A resource given as a parameter replaces the view's own; without that parameter the
    // registered one stays.
    if (const Value* resource = parameters.Find(RESOURCE))
        m_Resource = resource->GetOr(Resource());
    if (m_PlayOnViewLoaded)
        Play(m_Resource);
}

void VideoPlayerView::Play(const Resource& resource) {
    // Cleared for each video, so that every call to Play can report one start.
    m_HasStarted = false;
    if (resource && m_Controls)
        ConfigureControls(*m_Controls, *resource);
    if (resource)
        SetBackgroundColor(resource->BackgroundColor);
    // A null resource is passed on as well; only the setup of controls and background is left out
    // for it.
    if (m_Player)
        m_Player->Play(resource);
}

void VideoPlayerView::Skip() {
    if (m_Player)
        m_Player->Skip();
}

void VideoPlayerView::Pause() {
    if (m_Player)
        m_Player->Pause();
}

void VideoPlayerView::Resume() {
    if (m_Player)
        m_Player->Resume();
}

// By an action: after a bare CloseView the flow would repeat its last one, which leads back here.
void VideoPlayerView::Close() {
    // The action names no view, so it is sent only while this one is current; otherwise it could
    // close whichever view has taken its place.
    if (!FlowManager::IsInstanceNull() && FlowManager::Instance().CurrentView() == this)
        VideoPlayerViewFlow::TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
}

// The skip button, the back button and a playback error all lead to Skip. None of them closes the
// view directly: that waits for the player's own event. Each subscription made here needs its
// counterpart in OnDisable.
void VideoPlayerView::OnEnable() {
    using Self = VideoPlayerView;
    if (m_Controls) {
        m_Controls->SkipAction.Add(this, &Self::Skip);
        m_Controls->PauseAction.Add(this, &Self::Pause);
        m_Controls->ResumeAction.Add(this, &Self::Resume);
        if (const auto slider = m_Controls->VideoSlider()) {
            slider->DragStarted.Add(this, &Self::OnSliderDragStarted);
            slider->DragEnded.Add(this, &Self::OnSliderDragEnded);
        }
    }
    if (m_Player) {
        m_Player->PlaybackCompleted.Add(this, &Self::OnPlaybackCompleted);
        m_Player->PlaybackSkipped.Add(this, &Self::OnPlaybackSkipped);
        m_Player->PlaybackStarted.Add(this, &Self::OnPlaybackStarted);
        // A video that cannot play would leave the child on an empty screen.
        m_Player->ErrorReceived.Add(this, &Self::Skip);
    }
    FlowManager::Instance().OnBackButtonPressed.Add(this, &Self::Skip);
    Application::SetKeepsScreenAwake(true);
}

void VideoPlayerView::OnDisable() {
    // Takes the events by reference, since the handlers must be removed from the originals and not
    // from copies.
    const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
    if (m_Controls) {
        leave(m_Controls->SkipAction, m_Controls->PauseAction, m_Controls->ResumeAction);
        if (const auto slider = m_Controls->VideoSlider())
            leave(slider->DragStarted, slider->DragEnded);
    }
    if (m_Player)
        leave(m_Player->PlaybackCompleted, m_Player->PlaybackSkipped, m_Player->PlaybackStarted,
              m_Player->ErrorReceived);
    // The flow manager may already be gone when this view is disabled, so it is checked before
    // use.
    if (!FlowManager::IsInstanceNull())
        leave(FlowManager::Instance().OnBackButtonPressed);
    Application::SetKeepsScreenAwake(false);
}

void VideoPlayerView::OnFrame() {
    // During a drag the slider belongs to the finger; updating it from the player would pull the
    // handle back and lose the chosen position.
    if (m_Controls && m_Player && !m_IsDraggingSlider)
        m_Controls->SetSliderRatio(m_Player->GetNormalizedTime());
}

void VideoPlayerView::SetBackgroundColor(Color color) {
    // The view's own camera comes first. If a CameraManager exists but has no GUI camera, the
    // colour is not set at all, since the main camera is used only when there is no manager.
    Ref<Camera> camera = m_Camera;
    if (!camera)
        camera = CameraManager::IsInstanceNull() ? Camera::Main() : CameraManager::Instance().GUICamera();
    if (camera)
        camera->BackgroundColor = color;
}

// The exchange reads the old flag and sets it in one step: the first start finds false and is
// reported, a resumption finds true and is not. A null resource stops the test earlier and leaves
// the flag untouched.
void VideoPlayerView::OnPlaybackStarted(const Resource& resource) {
    // The player also reports each resumption.
    if (resource && !std::exchange(m_HasStarted, true))
        VideoPlayerViewTelemetry.OnPlaybackStarted(resource->GetName());
}

// Telemetry is sent before Close, which may end this view. Closing does not depend on having a
// resource.
void VideoPlayerView::OnPlaybackCompleted(const Resource& resource) {
    if (resource)
        VideoPlayerViewTelemetry.OnPlaybackCompleted(resource->GetName());
    Close();
}

void VideoPlayerView::OnPlaybackSkipped(const Resource& resource) {
    if (resource)
        VideoPlayerViewTelemetry.OnPlaybackSkipped(resource->GetName());
    Close();
}

void VideoPlayerView::OnSliderDragStarted() {
    m_IsDraggingSlider = true;
    // The controls need no check here, because this handler is attached only when they exist.
    // Pausing the countdown keeps them from hiding under the finger.
    m_Controls->PauseHideDelayTimer();
    // Must be read before Pause, which would otherwise make every video look as if it had been
    // paused already.
    m_WasPausedOnDragStart = m_Player && m_Player->IsPaused();
    Pause();
}

void VideoPlayerView::OnSliderDragEnded() {
    m_IsDraggingSlider = false;
    m_Controls->ResumeHideDelayTimer();
    // Seeks before resuming, so playback continues from the new place: a value of 0.25 in a
    // two-minute video means second 30. A video that was paused before the drag stays paused
    // there.
    if (m_Player)
        m_Player->SetNormalizedTime(m_Controls->VideoSlider()->GetValue());
    if (!m_WasPausedOnDragStart)
        Resume();
}

namespace videos {

void VideoView::Describe(Fields<VideoView>& fields) {
    fields.Inherit<View>().Add("m_Resource", &VideoView::m_Resource);
}

void VideoView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    m_FlowActionOnClosed = GetParameter(FLOW_ACTION_ON_CLOSED).ToString();
    if (m_Resource && m_Resource->GLClearOnLoad)
        ClearScreen(m_Resource->ClearOnLoadColor);
}

void VideoView::Play(Resource resource) {
    VeltoVideoPlayer::TriggerVideoView(std::move(resource),
                                       {.PlaybackCompleted = {this, &VideoView::OnVideoCompleted},
                                        .PlaybackSkipped = {this, &VideoView::OnVideoSkipped}});
}

void VideoView::TriggerFlowActionOnClosed() {
    // Having no action is normal here, so the test also avoids the warning that TriggerAction
    // would log.
    if (!m_FlowActionOnClosed.empty())
        VideoPlayerViewFlow::TriggerAction(m_FlowActionOnClosed);
}

void VideoView::OnViewOpened() {
    View::OnViewOpened();
    // Without a resource there is nothing to wait for, so the view goes straight on to its closing
    // action.
    if (m_Resource)
        Play(m_Resource);
    else
        TriggerFlowActionOnClosed();
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_Resource && m_Resource->GLClearOnClose)
        ClearScreen(m_Resource->ClearOnCloseColor);
}

} // namespace videos
} // namespace plumette
