/*
 * Drives the engine's player with a video resource and ties it to an audio and a video target.
 * Play and Prepare go through Configure, which stores the resource, copies its settings to the
 * player and sets up both outputs. From OnEnable to OnDisable the player's events come back to the
 * handlers here, which bring the audio target into step where needed before they raise the
 * matching event with the resource. A target's Modified event repeats only that target's part of
 * the configuration.
 */
#include "media/video/VeltoVideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/RenderTexture.h"
#include "media/audio/AudioManager.h"
#include "media/video/AudioTargets.h"
#include "media/video/VideoLanguages.h"
#include "media/video/VideoTargets.h"
#include "media/video/VideoViews.h"

namespace plumette {

void VeltoVideoPlayer::Describe(Fields<VeltoVideoPlayer>& fields) {
    using Self = VeltoVideoPlayer;
    fields.Add("m_AudioTarget", &Self::m_AudioTarget).Add("m_VideoTarget", &Self::m_VideoTarget);
    fields.Add("m_Player", &Self::m_Player);
    fields.Add("m_ReleaseVideoTextureOnDestroy", &Self::m_ReleaseVideoTextureOnDestroy);
}

void VeltoVideoPlayer::TriggerVideoView(Resource resource, VideoPlayerCallbacks callbacks) {
    VideoPlayerViewFlow::TriggerAction("PLAY_VIDEO",
                                       {{VideoPlayerView::CALLBACKS, Value::Of(std::move(callbacks))},
                                        {VideoPlayerView::RESOURCE, Value::Of(std::move(resource))}});
}

// The order of the fallback languages decides, not that of the tracks: with fallbacks fre, eng and
// tracks eng, fre, the French track wins. A null resource or no match gives the default.
int VeltoVideoPlayer::GetLocalizedAudioTrackIndex(const videos::VideoResource* resource, int defaultValue) {
    if (!resource)
        return defaultValue;
    for (const std::string& code : videos::LocalizationUtility::GetFallbackLanguageIdentifiers()) {
        if (const int index = resource->GetAudioLanguageIndex(code);
            index != videos::VideoResource::INDEX_NOT_FOUND)
            return index;
    }
    return defaultValue;
}

void VeltoVideoPlayer::Play(Resource resource) {
    if (Configure(std::move(resource)))
        m_Player->Play();
}

void VeltoVideoPlayer::Prepare(Resource resource) {
    if (Configure(std::move(resource)))
        m_Player->Prepare();
}

void VeltoVideoPlayer::Pause() {
    if (m_Player)
        m_Player->Pause();
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackPaused();
}

void VeltoVideoPlayer::Resume() {
    if (m_Player)
        m_Player->Play();
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackResumed();
}

void VeltoVideoPlayer::Stop() {
    if (m_Player)
        m_Player->Stop();
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackStopped();
}

void VeltoVideoPlayer::Skip() {
    // Stopping first lets a listener of PlaybackSkipped play another resource without having it
    // stopped again here.
    Stop();
    Raise(PlaybackSkipped);
}

double VeltoVideoPlayer::GetDuration() const {
    return m_Player && m_Player->Clip ? m_Player->Clip->seconds : 0;
}

float VeltoVideoPlayer::GetNormalizedTime() const {
    // The test keeps a zero duration out of the division, and also proves that m_Player is set,
    // since GetDuration is 0 without it.
    return GetDuration() > 0 ? Clamp01(static_cast<float>(m_Player->Seconds() / GetDuration())) : 0;
}

void VeltoVideoPlayer::SetNormalizedTime(float ratio) {
    if (m_Player)
        m_Player->Seek(GetDuration() * Clamp01(ratio));
}

void VeltoVideoPlayer::OnEnable() {
    using Self = VeltoVideoPlayer;
    if (m_Player) {
        m_Player->ClockResynchronised.Add(this, &Self::OnSeekCompleted);
        m_Player->Failed.Add(this, &Self::OnError);
        // The lambdas are added under this object too, so RemoveAll in OnDisable finds them.
        m_Player->FrameDropped.Add(this, [this] { Raise(FrameDropped); });
        m_Player->FrameReady.Add(this, &Self::OnFrameReady);
        m_Player->EndReached.Add(this, &Self::OnEndReached);
        m_Player->Prepared.Add(this, [this] { Raise(PrepareCompleted); });
        m_Player->SeekCompleted.Add(this, &Self::OnSeekCompleted);
        m_Player->Started.Add(this, &Self::OnStarted);
    }
    if (m_AudioTarget)
        m_AudioTarget->Modified.Add(this, &Self::ConfigureAudioOutput);
    if (m_VideoTarget)
        m_VideoTarget->Modified.Add(this, &Self::ConfigureVideoOutput);
}

void VeltoVideoPlayer::OnDisable() {
    // Every event joined in OnEnable must be listed in this method, or its handler outlives the
    // disabling. RemoveAll takes out what was added under this object.
    const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
    if (VideoPlayer* player = m_Player) {
        leave(player->ClockResynchronised, player->Failed, player->FrameDropped, player->FrameReady,
              player->EndReached, player->Prepared, player->SeekCompleted, player->Started);
    }
    if (m_AudioTarget)
        leave(m_AudioTarget->Modified);
    if (m_VideoTarget)
        leave(m_VideoTarget->Modified);
}

void VeltoVideoPlayer::OnDestroy() {
    if (m_ReleaseVideoTextureOnDestroy && m_Player && m_Player->TargetTexture)
        m_Player->TargetTexture->Release();
}

void VeltoVideoPlayer::OnAppFocus(bool focused) {
    if (!m_Player)
        return;
    // Coming back resumes the video, also one that was paused before the game lost its focus.
    if (!focused && m_Player->IsPlaying())
        Pause();
    else if (focused && m_Player->IsPaused())
        Resume();
}

bool VeltoVideoPlayer::Configure(Resource resource) {
    // The resource is stored even when it is null, in which case Play and Prepare leave the player
    // as it was.
    m_Resource = std::move(resource);
    if (!m_Player || !m_Resource)
        return false;
    m_IsTargetSized = false;
    // The player comes first, because the audio step reads the looping flag set on it.
    ConfigurePlayer();
    ConfigureAudioOutput();
    ConfigureVideoOutput();
    return true;
}

void VeltoVideoPlayer::ConfigurePlayer() {
    VideoPlayer& player = *m_Player;
    player.Source = m_Resource->Source;
    // A clip left from an earlier resource is cleared, so GetDuration cannot read its length for a
    // URL.
    player.Clip = player.Source == VideoSource::Clip ? m_Resource->Clip() : nullptr;
    player.Url = m_Resource->Url;
    player.AspectRatio = m_Resource->AspectRatio;
    player.IsLooping = m_Resource->IsLooping;
    player.Speed = m_Resource->PlaybackSpeed;
    // The first frame sizes the target; the resource has its say after that.
    player.SendsFrameReadyEvents = true;
    player.SkipsLateFrames = m_Resource->SkipOnDrop;
    if (player.Seconds() != m_Resource->StartTime)
        player.Seek(m_Resource->StartTime);
    player.TimeSource = m_Resource->TimeSource;
    player.WaitsForFirstFrame = m_Resource->WaitForFirstFrame;
}

void VeltoVideoPlayer::ConfigureAudioOutput() {
    if (!m_Player || !m_AudioTarget || !m_Resource)
        return;
    const int track = GetLocalizedAudioTrackIndex(m_Resource.get(), 0);
    const auto& tracks = m_Resource->AudioTracks;
    // A track volume of 0.5 and a target volume of 0.8 give 0.4. A track beyond the end of the
    // resource's list counts as 1.
    const float volume = (track < std::ssize(tracks) ? tracks[track].Volume : 1) * m_AudioTarget->Volume();
    m_Player->AudioOutput = m_AudioTarget->OutputMode();
    m_Player->AudioTrack = track;
    m_Player->DirectVolume = volume;

    // AudioManagerTarget passes this cast as well, being derived. For a device target the source
    // is null, which also clears one left on the player.
    const auto* target = dynamic_cast<AudioSourceTarget*>(m_AudioTarget.Get());
    const Ref<AudioSource> source = target ? target->GetAudioSource() : nullptr;
    m_Player->TargetAudioSource = source;
    if (source) {
        source->SetClip(m_Resource->AudioClip);
        source->SetLooping(m_Player->IsLooping);
        source->SetVolume(volume);
        source->SetMuted(AudioManager::Instance().IsMusicMuted());
    }
}

void VeltoVideoPlayer::ConfigureVideoOutput() {
    if (!m_Player || !m_VideoTarget)
        return;
    m_Player->RenderMode = m_VideoTarget->RenderMode();
    m_VideoTarget->Connect(*m_Player);
}

void VeltoVideoPlayer::OnError(const std::string& message) {
    ErrorReceived(Resource(m_Resource), message.empty() ? eErrorType::NONE : eErrorType::UNKNOWN);
}

void VeltoVideoPlayer::OnFrameReady(std::int64_t frame) {
    if (const auto texture = m_Player->GetTexture()) {
        // The events forced on by ConfigurePlayer end here unless the resource wants them. Until a
        // frame has a texture they stay on, so the sizing is not missed.
        m_Player->SendsFrameReadyEvents = m_Resource && m_Resource->SendFrameReadyEvents;
        // The exchange comes last in the condition, so the flag is spent only when there is a
        // target to size, once for each Configure.
        if (m_Resource && m_VideoTarget && !std::exchange(m_IsTargetSized, true))
            m_VideoTarget->Resize(texture->Size(), m_Resource->AspectRatio);
    }
    FrameReady(Resource(m_Resource), frame);
}

void VeltoVideoPlayer::OnEndReached() {
    if (m_Resource)
        m_Resource->SetViewCount(m_Resource->ViewCount() + 1);
    // Each round of a looping video has counted as a view by now, but the audio target is not told
    // of an end, so its source is not stopped.
    if (m_Player->IsLooping) {
        Raise(PlaybackLooped);
        return;
    }
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackEnded();
    Raise(PlaybackCompleted);
}

void VeltoVideoPlayer::OnStarted() {
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackStarted();
    Raise(PlaybackStarted);
}

// ClockResynchronised arrives here too, so it moves the audio target and raises SeekCompleted just
// as a finished seek does.
void VeltoVideoPlayer::OnSeekCompleted() {
    if (m_AudioTarget)
        m_AudioTarget->OnPlaybackPositionModified(GetNormalizedTime());
    Raise(SeekCompleted);
}

void VideoPlayerCallbacks::AddTo(VeltoVideoPlayer& player) const {
    // A callback added to the struct reaches the player only with its own line here.
    player.ErrorReceived.Add(ErrorReceived);
    player.FrameReady.Add(FrameReady);
    player.FrameDropped.Add(FrameDropped);
    player.PlaybackCompleted.Add(PlaybackCompleted);
    player.PlaybackLooped.Add(PlaybackLooped);
    player.PlaybackSkipped.Add(PlaybackSkipped);
    player.PlaybackStarted.Add(PlaybackStarted);
    player.PrepareCompleted.Add(PrepareCompleted);
    player.SeekCompleted.Add(SeekCompleted);
}

} // namespace plumette
