#pragma once

#include "media/video/VideoResource.h"

namespace plumette {

class AudioTarget;
class VideoTarget;
struct VideoPlayerCallbacks;

/// Plays a video resource with the engine's player, into the scene's audio and video targets. It picks the
/// sound track of the player's language and counts the completed views.
///
///     components:
///       VideoPlayer: {}
///       AudioManagerTarget: {}
///       MeshRendererVideoTarget: {m_Renderer: ./Picture}
///       VeltoVideoPlayer: {m_Player: ., m_AudioTarget: ., m_VideoTarget: .}
class VeltoVideoPlayer : public Component {
public:
    using Resource = std::shared_ptr<videos::VideoResource>;
    enum class eErrorType { NONE, UNKNOWN };

    static void Describe(Fields<VeltoVideoPlayer>& fields);

    /// Opens the video screen.
    static void TriggerVideoView(Resource resource, VideoPlayerCallbacks callbacks);
    static int GetLocalizedAudioTrackIndex(const videos::VideoResource* resource, int defaultValue);

    void Play(Resource resource);
    /// Wait for PrepareCompleted, then Play the same resource.
    void Prepare(Resource resource);
    void Pause();
    void Resume();
    /// Raises no event.
    void Stop();
    void Skip();

    bool VideoPlaying() const { return m_Player->IsPlaying(); }
    bool IsPrepared() const { return m_Player->IsPrepared(); }
    bool IsPaused() const { return m_Player->IsPaused(); }
    std::int64_t Frame() const { return m_Player->Frame(); }
    /// The position in a clip, 0..1. A video from a URL has no clip, and reads 0.
    float GetNormalizedTime() const;
    void SetNormalizedTime(float ratio);

    Event<const Resource&, eErrorType> ErrorReceived;
    Event<const Resource&, std::int64_t> FrameReady;
    Event<const Resource&> FrameDropped;
    Event<const Resource&> PlaybackCompleted;
    Event<const Resource&> PlaybackLooped;
    Event<const Resource&> PlaybackSkipped;
    Event<const Resource&> PlaybackStarted;
    Event<const Resource&> PrepareCompleted;
    Event<const Resource&> SeekCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;

private:
    bool Configure(Resource resource);
    void ConfigurePlayer();
    void ConfigureAudioOutput();
    void ConfigureVideoOutput();
    double GetDuration() const;
    /// With a copy of the resource, since a listener may play another.
    void Raise(const Event<const Resource&>& event) const { event(Resource(m_Resource)); }

    void OnError(const std::string& message);
    void OnFrameReady(std::int64_t frame);
    void OnEndReached();
    void OnStarted();
    void OnSeekCompleted();

    Ref<AudioTarget> m_AudioTarget;
    Ref<VideoTarget> m_VideoTarget;
    Ref<VideoPlayer> m_Player;
    bool m_ReleaseVideoTextureOnDestroy = false;

    Resource m_Resource;
    bool m_IsTargetSized = false;
};

/// A caller's handlers for the events of the video screen's player. Any may be empty.
struct VideoPlayerCallbacks {
    using Handler = Callback<const VeltoVideoPlayer::Resource&>;

    void AddTo(VeltoVideoPlayer& player) const;

    Callback<const VeltoVideoPlayer::Resource&, VeltoVideoPlayer::eErrorType> ErrorReceived;
    Callback<const VeltoVideoPlayer::Resource&, std::int64_t> FrameReady;
    Handler FrameDropped;
    Handler PlaybackCompleted;
    Handler PlaybackLooped;
    Handler PlaybackSkipped;
    Handler PlaybackStarted;
    Handler PrepareCompleted;
    Handler SeekCompleted;
};

} // namespace plumette
