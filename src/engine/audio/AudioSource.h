#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace plumette {

class AudioFilter;

/// Plays its clip, and any number of one-shots on top, into the mixer. Disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_Clip; }
    /// Stops the clip that it held, but not the one-shots.
    void SetClip(AudioClipPtr clip);

    float Volume() const;
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool IsLooping() const;
    void SetLooping(bool loop);
    bool IsMuted() const;
    void SetMuted(bool mute);

    /// Resumes when paused; else starts over, from the position set while it was stopped.
    void Play();
    void PlayDelayed(float seconds);
    /// Starts on that very sample of the audio clock, or at once when it has passed.
    void PlayScheduled(double dspTime);
    /// Holds for the play in progress.
    void SetScheduledEndTime(double dspTime);
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    void Pause();
    void UnPause();
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();

    /// Also true while it waits for a scheduled start, and while a one-shot sounds.
    bool IsPlaying() const;
    /// True while it holds something that was paused before its end.
    bool IsPaused() const;

    /// The position in the clip; back at 0 once it has ended.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t sample);
    float TimeSeconds() const;
    void SetTimeSeconds(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioFilter;
    /// The part that the mixer's thread sees.
    struct Channel;

    void StartAt(std::int64_t frame);

    std::unique_ptr<Channel> m_Channel;
    AudioClipPtr m_Clip;
    std::int64_t m_FirstSample = 0;
    bool m_PlayOnEnable = false;
};

/// Changes the sound of the source beside it, block by block.
class AudioFilter : public Component {
public:
    /// Runs on the mixer's thread, with interleaved samples.
    virtual void Filter(std::span<float> block, int channels) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioSource> m_Source;
};

} // namespace plumette
