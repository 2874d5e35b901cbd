#pragma once

#include "engine/audio/AudioSource.h"

namespace plumette {

/// A sound that loops until it is stopped, with an optional clip before and after. It owns its sources.
class LoopingSFX {
public:
    /// Adds a source to `host` for each clip that is given.
    LoopingSFX(SceneObject& host, std::string tag, const AudioClipPtr& begin, const AudioClipPtr& loop,
               const AudioClipPtr& end, float volume);
    LoopingSFX(const LoopingSFX&) = delete;
    LoopingSFX& operator=(const LoopingSFX&) = delete;
    ~LoopingSFX();

    const std::string& Tag() const { return m_Tag; }
    float Volume() const { return m_Volume; }
    AudioSource& LoopAudioSource() const { return *m_LoopAudioSource; }

    void Play();
    /// Ends the loop and plays the end clip.
    void Stop();
    void Kill() { ForEachSource(&AudioSource::Stop); }
    void Pause() { ForEachSource(&AudioSource::Pause); }
    void Resume() { ForEachSource(&AudioSource::UnPause); }
    void Mute() { ForEachSource(&AudioSource::SetVolume, 0.0f); }
    void RestoreVolume() { ForEachSource(&AudioSource::SetVolume, m_Volume); }

    /// Whether any of its sources is playing or paused.
    bool IsBusy() const;

    /// Stops its fade or its wait for removal, and keeps `routine` in its place.
    void SetRoutine(RoutineHandle routine, bool isFadeOut = false);
    bool IsFadingOut() const { return m_IsFadeOut && m_Routine.IsRunning(); }

private:
    std::array<AudioSource*, 3> Sources() const {
        return {m_BeginAudioSource, m_LoopAudioSource, m_EndAudioSource};
    }

    template <class... Args>
    void ForEachSource(void (AudioSource::*action)(Args...), Args... args) const {
        for (AudioSource* source : Sources()) {
            if (source)
                (source->*action)(args...);
        }
    }

    std::string m_Tag;
    float m_Volume;
    Ref<AudioSource> m_BeginAudioSource;
    Ref<AudioSource> m_LoopAudioSource;
    Ref<AudioSource> m_EndAudioSource;
    RoutineHandle m_Routine;
    bool m_IsFadeOut = false;
};

} // namespace plumette
