// AudioManager's looping sounds.

#include "base/Log.h"
#include "framework/pause/StoppableRoutine.h"
#include "media/audio/AudioManager.h"
#include "media/audio/LoopingSFX.h"

namespace plumette {

// A tag that is already registered keeps its clips: the new ones are ignored and the existing
// sound is started again. Without a loop clip nothing is registered.
void AudioManager::PlayLoopingSFX(const std::string& tag, const AudioClipPtr& begin, const AudioClipPtr& loop,
                                  const AudioClipPtr& end, float volume, bool fadeIn) {
    if (!loop)
        return;
    std::unique_ptr<LoopingSFX>& sound = m_LoopingSFXs[tag];
    if (sound)
        Log::Warning("Can't play the looping SFX, \"{}\" already exists in the AudioManager.", tag);
    else
        sound = std::make_unique<LoopingSFX>(Object(), tag, fadeIn ? nullptr : begin, loop,
                                             fadeIn ? nullptr : end, volume);

    if (m_IsSFXMuted)
        sound->Mute();
    // While all loops are paused the sound is only registered, and ResumeAllLoopingSFX reaches it
    // later.
    if (!m_IsPausedLoopingSFX)
        StartLoopingSFX(*sound, volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, const AudioClipPtr& loop, float volume,
                                  bool fadeIn) {
    PlayLoopingSFX(tag, AudioClipPtr(), loop, AudioClipPtr(), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(path), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view beginPath,
                                  std::string_view loopPath, std::string_view endPath, float volume,
                                  bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(beginPath), FindSFX(loopPath), FindSFX(endPath), volume, fadeIn);
}

// The old routine goes first, since a fade-out or removal still at work would take the restarted
// sound out of the map.
void AudioManager::StartLoopingSFX(LoopingSFX& sound, float volume, bool fadeIn) {
    sound.SetRoutine({});
    sound.Kill();
    // The fade starts the loop source directly, past any begin clip. When muted there is nothing
    // to hear rising, so the sound is simply played.
    if (fadeIn && !m_IsSFXMuted) {
        Routine fade = FadeIn({&sound.LoopAudioSource(), 0, volume, &m_IsSFXMuted}, false);
        sound.SetRoutine(StartStoppableRoutine(*this, std::move(fade)));
        return;
    }
    // A fade that was cut short may have left it low.
    if (!m_IsSFXMuted)
        sound.RestoreVolume();
    sound.Play();
}

// With a fade the sound plays on until it is silent; without one it is stopped and removed once it
// is no longer busy. A second call during a fade-out changes nothing, even if it asks for no fade.
void AudioManager::StopLoopingSFX(const std::string& tag, bool fadeOut) {
    LoopingSFX* sound = FindLoopingSFX(tag);
    if (!sound || sound->IsFadingOut())
        return;
    fadeOut = fadeOut && !m_IsSFXMuted;
    if (!fadeOut)
        sound->Stop();
    sound->SetRoutine({});
    // After this line the sound may be destroyed, so the map is asked by tag before the pointer is
    // used again.
    const auto routine =
        StartStoppableRoutine(*this, fadeOut ? FadeOutLoopingSFX(*sound) : RemoveWhenSilent(*sound));
    // The routine's first step may have removed the sound already.
    if (IsLoopingSFXPlaying(tag))
        sound->SetRoutine(routine, fadeOut);
}

// A sound stops its routine when it goes, so these two never outlive it.
Routine AudioManager::FadeOutLoopingSFX(LoopingSFX& sound) {
    const AudioFadeParams fade{&sound.LoopAudioSource(), sound.Volume(), 0, &m_IsSFXMuted};
    co_await Ramp(fade);
    // This must stay the last step: it destroys the sound, which also stops this routine.
    RemoveLoopingSFX(sound.Tag());
}

Routine AudioManager::RemoveWhenSilent(LoopingSFX& sound) {
    while (sound.IsBusy())
        co_await NextFrame{};
    RemoveLoopingSFX(sound.Tag());
}

void AudioManager::PauseLoopingSFX(const std::string& tag) {
    if (LoopingSFX* sound = FindLoopingSFX(tag))
        sound->Pause();
}

void AudioManager::ResumeLoopingSFX(const std::string& tag) {
    if (LoopingSFX* sound = FindLoopingSFX(tag))
        sound->Resume();
}

void AudioManager::PauseAllLoopingSFX() {
    if (std::exchange(m_IsPausedLoopingSFX, true))
        return;
    for (const auto& [tag, sound] : m_LoopingSFXs)
        sound->Pause();
}

// Does nothing unless PauseAllLoopingSFX came before. After that it also resumes sounds that were
// paused one by one.
void AudioManager::ResumeAllLoopingSFX() {
    if (!std::exchange(m_IsPausedLoopingSFX, false))
        return;
    for (const auto& [tag, sound] : m_LoopingSFXs) {
        if (!m_IsSFXMuted)
            sound->RestoreVolume();
        sound->Resume();
    }
}

// The tag is last read by the search, before the sound is destroyed, so it may be a string that
// the sound itself owns.
void AudioManager::RemoveLoopingSFX(const std::string& tag) {
    if (const auto found = m_LoopingSFXs.find(tag); found != m_LoopingSFXs.end())
        m_LoopingSFXs.erase(found);
}

void AudioManager::RemoveAllLoopingSFX() {
    m_LoopingSFXs.clear();
}

LoopingSFX* AudioManager::FindLoopingSFX(const std::string& tag) const {
    const auto found = m_LoopingSFXs.find(tag);
    return found == m_LoopingSFXs.end() ? nullptr : found->second.get();
}

} // namespace plumette
