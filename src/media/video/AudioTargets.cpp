/*
 * Carries a video's playback changes over to an audio source. Each handler asks GetAudioSource
 * anew and does nothing without one, so AudioManagerTarget only has to override that getter to
 * steer the manager's source instead.
 */
#include "media/video/AudioTargets.h"

#include "engine/audio/AudioSource.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void AudioTarget::Describe(Fields<AudioTarget>& fields) {
    fields.Add("m_Volume", &AudioTarget::m_Volume);
}

void AudioSourceTarget::Describe(Fields<AudioSourceTarget>& fields) {
    fields.Inherit<AudioTarget>().Add("m_AudioSource", &AudioSourceTarget::m_AudioSource);
}

void AudioSourceTarget::OnPlaybackStarted() {
    // A source that already plays is left alone, so its clip does not start over.
    if (const auto source = GetAudioSource(); source && !source->IsPlaying())
        source->Play();
}

void AudioSourceTarget::OnPlaybackPaused() {
    if (const auto source = GetAudioSource())
        source->Pause();
}

void AudioSourceTarget::OnPlaybackResumed() {
    if (const auto source = GetAudioSource())
        source->UnPause();
}

void AudioSourceTarget::OnPlaybackStopped() {
    if (const auto source = GetAudioSource())
        source->Stop();
}

void AudioSourceTarget::OnPlaybackPositionModified(float ratio) {
    // A ratio of 0.25 in a clip of 40 seconds moves the source to 10 seconds.
    if (const auto source = GetAudioSource(); source && source->Clip())
        source->SetTimeSeconds(source->Clip()->Length() * Clamp01(ratio));
}

Ref<AudioSource> AudioManagerTarget::GetAudioSource() const {
    return AudioManager::Instance().VideoAudioSource();
}

} // namespace plumette
