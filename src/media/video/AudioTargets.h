#pragma once

#include "engine/video/VideoPlayer.h"

namespace plumette {

/// Where a video's sound goes. The player tells it of each change of playback.
class AudioTarget : public Component {
public:
    static void Describe(Fields<AudioTarget>& fields);

    float Volume() const { return m_Volume; }
    virtual VideoAudioOutput OutputMode() const = 0;

    virtual void OnPlaybackStarted() {}
    virtual void OnPlaybackPaused() {}
    virtual void OnPlaybackResumed() {}
    virtual void OnPlaybackStopped() {}
    virtual void OnPlaybackEnded() {}
    virtual void OnPlaybackPositionModified(float /*ratio*/) {}

    Event<> Modified;

private:
    float m_Volume = 1;
};

/// Lets the engine's player make the sound itself.
class AudioDeviceTarget : public AudioTarget {
public:
    VideoAudioOutput OutputMode() const override { return VideoAudioOutput::Direct; }
};

/// A sound source, which sets the video's volume and keeps its own clip in step with it.
class AudioSourceTarget : public AudioTarget {
public:
    static void Describe(Fields<AudioSourceTarget>& fields);

    virtual Ref<AudioSource> GetAudioSource() const { return m_AudioSource; }
    VideoAudioOutput OutputMode() const override { return VideoAudioOutput::AudioSource; }

    void OnPlaybackStarted() override;
    void OnPlaybackPaused() override;
    void OnPlaybackResumed() override;
    void OnPlaybackStopped() override;
    void OnPlaybackEnded() override { OnPlaybackStopped(); }
    void OnPlaybackPositionModified(float ratio) override;

private:
    Ref<AudioSource> m_AudioSource;
};

/// The audio manager's source for videos.
class AudioManagerTarget : public AudioSourceTarget {
public:
    Ref<AudioSource> GetAudioSource() const override;
};

} // namespace plumette
