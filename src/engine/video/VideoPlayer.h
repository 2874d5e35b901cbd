#pragma once

#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <future>

namespace plumette {

class AudioSource;
class Camera;
class Renderer;
class RenderTexture;
class Texture;
class VideoTexture;

BOOST_DEFINE_ENUM_CLASS(VideoSource, Clip, Url)
BOOST_DEFINE_ENUM_CLASS(VideoAspectRatio, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside,
                        Stretch)
BOOST_DEFINE_ENUM_CLASS(VideoTimeSource, AudioClock, GameClock)
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride };
enum class VideoAudioOutput { None, AudioSource, Direct };

/// The size at which a picture is shown in an area. Where a rule would divide by a side of no length, the
/// picture is shown at no size.
Vec2 FitVideo(Vec2 picture, Vec2 area, VideoAspectRatio mode);

/// Plays a video file with one of its sound tracks. What it plays is read when it prepares, on another
/// thread; the other settings may change at any time. Its events are raised from the frame loop, and
/// disabling it stops it.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Ends in Prepared or Failed. A video that is prepared already only reports that again.
    void Prepare();
    /// Prepares if need be; resumes when paused, and starts over after the end.
    void Play();
    void Pause();
    /// Rewinds and lets go of the file.
    void Stop();

    bool IsPrepared() const { return m_Texture != nullptr; }
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }

    double Seconds() const { return m_Seconds; }
    /// Before it is prepared, this sets where it will start.
    void Seek(double seconds);
    /// 0 until it is prepared.
    double Length() const { return IsPrepared() ? m_Opened.seconds : 0; }
    /// -1 until the first is ready.
    std::int64_t Frame() const { return m_Frame; }
    /// Shows the current frame. Null until it is prepared.
    std::shared_ptr<Texture> GetTexture() const;

    VideoSource Source = VideoSource::Clip;
    std::shared_ptr<VideoClip> Clip;
    /// A path or a file:// address.
    std::string Url;
    int AudioTrack = 0;
    /// When set, the sound comes from this file instead.
    std::filesystem::path SoundFile;

    bool IsLooping = false;
    float Speed = 1;
    VideoTimeSource TimeSource = VideoTimeSource::AudioClock;
    /// Off, it falls behind when the game does, instead of leaving frames out.
    bool SkipsLateFrames = true;
    /// On, a live screen gets a few frames to decode the first picture before the clock starts.
    bool WaitsForFirstFrame = true;
    bool SendsFrameReadyEvents = false;

    VideoAudioOutput AudioOutput = VideoAudioOutput::Direct;
    float DirectVolume = 1;
    /// The sound follows its volume and its mute switch.
    Ref<AudioSource> TargetAudioSource;

    VideoRenderMode RenderMode = VideoRenderMode::MaterialOverride;
    /// For a camera's plane and a render texture; a material has the shape of its renderer.
    VideoAspectRatio AspectRatio = VideoAspectRatio::FitInside;
    Ref<Camera> TargetCamera;
    float TargetCameraAlpha = 1;
    std::shared_ptr<RenderTexture> TargetTexture;
    Ref<Renderer> TargetRenderer;
    std::string TargetProperty = "_MainTex";

    Event<> Prepared;
    /// Each time it starts or resumes.
    Event<> Started;
    Event<std::int64_t> FrameReady;
    Event<> FrameDropped;
    /// At every pass of a loop, too.
    Event<> EndReached;
    Event<> SeekCompleted;
    /// The sound had drifted from the pictures, and was moved to this time.
    Event<double> ClockResynchronised;
    Event<const std::string&> Failed;

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Starting, Playing, Paused };

    /// What a preparation reads.
    struct Request {
        std::filesystem::path file;
        std::filesystem::path soundFile;
        int track = 0;
        bool operator==(const Request&) const = default;
    };
    struct Media;

    static std::unique_ptr<Media> Open(const Request& request);
    void OpenIfChanged();
    void FinishPreparing();
    bool IsFirstFrameLate();
    void Begin();
    void Advance();
    void ReachEnd();
    void PresentFrame();
    double ClockSeconds() const;
    void RestartClockAndSound();
    void UpdateSound();
    void UpdateTargets();
    void DrawBehindScene(RenderTexture& surface);
    void DrawOverScene(RenderTexture& surface);
    void Draw(RenderTexture& surface, const Rect& area, float alpha) const;
    void FollowCamera(Camera* camera);

    std::optional<Request> m_Request;
    std::future<std::unique_ptr<Media>> m_Preparing;
    VideoClip m_Opened;
    std::shared_ptr<VideoTexture> m_Texture;
    Ref<AudioSource> m_Sound;
    Ref<Camera> m_FollowedCamera;

    State m_State = State::Stopped;
    double m_Seconds = 0;
    double m_LastClock = 0;
    std::int64_t m_Frame = -1;
    int m_FramesWaited = 0;
    bool m_HasEnded = false;
    bool m_OwesPrepared = false;
    bool m_OwesSeekCompleted = false;
};

} // namespace plumette
