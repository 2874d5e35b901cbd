#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "framework/core/DistinctEvent.h"

#include <map>
#include <optional>

namespace plumette {

class AddressableAudioClip;
class AudioSource;
class LoopingSFX;

/// The game's one audio service: music, effects, looping sounds and a voice channel.
///
/// A path is tried under its folder ("Audio/SFX/", "Audio/Music/" or "Audio/VO/") and then as it stands.
/// A sound that is not found plays nothing and logs nothing. A volume left out is the channel's own.
class AudioManager : public Component {
public:
    static constexpr std::string_view kDefaultSFXPath = "Audio/SFX/";
    static constexpr std::string_view kDefaultVOPath = "Audio/VO/";
    static constexpr std::string_view kDefaultMusicPath = "Audio/Music/";

    static void Describe(Fields<AudioManager>& fields);

    /// Creates the service on first use. Throws once the app has quit: code that may run at shutdown
    /// asks IsInstanceNull first.
    static AudioManager& Instance();
    static bool IsInstanceNull() { return !m_Instance; }

    AudioManager();
    ~AudioManager() override;

    /// Takes the mute flags from the parents' preferences, without touching volumes or raising events.
    void Initialize();

    // Volumes. The sources take them at their next play, at a change of mute, or in ResetVolume.
    float MusicVolume() const { return m_MusicVolume; }
    void SetMusicVolumeSetting(float volume);
    float SFXVolume() const { return m_SFXVolume; }
    void SetSFXVolume(float volume);
    float VOSFXVolume() const { return m_VOSFXVolume; }
    void SetVOSFXVolume(float volume);
    void ResetVolume();
    float FadeTime() const { return m_FadeTime; }
    void SetFadeTime(float seconds);
    void ResetFadeTime() { m_FadeTime = kDefaultFadeTime; }

    // Muting. The events pass the new state; subscribe with AddOnce.
    bool IsMusicMuted() const { return m_IsMusicMuted; }
    bool IsSFXMuted() const { return m_IsSFXMuted; }
    void MuteMusic(bool mute = true);
    void MuteSFX(bool mute = true);
    /// With the new mute state. A handler subscribed twice is called once.
    DistinctEvent<bool> OnMusicStatusChanged;
    DistinctEvent<bool> OnSFXStatusChanged;

    // Effects, on a pool of sources. A delayed effect replaces one that is still waiting.
    void PlaySFX(std::string_view path, bool localized = false, float delay = 0, float volume = 1);
    void PlaySFX(const AudioClipPtr& clip, float delay = 0, std::optional<float> volume = {});
    void PlaySFXatVolume(const AudioClipPtr& clip, float volume) { PlaySFX(clip, 0, volume); }
    void PlayRandomSFX(const std::vector<AudioClipPtr>& clips);
    void PlayRandomSFX(const std::vector<std::string>& paths, bool localized = false, float delay = 0);
    bool IsSFXPlaying(const AudioClipPtr& clip) const;
    void StopSFX(const AudioClipPtr& clip);
    void StopSFX();
    /// Effects asked for while paused are dropped.
    void PauseSFX();
    void ResumeSFX();
    /// The same as ResumeSFX.
    void PlaySFX() { ResumeSFX(); }
    void PauseAllSFX(bool paused);

    // Interface effects, which the game's pause does not hold.
    void PlayUISFX(std::string_view path) { PlayUISFX(FindSFX(path)); }
    void PlayUISFX(const AudioClipPtr& clip, bool playOneShot = true);
    void PauseUISFX();
    void ResumeUISFX();
    bool IsUISFXPlaying() const;
    void StopUISFX();

    // Looping sounds, by tag. With a fade-in the begin and end clips are left out.
    void PlayLoopingSFX(const std::string& tag, const AudioClipPtr& begin, const AudioClipPtr& loop,
                        const AudioClipPtr& end, float volume, bool fadeIn);
    void PlayLoopingSFX(const std::string& tag, const AudioClipPtr& loop, float volume, bool fadeIn = true);
    void PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn = true);
    void PlayLoopingSFX(const std::string& tag, std::string_view beginPath, std::string_view loopPath,
                        std::string_view endPath, float volume = 1, bool fadeIn = false);
    void StopLoopingSFX(const std::string& tag, bool fadeOut);
    /// True while the tag is registered, whether or not it sounds.
    bool IsLoopingSFXPlaying(const std::string& tag) const { return m_LoopingSFXs.contains(tag); }
    void PauseLoopingSFX(const std::string& tag);
    void ResumeLoopingSFX(const std::string& tag);
    void PauseAllLoopingSFX();
    void ResumeAllLoopingSFX();
    void PlayAllLoopingSFX() { ResumeAllLoopingSFX(); }
    void RemoveLoopingSFX(const std::string& tag);
    void RemoveAllLoopingSFX();
    void StopAllLoopingSFX() { RemoveAllLoopingSFX(); }

    // The game's tracks.
    void PlayMenuMusic(bool crossFade = true);
    void PlayInGameMusic();
    void PlayStepPayoffMusic();
    void PlayAllStepsPayoffMusic();
    void PlayBoxOpenPayoffMusic();

    // Music. Asking for the track that is playing changes nothing.
    void PlayMusic(const AudioClipPtr& clip, bool crossFade = true, std::optional<float> volume = {},
                   bool playOneShot = false, int timeSamples = 0);
    void PlayMusic(std::string_view path, bool crossFade = true, std::optional<float> volume = {});
    void PlayMusic(const AudioClipPtr& clip, float volume) { PlayMusic(clip, true, volume); }
    void PlayMusic(std::string_view path, float volume) { PlayMusic(path, true, volume); }
    void PlayMusicAtTime(std::string_view path, float seconds);
    /// The new track takes over the position of the current one.
    void PlayMusicInSync(const AudioClipPtr& clip, bool crossFade);
    /// Resumes after PauseMusic.
    void PlayMusic();
    void PauseMusic();
    bool MusicPaused() const { return m_IsMusicPaused; }
    void SetMusicPaused(bool paused) { m_IsMusicPaused = paused; }
    void StopMusic(bool fadeOut = true);
    void SetMusicAsLooping(bool loop);
    /// Of the track that is playing only.
    void SetMusicVolume(float volume);
    void FadeMusicVolume(float initialVolume, float fadeVolume);
    AudioSource& PlayingMusicAudioSource() const;
    AudioClipPtr PlayingMusicClip() const;
    std::string PlayingMusicClipName() const;
    bool IsPlayingMusic() const;

    // Interface music, which loops beside the other music.
    void PlayUIMusic(const AudioClipPtr& clip, bool fadeIn = true);
    void PlayUIMusic(std::string_view path, bool fadeIn = true) { PlayUIMusic(FindMusic(path), fadeIn); }
    void PlayUIMusic();
    void PauseUIMusic();
    void StopUIMusic(bool fadeOut = true);
    void SetUIMusicVolume(float volume);

    // Background music. A volume given as text that is not a number throws std::invalid_argument.
    void PlayBackgroundMusic(std::string_view name, float volume, float adjustmentPercentage);
    void PlayBackgroundMusic(std::string_view name, std::string_view adjustmentPercentage = "0");
    void ResetBackgroundMusic(std::string_view name);
    void PlayTwoBackgroundMusic(std::string once, std::string loop);
    void PlayTwoBackgroundMusic(std::string once, std::string loop, std::string_view onceVolume,
                                std::string_view loopVolume);
    void PlayTwoBackgroundMusicPercentAdjust(std::string once, std::string loop,
                                             std::string_view oncePercentage,
                                             std::string_view loopPercentage);
    void PlayBackgroundMusicOnce(std::string_view name);

    // Lowering the music for a while.
    void PlaySFXWithMusicDucking(const AudioClipPtr& clip, float duckedVolume,
                                 float volumeChangePerSecond = 2);
    void DuckMusic(float duckedVolume, float duckingSeconds, float volumeChangePerSecond);
    void CancelMusicDuckingRoutine();

    // The voice channel: one line at a time. Plumette's narration does not use it; see VOController.
    void PlayVOSFX(std::string_view path);
    void PlayVOSFX(const AudioClipPtr& clip, float volumeAdjustment = 1);
    void PlayVOSFX(std::shared_ptr<AddressableAudioClip> line);
    void StopVOSFX();
    void PauseVOSFX();
    void ResumeVOSFX();
    bool IsVOSFXPlaying() const;
    bool IsVOSFXPaused() const { return m_IsPausedVOSFX; }
    bool IsVOEnabled() const { return m_IsVOEnabled; }
    void EnableVO(bool enable = true);
    bool UseAddressableVO = false;
    bool UseLocalizedVO = false;
    /// Called whenever the voice channel is stopped.
    Callback<> VOSFXComplete;

    // Sources lent to the voice-over scheduler and the video player. Muting the effects leaves them alone.
    Ref<AudioSource> NarratorAudioSource() const { return m_NarratorAudioSource; }
    Ref<AudioSource> VideoAudioSource() const { return m_VideoAudioSource; }
    void PlayVideoSource(const AudioClipPtr& clip, bool looping = false);
    void StopVideoSource();
    void PauseVideoSource();
    void ResumeVideoSource();

    void StopAllAudio();
    void PauseAll();
    void ResumeAll();
    /// Whether losing the focus pauses everything.
    bool ShouldHandleFocusChange = true;

    static AudioClipPtr FindSFX(std::string_view path) { return LoadSFXClip(path); }
    static AudioClipPtr LoadSFXClip(std::string_view path, bool isLocalized = false);
    static AudioClipPtr FindMusic(std::string_view path);
    static AudioClipPtr FindVO(std::string_view path, bool isLocalized = false);
    static std::shared_ptr<AddressableAudioClip> FindAddressableVO(std::string_view path, bool isLocalized);
    /// The first key that loads, of PATH_FORMAT with "{0}" replaced by each locale of the fallback chain.
    static std::shared_ptr<AddressableAudioClip> LoadLocalizedAddressableVO(std::string_view pathFormat);

    /// The ids of the current locale's fallback chain, in order.
    static std::vector<std::string> GetFallbackLocaleIdentifiers();
    /// The first clip found at PATH_FORMAT with "{0}" replaced by each id of the fallback chain.
    static AudioClipPtr LoadLocalizedResource(std::string_view pathFormat);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

private:
    static constexpr float kDefaultFadeTime = 1;

    struct AudioFadeParams {
        Ref<AudioSource> Source;
        float InitialVolume = 0;
        float EndVolume = 0;
        /// The flag that holds the fade silent.
        const bool* IsMuted = nullptr;
    };

    /// Holds one fade at a time.
    struct FadeSlot {
        RoutineHandle Fade;
        Ref<AudioSource> Source;
    };

    struct DuckMusicParams {
        float InitialVolume = 0;
        float TransitionTime = 0;
        float DuckedTime = 0;
        float DuckedVolume = 0;
    };

    Ref<AudioSource> AddSource(SceneObject& object, float volume);
    void PlayOnPool(const AudioClipPtr& clip, float volume);
    Routine PlayAfter(AudioClipPtr clip, float delay, float volume);
    Routine WatchVoiceLine();

    Routine Ramp(AudioFadeParams fade);
    Routine FadeIn(AudioFadeParams fade, bool playOneShot);
    Routine FadeOut(AudioFadeParams fade);
    void StartFade(FadeSlot& slot, AudioSource& source, Routine fade);

    void PlayTrack(std::string_view name, bool loop, bool crossFade = true);
    void SwitchMusic(const AudioClipPtr& clip, float volume, bool playOneShot, int timeSamples);
    void CrossFadeMusic(const AudioClipPtr& clip, float previousVolume, float volume, bool playOneShot,
                        int timeSamples);
    std::array<AudioSource*, 2> MusicSources() const;
    void StartTwoTracks(std::string once, std::string loop, float onceVolume, float loopVolume);
    Routine PlayTwoTracks(std::string once, std::string loop, float onceVolume, float loopVolume);
    Routine Duck(DuckMusicParams ducking);

    LoopingSFX* FindLoopingSFX(const std::string& tag) const;
    void StartLoopingSFX(LoopingSFX& sound, float volume, bool fadeIn);
    Routine FadeOutLoopingSFX(LoopingSFX& sound);
    Routine RemoveWhenSilent(LoopingSFX& sound);

    inline static Ref<AudioManager> m_Instance;

    Ref<AudioSource> m_MusicAudioSource1;
    Ref<AudioSource> m_MusicAudioSource2;
    Ref<AudioSource> m_UIMusicAudioSource;
    Ref<AudioSource> m_VOSFXAudioSource;
    Ref<AudioSource> m_UISFXAudioSource;
    Ref<AudioSource> m_NarratorAudioSource;
    Ref<AudioSource> m_VideoAudioSource;
    std::vector<Ref<AudioSource>> m_SFXAudioSourceList;
    int m_MaxSFXAudioSource = 10;
    int m_CurrentSFXAudioSource = -1;
    std::map<std::string, std::unique_ptr<LoopingSFX>> m_LoopingSFXs;

    float m_MusicVolume = 1;
    float m_UIMusicVolume = 1;
    float m_VideoAudioVolume = 1;
    float m_BackgroundMusicVolume = 1;
    float m_SFXVolume = 1;
    float m_VOSFXVolume = 1;
    float m_CurrentUISFXVolume = 1;
    /// Set while the current track was asked for at a volume of its own.
    std::optional<float> m_CustomMusicVolume;
    float m_FadeTime = kDefaultFadeTime;

    bool m_IsMusicMuted = false;
    bool m_IsSFXMuted = false;
    bool m_IsVOEnabled = true;
    bool m_IsMusicPaused = false;
    bool m_IsPausedLoopingSFX = false;
    bool m_IsPausedSFX = false;
    bool m_IsPausedUISFX = false;
    bool m_IsPausedVOSFX = false;
    bool m_IsHandlingApplicationPause = false;

    FadeSlot m_MusicFadeIn;
    FadeSlot m_MusicFadeOut;
    FadeSlot m_UIMusicFadeIn;
    FadeSlot m_UIMusicFadeOut;
    RoutineHandle m_DelayedSFX;
    RoutineHandle m_TwoTracks;
    RoutineHandle m_Ducking;
    DuckMusicParams m_DuckingParams;
    std::shared_ptr<AddressableAudioClip> m_AddressableVOSFX;
    RoutineHandle m_VOSFXUpdate;
};

} // namespace plumette
