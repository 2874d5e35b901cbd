#pragma once

// The screens of the in-scene video path.

#include "framework/flow/View.h"
#include "media/video/VeltoVideoPlayer.h"

namespace plumette {

class VideoPlayerControls;

namespace VideoPlayerViewFlow {
/// An empty key only earns a warning.
void TriggerAction(std::string_view actionKey, ValueTable parameters = {});
} // namespace VideoPlayerViewFlow

/// The screen of "PLAY_VIDEO". It closes itself when the video ends or is skipped, and its caller hears of
/// that afterwards.
class VideoPlayerView : public View {
public:
    // Its flow parameters.
    static constexpr const char* CALLBACKS = "CALLBACKS";
    static constexpr const char* RESOURCE = "RESOURCE";

    static void Describe(Fields<VideoPlayerView>& fields);
    static void ConfigureControls(VideoPlayerControls& controls, const videos::VideoResource& resource);

    void OnViewLoaded(const ValueTable& parameters) override;
    void Play(const VeltoVideoPlayer::Resource& resource);
    void Skip();
    void Pause();
    void Resume();
    virtual void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void SetBackgroundColor(Color color);
    void OnPlaybackStarted(const VeltoVideoPlayer::Resource& resource);
    void OnPlaybackCompleted(const VeltoVideoPlayer::Resource& resource);
    void OnPlaybackSkipped(const VeltoVideoPlayer::Resource& resource);
    void OnSliderDragStarted();
    void OnSliderDragEnded();

    Ref<VeltoVideoPlayer> m_Player;
    VeltoVideoPlayer::Resource m_Resource;
    Ref<VideoPlayerControls> m_Controls;
    Ref<Camera> m_Camera;
    bool m_PlayOnViewLoaded = true;

    bool m_HasStarted = false;
    bool m_IsDraggingSlider = false;
    bool m_WasPausedOnDragStart = false;
};

namespace videos {

/// Opens the video screen for its resource, then fires the action that its parameters name.
class VideoView : public View {
public:
    static constexpr const char* FLOW_ACTION_ON_CLOSED = "FLOW_ACTION_ON_CLOSED";

    static void Describe(Fields<VideoView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void Play(VeltoVideoPlayer::Resource resource);
    void TriggerFlowActionOnClosed();

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;
    virtual void OnVideoCompleted(const VeltoVideoPlayer::Resource&) { TriggerFlowActionOnClosed(); }
    virtual void OnVideoSkipped(const VeltoVideoPlayer::Resource&) { TriggerFlowActionOnClosed(); }

private:
    VeltoVideoPlayer::Resource m_Resource;
    std::string m_FlowActionOnClosed;
};

} // namespace videos
} // namespace plumette
