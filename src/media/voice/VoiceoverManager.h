#pragma once

#include "framework/core/Singleton.h"
#include "media/voice/ManagedVoiceover.h"

namespace plumette {

/// Plays narrated lines one at a time. After its delay a request is started, queued, allowed to
/// interrupt, or ignored, by its priority and flags. Lines are timed on the audio clock.
class VoiceoverManager : public SingletonComponent<VoiceoverManager> {
public:
    static inline Event<const ManagedVoiceover&> VoiceoverStarted;
    static inline Event<const ManagedVoiceover&> VoiceoverEnded;
    Event<> OnQueueEmpty;

    /// A request for a line that is still waiting out its delay is dropped without any callback.
    void Play(const VoiceoverResourcePtr& resource, const VoiceoverRequest& request = {});
    bool IsPlaying() const;

    /// The parents' switch. While it is off, lines run through their callbacks at once and in silence.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }

    /// Silences and drops everything, callbacks included, except that a cached line that is playing ends.
    void Stop();
    /// Silences and drops the lines of one resource, without callbacks.
    void Stop(const VoiceoverResourcePtr& resource);
    /// Ends the current line now; the queue moves on.
    void StopCurrent();

    void Pause();
    void Resume();
    bool IsPaused() const { return m_IsPaused; }

    // These drop lines that have not started, without callbacks.
    void Cancel(const VoiceoverResource& resource);
    void CancelDelayed(const VoiceoverResource& resource);
    void CancelQueued(const VoiceoverResource& resource);
    void ClearDelayed() { m_PendingVoiceovers.clear(); }
    void ClearQueued() { m_QueuedVoiceovers.clear(); }

    void ClearCached();
    void ClearSpecificVOFromCache(const VoiceoverResource& resource);
    void UnloadAllVoiceovers(bool unloadUnusedAssets);

    /// Adds to the callbacks of the line with this clip. When there is none, OnEnd is called at once.
    void AddCallback(std::string_view clipName, const VoiceoverRequest& callbacks);
    void RemoveCallback(std::string_view clipName, const VoiceoverRequest& callbacks);
    void ClearCallbacks(const VoiceoverResource& resource);

protected:
    void Initialize() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }
    void OnAppPause(bool paused) override;

private:
    // Callbacks may change any list while a line is being handled, so a line is passed by shared value.
    using Line = std::shared_ptr<ManagedVoiceover>;
    using Lines = std::vector<Line>;

    /// A line whose repeats are being ignored.
    struct Suppression {
        VoiceoverResourcePtr Resource;
        /// The line's length and its disable duration.
        float Seconds;
        float DisableTime = 0;
    };

    enum class Ending { Finished, Stopped, Interrupted };

    void ActivePass(float seconds);
    void PendingPass(float seconds);
    void Schedule(Line line);
    void Start(Line line);
    void Ignore(Line line);
    void HandleStart(Line line);
    void HandleEnd(Line line, Ending ending);
    /// Returns true when the sequence has gone on to its next line.
    bool ContinueSequence(Line line, Ending ending);
    void StepQueue();
    void Suppress(const ManagedVoiceover& line);

    bool IsSuppressed(const VoiceoverResource& resource) const;
    bool IsCached(const ManagedVoiceover& line) const;
    VoiceoverResourcePtr CopyFor(const VoiceoverResource& resource, const std::string& localeOverride);
    Lines AllLines() const;
    Line FindByClipName(std::string_view clipName) const;

    Ref<AudioSource> m_DefaultAudioSource;
    /// The copies of the collections, which keep their place between requests.
    std::vector<VoiceoverResourcePtr> m_CachedVoiceovers;
    std::vector<Suppression> m_DisabledVoiceovers;
    Lines m_ActiveVoiceovers;
    Lines m_PendingVoiceovers;
    Lines m_QueuedVoiceovers;
    Lines m_PassBuffer;
    Line m_CurrentVoiceover;

    bool m_IsEnabled = true;
    bool m_IsPaused = false;
    /// The app made the pause, so the app's return ends it.
    bool m_IsPausedOnAction = false;
    bool m_HasQueued = false;
    double m_PreviousDspTime = 0;
    float m_PostPlaybackDelay = 0;
};

} // namespace plumette
