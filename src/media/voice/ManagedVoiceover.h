#pragma once

#include "media/voice/VoiceoverRequest.h"
#include "media/voice/VoiceoverResource.h"

namespace plumette {

/// One request for a line, on its way through the scheduler.
class ManagedVoiceover {
public:
    /// `resource` is the scheduler's own copy.
    ManagedVoiceover(VoiceoverResourcePtr resource, Ref<AudioSource> source);

    /// Null once destroyed.
    const VoiceoverResourcePtr& Resource() const { return m_Resource; }
    bool IsFor(const VoiceoverResource& resource) const { return m_Resource && *m_Resource == resource; }
    bool IsPlaying() const;

    void AddCallbacks(const VoiceoverRequest& request);
    void RemoveCallbacks(const VoiceoverRequest& request);
    void ClearCallbacks();
    /// Drops the resource and the callbacks.
    void Destroy();

    void Play();
    void Stop();
    void Pause();
    void Resume();

    // Each tells the caller, unless the line has been destroyed.
    void OnStarted();
    void OnEnded();
    void OnInterrupted() { Fire(m_OnInterrupt); }
    void OnIgnored() { Fire(m_OnIgnore); }

    // In seconds of the audio clock.
    float DelayTime = 0;
    float PlaybackTime = 0;
    /// Of the clip that it was last started with.
    float PlaybackDuration = 0;
    /// Whether it has had its turn, as opposed to waiting or being ignored.
    bool HasPlayed = false;

private:
    using Handlers = Event<VoiceoverResource*>;

    void Fire(const Handlers& handlers) const;
    void SchedulePlaybackEnd();

    VoiceoverResourcePtr m_Resource;
    Ref<AudioSource> m_AudioSource;
    Handlers m_OnStart, m_OnEnd, m_OnPause, m_OnResume, m_OnInterrupt, m_OnIgnore;
};

} // namespace plumette
