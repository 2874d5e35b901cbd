/*
 * Plays a video on a scene object, with its sound on a child object. Play, Pause and Seek mostly
 * set state, and OnFrame does the work in order: it takes over the file that Open read on another
 * thread, raises owed events, starts or advances the position, and shows the frame due there. The
 * position in m_Seconds follows a clock, and the sound is set back to it when the two drift apart.
 * Stop drops the opened file, so a later Play opens it again.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/video/FrameStream.h"
#include "engine/video/MediaReader.h"
#include "engine/video/VideoTexture.h"

#include <cmath>

namespace plumette {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr double kLargestDriftSeconds = 0.12;
constexpr int kMostFramesToWait = 10;
/// Keeps rounding from putting a frame's own time just before it.
constexpr double kSlackSeconds = 1e-4;

} // namespace

// A 1920x1080 picture in a 900x900 area becomes 900x506.25 with FitInside and 1600x900 with
// FitOutside, which Draw then crops.
Vec2 FitVideo(Vec2 picture, Vec2 area, VideoAspectRatio mode) {
    const auto aspect = [](Vec2 size) { return size.x == 0 || size.y == 0 ? 0.0f : size.x / size.y; };
    Vec2 fitted;
    switch (mode) {
    case VideoAspectRatio::FitVertically: fitted = {picture.x * area.y / picture.y, area.y}; break;
    case VideoAspectRatio::FitHorizontally: fitted = {area.x, picture.y * area.x / picture.x}; break;
    case VideoAspectRatio::FitInside:
        fitted =
            picture * (picture.x / picture.y > area.x / area.y ? area.x / picture.x : area.y / picture.y);
        break;
    case VideoAspectRatio::FitOutside: {
        const float source = aspect(picture), target = aspect(area);
        fitted =
            target < source ? Vec2(area.y * source, area.y) : Vec2(area.y * target, area.y * target / source);
        break;
    }
    case VideoAspectRatio::Stretch: return area;
    default: return picture;
    }
    // A rule that divides by a side of no length would give an endless size: such a picture is not shown.
    return std::isfinite(fitted.x) && std::isfinite(fitted.y) ? fitted : Vec2();
}

// What Open hands from its thread to FinishPreparing, through the future alone.
struct VideoPlayer::Media {
    VideoClip clip;
    AudioClipPtr sound;
    /// Empty when all went well.
    std::string problem;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::shared_ptr<Texture> VideoPlayer::GetTexture() const {
    return m_Texture;
}

void VideoPlayer::Prepare() {
    OpenIfChanged();
    // Set even when the file is open already, so that Prepared is raised again on the next
    // OnFrame.
    m_OwesPrepared = true;
}

// Only asks for the start: Begin follows from OnFrame once the file is open. Resuming after Pause
// takes the same way, so Started is raised then too.
void VideoPlayer::Play() {
    OpenIfChanged();
    if (!IsPlaying())
        m_State = State::Starting;
}

void VideoPlayer::Pause() {
    if (m_State == State::Stopped)
        return;
    // The position stays in m_Seconds, and Begin sets the clock anew, so the time spent paused is
    // not counted.
    m_State = State::Paused;
    if (m_Sound)
        m_Sound->Stop();
}

void VideoPlayer::Stop() {
    m_State = State::Stopped;
    // Forgets what was asked for, so that OpenIfChanged opens even the same file again.
    m_Request.reset();
    // Letting go of a future from std::async waits for its thread, so a Stop during opening lasts
    // until Open returns.
    m_Preparing = {};
    m_Texture.reset();
    m_Seconds = 0;
    m_Frame = -1;
    m_FramesWaited = 0;
    m_HasEnded = m_OwesPrepared = m_OwesSeekCompleted = false;
    FollowCamera(nullptr);
    if (m_Sound)
        m_Sound->SetClip(nullptr);
}

void VideoPlayer::Seek(double seconds) {
    // Before the file is open its length is unknown, so only the lower bound can be applied.
    m_Seconds = std::max(seconds, 0.0);
    if (!IsPrepared())
        return;
    m_Seconds = std::min(m_Seconds, Length());
    m_OwesSeekCompleted = true;
    m_HasEnded = false;
    // Marks that no frame was shown since the jump, so PresentFrame does not report the frames in
    // between as dropped.
    m_Frame = -1;
    if (IsPlaying())
        RestartClockAndSound();
}

void VideoPlayer::OpenIfChanged() {
    Request request{.soundFile = SoundFile, .track = AudioTrack};
    if (Source == VideoSource::Url)
        request.file = Url.starts_with(kFileScheme) ? Url.substr(kFileScheme.size()) : Url;
    else if (Clip)
        request.file = Clip->file;
    if (request == m_Request)
        return;

    // A position that was set for the new video stays; that of the old one does not.
    const double start = IsPrepared() && !m_OwesSeekCompleted ? 0 : m_Seconds;
    // Clears the position too, which is why it is worked out before and put back after.
    Stop();
    m_Seconds = start;
    m_Request = request;
    m_OwesPrepared = true;
    // The thread gets its own copy of the request and never touches the player.
    m_Preparing = std::async(std::launch::async, &VideoPlayer::Open, request);
}

// Runs on a thread of its own. Trouble with the pictures comes back as a problem text, while
// trouble with the sound costs only the sound.
std::unique_ptr<VideoPlayer::Media> VideoPlayer::Open(const Request& request) {
    auto media = std::make_unique<Media>();
    // One load of FFmpeg serves the readers below.
    std::optional<FfmpegLease> lease;
    try {
        // Inside the try, so that a failure to load FFmpeg is reported like a bad file.
        lease.emplace();
        MediaReader reader(request.file);
        media->clip = reader.DescribeVideo();
        // The header alone does not show that the pictures can be decoded, so one is tried.
        if (!reader.NextPicture())
            throw std::runtime_error("its pictures are damaged");
    } catch (const std::exception& error) {
        media->problem = request.file.string() + ": " + error.what();
        return media;
    }
    try {
        // A second reader, because the first has already moved on and has a picture decoder open.
        std::vector<float> samples = request.soundFile.empty()
                                         ? MediaReader(request.file).ReadSound(request.track)
                                         : MediaReader(request.soundFile).ReadSound(0);
        if (!samples.empty())
            media->sound = AudioClip::FromSamples(media->clip.name, std::move(samples), Mixer::kChannels,
                                                  Mixer::kSampleRate);
    } catch (const std::exception& error) {
        Log::Warning("{} plays without sound: {}", request.file.string(), error.what());
    }
    return media;
}

// A listener may stop or restart the player, so each step looks at the state afresh.
void VideoPlayer::OnFrame() {
    if (m_Preparing.valid() || IsPlaying() || m_State == State::Starting)
        World::WakeIn(0);
    if (m_Preparing.valid())
        FinishPreparing();
    // The flag is cleared before the event, so a listener that calls Prepare again has its request
    // kept for the next frame.
    if (IsPrepared() && std::exchange(m_OwesPrepared, false))
        Prepared();
    if (IsPrepared() && std::exchange(m_OwesSeekCompleted, false))
        SeekCompleted();
    if (IsPlaying())
        Advance();
    else if (IsPrepared() && m_State == State::Starting && !IsFirstFrameLate())
        Begin();
    if (IsPrepared() && (IsPlaying() || IsPaused()))
        PresentFrame();
    // Holds after the end as well, so the last picture stays on its target until Stop or Seek.
    if (IsPrepared() && m_Frame >= 0)
        UpdateTargets();
}

void VideoPlayer::FinishPreparing() {
    if (IsWatchedLive() && m_Preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Leaves the future empty, so this runs once for each opening. When nobody watches, it waits
    // here for Open to finish.
    const std::unique_ptr<Media> media = m_Preparing.get();
    if (!media->problem.empty()) {
        // Comes before the event, so that a listener finds a stopped player and may start another
        // video. The text lives in the local media and outlasts it.
        Stop();
        Failed(media->problem);
        return;
    }
    m_Opened = media->clip;
    m_Texture = std::make_shared<VideoTexture>(m_Opened);
    // Made once and kept for later videos; only its clip changes.
    if (!m_Sound) {
        const auto speaker = SceneObject::Create("VideoSound");
        speaker->SetParent(&Object());
        m_Sound = speaker->AddComponent<AudioSource>();
    }
    m_Sound->SetClip(media->sound);
}

// Lets at most ten frames pass while the first picture is missing, then starts without it. Stop
// sets the count back. Asking the texture for the time is also what requests the picture.
bool VideoPlayer::IsFirstFrameLate() {
    if (!WaitsForFirstFrame || !IsWatchedLive() || m_FramesWaited++ >= kMostFramesToWait)
        return false;
    m_Texture->ShowTime(m_Seconds);
    return !m_Texture->HasPicture();
}

void VideoPlayer::Begin() {
    // Only a video that has played to its end starts over: one that was moved there ends.
    if (std::exchange(m_HasEnded, false))
        m_Seconds = 0;
    m_State = State::Playing;
    // Without a fresh clock reading, the first Advance would count the time spent opening or
    // paused.
    RestartClockAndSound();
    Started();
}

void VideoPlayer::Advance() {
    const double now = ClockSeconds();
    double step = (now - std::exchange(m_LastClock, now)) * std::max(Speed, 0.0f);
    // Slows down after a hitch instead of jumping: at speed 1, a gap of 0.5 s moves the position
    // by 0.12 s; at speed 2 the limit is 0.24 s.
    if (!SkipsLateFrames)
        step = std::min(step, std::max<double>(Speed, 1) * kLargestDriftSeconds);
    m_Seconds += step;
    UpdateSound();

    if (m_Seconds + kSlackSeconds >= Length()) {
        ReachEnd();
    } else if (m_Sound->IsPlaying() && std::abs(m_Sound->TimeSeconds() - m_Seconds) > kLargestDriftSeconds) {
        // The position wins: at 10.00 s with the sound at 10.15 s, the sound goes back. A sound
        // that has stopped is left alone.
        RestartClockAndSound();
        ClockResynchronised(m_Seconds);
    }
}

void VideoPlayer::ReachEnd() {
    if (IsLooping) {
        // Carries the overshoot into the next round: 10.03 s of 10 gives 0.03 s. The end also
        // counts as reached slightly early, and there max lifts 9.99995 to 10, which gives 0.
        m_Seconds = std::fmod(std::max(m_Seconds, Length()), Length());
        RestartClockAndSound();
    } else {
        m_Seconds = Length();
        m_State = State::Stopped;
        // Tells Begin to start over at zero on the next Play.
        m_HasEnded = true;
        m_Sound->Stop();
    }
    EndReached();
}

void VideoPlayer::PresentFrame() {
    // Stays just short of the end, so the last frame is never passed: 10 s at 25 frames a second
    // gives 9.9999 * 25, which is frame 249 of 0 to 249.
    const double shownSeconds =
        std::clamp(m_Seconds + kSlackSeconds, 0.0, std::max(Length() - kSlackSeconds, 0.0));
    const auto frame = static_cast<std::int64_t>(shownSeconds * m_Opened.frameRate);
    const std::int64_t previous = std::exchange(m_Frame, frame);
    m_Texture->ShowTime(double(frame) / m_Opened.frameRate);
    // Only a jump forward counts, so a loop back to the start drops nothing.
    if (previous >= 0 && frame > previous + 1)
        FrameDropped();
    // Looks at the state again because a FrameDropped listener may have stopped the player.
    if (frame != previous && SendsFrameReadyEvents && IsPrepared())
        FrameReady(frame);
    // A loop that draws slow motion less often still shows every frame of a movie.
    if (IsPlaying() && m_Opened.frameRate > 0)
        World::WakeIn(std::max(double(frame + 1) / m_Opened.frameRate - shownSeconds, 1e-3));
}

// Only differences between two readings are used, so the clock may start anywhere.
double VideoPlayer::ClockSeconds() const {
    return TimeSource == VideoTimeSource::AudioClock ? Mixer::Instance().DspTime() : Time::UnscaledNow();
}

// Needs m_Sound, so it is called only once a file has been opened.
void VideoPlayer::RestartClockAndSound() {
    // Under the lock, so that the audio clock cannot move between the two.
    const auto lock = Mixer::Instance().Lock();
    m_LastClock = ClockSeconds();
    UpdateSound();
    m_Sound->Stop();
    m_Sound->SetTimeSeconds(static_cast<float>(m_Seconds));
    m_Sound->Play();
}

void VideoPlayer::UpdateSound() {
    float volume = 0;
    if (AudioOutput == VideoAudioOutput::Direct)
        volume = DirectVolume;
    else if (AudioOutput == VideoAudioOutput::AudioSource && TargetAudioSource &&
             !TargetAudioSource->IsMuted())
        volume = TargetAudioSource->Volume();
    // Any other output leaves the volume at 0, and the sound runs on silently. A target source
    // lends its volume and does not play the sound itself.
    m_Sound->SetVolume(volume);
    // Sound and position run at the same speed, or the drift check in Advance would keep
    // restarting the sound.
    m_Sound->SetPitch(Speed);
}

void VideoPlayer::UpdateTargets() {
    const bool isOnCamera =
        RenderMode == VideoRenderMode::CameraFarPlane || RenderMode == VideoRenderMode::CameraNearPlane;
    // Done on each update, so a change of mode or camera takes hold without a restart.
    FollowCamera(isOnCamera ? TargetCamera.Get() : nullptr);
    if (RenderMode == VideoRenderMode::MaterialOverride && TargetRenderer) {
        // Each opened file has a new texture, so the material is given the current one every time.
        TargetRenderer->GetMaterial()->SetTexture(TargetProperty, m_Texture);
    } else if (RenderMode == VideoRenderMode::RenderTexture && TargetTexture) {
        Graphics::Clear(*TargetTexture, Color::Clear());
        Draw(*TargetTexture, Rect::FromMinMax({}, Vec2(TargetTexture->Size())), 1);
    }
}

void VideoPlayer::FollowCamera(Camera* camera) {
    // Keeps the handlers from being added twice to the same camera.
    if (m_FollowedCamera.Get() == camera)
        return;
    if (m_FollowedCamera) {
        m_FollowedCamera->Cleared.RemoveAll(this);
        m_FollowedCamera->Rendered.RemoveAll(this);
    }
    m_FollowedCamera = camera;
    if (camera) {
        // Both are added in either camera mode; each checks RenderMode when it is called, so only
        // one draws.
        camera->Cleared.Add(this, &VideoPlayer::DrawBehindScene);
        camera->Rendered.Add(this, &VideoPlayer::DrawOverScene);
    }
}

void VideoPlayer::DrawBehindScene(RenderTexture& surface) {
    if (RenderMode == VideoRenderMode::CameraFarPlane)
        Draw(surface, m_FollowedCamera->PixelRect(), TargetCameraAlpha);
}

void VideoPlayer::DrawOverScene(RenderTexture& surface) {
    if (RenderMode == VideoRenderMode::CameraNearPlane)
        Draw(surface, m_FollowedCamera->PixelRect(), TargetCameraAlpha);
}

void VideoPlayer::Draw(RenderTexture& surface, const Rect& area, float alpha) const {
    const Vec2 size = FitVideo(m_Opened.size, area.Size(), AspectRatio);
    // What sticks out of the area is cut evenly on both sides: 1600x900 over 900x900 draws a
    // 900x900 quad with 900 / 1600 = 0.5625 of the texture's width, from 0.21875 to 0.78125.
    const Vec2 shown = glm::min(size, area.Size());
    const auto around = [](Vec2 middle, Vec2 extent) {
        return Rect::FromMinMax(middle - extent / 2.0f, middle + extent / 2.0f);
    };
    Material material;
    material.SetMainTexture(m_Texture);
    Graphics::DrawQuad(surface, material,
                       MakeQuad(around(area.Center(), shown), around(Vec2(0.5f), shown / size),
                                Color::White().WithAlpha(alpha)));
}

} // namespace plumette
