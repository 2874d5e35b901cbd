// AudioManager's life, volumes, effects and voice channel.

#include "media/audio/AudioManager.h"

#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/pause/PauseManager.h"
#include "framework/pause/StoppableRoutine.h"
#include "media/audio/ClipLookup.h"
#include "media/audio/LoopingSFX.h"
#include "parents/settings/UserPreferences.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

constexpr auto kObjectName = "AudioManager";

/// No other manager is made for the rest of a run once one has quit; the next run, after the platform starts
/// again, has one.
struct Quit {
    bool isDestroyed = false;
};

bool& IsDestroyed() {
    return PerRun<Quit>().isDestroyed;
}

// Tries the localized clip, then the folder, then the bare path, and returns null when none has
// it. For folder "A/", path "pop" and language "en" that is "A/en/pop", "A/pop" and "pop".
AudioClipPtr FindClip(std::string_view folder, std::string_view path, bool isLocalized) {
    // The doubled braces come out of the formatting as a literal {0}, which LoadLocalizedResource
    // fills in with each language.
    AudioClipPtr clip =
        isLocalized ? AudioManager::LoadLocalizedResource(fmt::format("{}{{0}}/{}", folder, path)) : nullptr;
    if (!clip)
        clip = Resources::Load<AudioClip>(std::string(folder).append(path));
    return clip ? clip : Resources::Load<AudioClip>(path);
}

bool IsVolume(float volume) {
    // Both ends are allowed. NaN fails both comparisons and is refused too.
    return volume >= 0 && volume <= 1;
}

} // namespace

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("m_MusicVolume", &AudioManager::m_MusicVolume)
        .Add("m_UIMusicVolume", &AudioManager::m_UIMusicVolume)
        .Add("m_VideoAudioVolume", &AudioManager::m_VideoAudioVolume)
        .Add("m_BackgroundMusicVolume", &AudioManager::m_BackgroundMusicVolume)
        .Add("m_SFXVolume", &AudioManager::m_SFXVolume)
        .Add("m_VOSFXVolume", &AudioManager::m_VOSFXVolume)
        .Add("m_MaxSFXAudioSource", &AudioManager::m_MaxSFXAudioSource);
}

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

AudioManager& AudioManager::Instance() {
    if (!m_Instance && !IsDestroyed() && !World::IsShuttingDown()) {
        // A manager object that a scene brought along is used before a new one is made.
        Ref<SceneObject> object = Scenes::FindObject(kObjectName);
        if (!object)
            object = SceneObject::Create(kObjectName);
        // First, since a load hook's objects would otherwise sleep until their scene starts.
        object->KeepAcrossLoads();
        // Nothing is assigned here, since OnCreate of the component sets m_Instance.
        if (!object->GetComponent<AudioManager>())
            object->AddComponent<AudioManager>();
    }
    return *m_Instance;
}

void AudioManager::OnCreate() {
    // A second manager stays without sources and never becomes the instance. OnAppFocus and
    // OnDestroy compare with m_Instance so that it cannot pause or shut down the real one.
    if (m_Instance || IsDestroyed())
        return;
    m_Instance = this;
    const auto music = SceneObject::Create("MusicSources", &Object());
    m_MusicAudioSource1 = AddSource(*SceneObject::Create("Music1", music), m_MusicVolume);
    m_MusicAudioSource2 = AddSource(*SceneObject::Create("Music2", music), m_MusicVolume);
    m_UIMusicAudioSource = AddSource(*SceneObject::Create("UIMusic", music), m_UIMusicVolume);
    m_UIMusicAudioSource->SetLooping(true);
    m_VOSFXAudioSource = AddSource(Object(), m_VOSFXVolume);
    m_UISFXAudioSource = AddSource(Object(), m_SFXVolume);
    m_NarratorAudioSource = AddSource(Object(), m_SFXVolume);
    m_VideoAudioSource = AddSource(Object(), m_VideoAudioVolume);
    Object().KeepAcrossLoads();
}

Ref<AudioSource> AudioManager::AddSource(SceneObject& object, float volume) {
    const auto source = object.AddComponent<AudioSource>();
    source->SetVolume(volume);
    return source;
}

void AudioManager::Initialize() {
    m_IsMusicMuted = !UserPreferences::MusicEnabled();
    m_IsSFXMuted = !UserPreferences::SoundEffectsEnabled();
    m_IsVOEnabled = UserPreferences::VoiceoversEnabled();
    UseLocalizedVO = true;
}

void AudioManager::OnAppFocus(bool focused) {
    if (m_Instance != this || !ShouldHandleFocusChange)
        return;
    if (!focused && !PauseManager::Instance().IsPaused()) {
        // Remembers that the pause came from the loss of focus. When the game was paused before,
        // this stays false, and getting the focus back does not start the sound.
        m_IsHandlingApplicationPause = true;
        PauseAll();
    } else if (focused && std::exchange(m_IsHandlingApplicationPause, false)) {
        ResumeAll();
    }
}

void AudioManager::OnAppQuit() {
    // Set before the instance is cleared, or a later call of Instance could make a new manager
    // during the shutdown.
    IsDestroyed() = true;
    m_Instance = nullptr;
    RemoveAllLoopingSFX();
}

void AudioManager::OnDestroy() {
    if (m_Instance != this)
        return;
    StopAllRoutines();
    // Done while the source is still there, so that a loaded voice line is unloaded and its
    // listeners hear of the end.
    if (m_VOSFXAudioSource)
        StopVOSFX();
    // Destroying the instance counts as quitting: no other manager is made in this run.
    OnAppQuit();
}

// Does not call the stops of the UI effect, voice and video sources; those have to be stopped one
// by one.
void AudioManager::StopAllAudio() {
    StopAllLoopingSFX();
    StopSFX();
    StopMusic(false);
    StopUIMusic(false);
}

void AudioManager::PauseAll() {
    PauseAllLoopingSFX();
    PauseMusic();
    PauseSFX();
    PauseUIMusic();
    PauseUISFX();
    PauseVOSFX();
}

void AudioManager::ResumeAll() {
    ResumeAllLoopingSFX();
    PlayMusic();
    ResumeSFX();
    PlayUIMusic();
    ResumeUISFX();
    ResumeVOSFX();
}

void AudioManager::SetMusicVolumeSetting(float volume) {
    // Changes the stored values only. Sources that exist already take them over in ResetVolume. A
    // value out of range leaves both as they were.
    if (IsVolume(volume))
        m_MusicVolume = m_VideoAudioVolume = volume;
}

void AudioManager::SetSFXVolume(float volume) {
    if (IsVolume(volume))
        m_SFXVolume = volume;
}

void AudioManager::SetVOSFXVolume(float volume) {
    // Clamps where the setters above ignore: 1.5 becomes 1 here, but changes nothing in
    // SetSFXVolume.
    m_VOSFXVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::SetFadeTime(float seconds) {
    // Zero and negative times are ignored, and the earlier fade time stays.
    if (seconds > 0)
        m_FadeTime = seconds;
}

void AudioManager::ResetVolume() {
    // Muted sources are left out, or this would make them audible again.
    if (!m_IsMusicMuted) {
        for (AudioSource* source : MusicSources())
            source->SetVolume(m_MusicVolume);
        m_UIMusicAudioSource->SetVolume(m_UIMusicVolume);
    }
    if (!m_IsSFXMuted) {
        m_VOSFXAudioSource->SetVolume(m_VOSFXVolume);
        m_UISFXAudioSource->SetVolume(m_SFXVolume);
        for (const auto& source : m_SFXAudioSourceList)
            source->SetVolume(m_SFXVolume);
    }
    m_NarratorAudioSource->SetVolume(m_SFXVolume);
    m_VideoAudioVolume = m_MusicVolume;
}

void AudioManager::MuteMusic(bool mute) {
    // Setting the same state again changes no volume and raises no event.
    if (std::exchange(m_IsMusicMuted, mute) == mute)
        return;
    // A custom music volume, when there is one, wins over the general one on unmuting.
    for (const auto& source : {m_MusicAudioSource1, m_MusicAudioSource2, m_UIMusicAudioSource})
        source->SetVolume(mute ? 0 : m_CustomMusicVolume.value_or(m_MusicVolume));
    OnMusicStatusChanged(mute);
}

void AudioManager::MuteSFX(bool mute) {
    if (std::exchange(m_IsSFXMuted, mute) == mute)
        return;
    // Muting only takes the volume to 0 and stops nothing, so a sound that is still running is
    // heard from where it has got to when the mute ends.
    m_VOSFXAudioSource->SetVolume(mute ? 0 : m_VOSFXVolume);
    m_UISFXAudioSource->SetVolume(mute ? 0 : m_CurrentUISFXVolume);
    for (const auto& source : m_SFXAudioSourceList)
        source->SetVolume(mute ? 0 : m_SFXVolume);
    for (const auto& [tag, sound] : m_LoopingSFXs) {
        if (mute)
            sound->Mute();
        else
            sound->RestoreVolume();
    }
    OnSFXStatusChanged(mute);
}

AudioClipPtr AudioManager::LoadSFXClip(std::string_view path, bool isLocalized) {
    return FindClip(kDefaultSFXPath, path, isLocalized);
}

AudioClipPtr AudioManager::FindMusic(std::string_view path) {
    return FindClip(kDefaultMusicPath, path, false);
}

AudioClipPtr AudioManager::FindVO(std::string_view path, bool isLocalized) {
    return FindClip(kDefaultVOPath, path, isLocalized);
}

std::vector<std::string> AudioManager::GetFallbackLocaleIdentifiers() {
    return plumette::GetFallbackLocaleIdentifiers();
}

AudioClipPtr AudioManager::LoadLocalizedResource(std::string_view pathFormat) {
    // The order of the identifiers decides, and the first clip found wins. With "fr" before "en",
    // "V/{0}/hi" is tried as "V/fr/hi" and then "V/en/hi".
    for (const std::string& id : GetFallbackLocaleIdentifiers()) {
        if (id.empty())
            continue;
        if (auto clip = Resources::Load<AudioClip>(Replace(pathFormat, "{0}", id)))
            return clip;
    }
    return nullptr;
}

// The result is never null, but its Audio() is when nothing was found. Unlike FindVO, a localized
// line that is missing goes straight to the bare path, without a try in the plain folder.
std::shared_ptr<AddressableAudioClip> AudioManager::FindAddressableVO(std::string_view path,
                                                                      bool isLocalized) {
    std::shared_ptr<AddressableAudioClip> line;
    if (isLocalized) {
        line = LoadLocalizedAddressableVO(fmt::format("{}{{0}}/{}", kDefaultVOPath, path));
    } else {
        line = std::make_shared<AddressableAudioClip>();
        line->Load(std::string(kDefaultVOPath).append(path));
    }
    if (!line->Audio())
        line->Load(std::string(path));
    return line;
}

std::shared_ptr<AddressableAudioClip> AudioManager::LoadLocalizedAddressableVO(std::string_view pathFormat) {
    auto line = std::make_shared<AddressableAudioClip>();
    for (const std::string& id : GetFallbackLocaleIdentifiers()) {
        // One object is used for all attempts, and the first load that succeeds ends the search.
        if (!id.empty() && line->Load(Replace(pathFormat, "{0}", id)))
            break;
    }
    return line;
}

void AudioManager::PlaySFX(std::string_view path, bool localized, float delay, float volume) {
    PlaySFX(LoadSFXClip(path, localized), delay, volume);
}

void AudioManager::PlaySFX(const AudioClipPtr& clip, float delay, std::optional<float> volume) {
    // Effects asked for during a pause are dropped, not played later.
    if (!clip || m_IsPausedSFX)
        return;
    if (delay > 0) {
        // There is one slot for delayed effects: a new one replaces one that is still waiting. Its
        // volume is settled now, while a mute is looked at when it plays.
        m_DelayedSFX.Stop();
        m_DelayedSFX = StartRoutine(PlayAfter(clip, delay, volume.value_or(m_SFXVolume)));
    } else {
        PlayOnPool(clip, volume.value_or(m_SFXVolume));
    }
}

// The clip is taken by value because the routine outlives the call, and a reference could dangle
// after the wait.
Routine AudioManager::PlayAfter(AudioClipPtr clip, float delay, float volume) {
    co_await Seconds{delay};
    PlayOnPool(clip, volume);
}

void AudioManager::PlayOnPool(const AudioClipPtr& clip, float volume) {
    int& index = m_CurrentSFXAudioSource;
    // Moves on only when the current source is in use. A paused one counts as used, since a
    // delayed effect can come due during a pause and would take the place of a sound waiting to
    // resume.
    if (index < 0 || m_SFXAudioSourceList[index]->IsPlaying() || m_SFXAudioSourceList[index]->IsPaused())
        ++index;
    // Only the source left behind was tested, so the one reached may still be playing and then
    // loses its sound. With a maximum of 3 and all of them busy, index 2 becomes 3, wraps to 0,
    // and the first source gets the new clip.
    if (index >= m_MaxSFXAudioSource)
        index = 0;
    // The pool grows on demand. The index rises by one at a time, so it can be equal to the size
    // but not beyond it.
    if (index == std::ssize(m_SFXAudioSourceList))
        m_SFXAudioSourceList.push_back(Object().AddComponent<AudioSource>());

    AudioSource& source = *m_SFXAudioSourceList[index];
    source.SetClip(clip);
    source.SetPitch(1);
    // A muted effect is still played, at volume 0, so that MuteSFX can make it audible midway.
    source.SetVolume(m_IsSFXMuted ? 0 : volume);
    source.Play();
}

void AudioManager::PlayRandomSFX(const std::vector<AudioClipPtr>& clips) {
    if (!clips.empty())
        PlaySFX(Random::Pick(clips));
}

void AudioManager::PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay) {
    if (!paths.empty())
        PlaySFX(Random::Pick(paths), localized, delay);
}

bool AudioManager::IsSFXPlaying(const AudioClipPtr& clip) const {
    // Looks at the pool only. The same clip played as a UI effect or as a loop does not count.
    return std::ranges::any_of(m_SFXAudioSourceList, [&](const auto& source) {
        return source->Clip() == clip && source->IsPlaying();
    });
}

void AudioManager::StopSFX(const AudioClipPtr& clip) {
    for (const auto& source : m_SFXAudioSourceList) {
        if (source->Clip() == clip && source->IsPlaying())
            source->Stop();
    }
}

void AudioManager::StopSFX() {
    for (const auto& source : m_SFXAudioSourceList)
        source->Stop();
}

void AudioManager::PauseSFX() {
    // The flag makes a repeated pause harmless and also keeps PlaySFX from starting anything until
    // ResumeSFX.
    if (std::exchange(m_IsPausedSFX, true))
        return;
    for (const auto& source : m_SFXAudioSourceList)
        source->Pause();
}

void AudioManager::ResumeSFX() {
    if (!std::exchange(m_IsPausedSFX, false))
        return;
    for (const auto& source : m_SFXAudioSourceList)
        source->UnPause();
}

// Covers the pool, the UI effects and the voice. Looping effects and music go on, unlike with
// PauseAll.
void AudioManager::PauseAllSFX(bool paused) {
    if (paused) {
        PauseSFX();
        PauseUISFX();
        PauseVOSFX();
    } else {
        ResumeSFX();
        ResumeVOSFX();
        ResumeUISFX();
    }
}

void AudioManager::PlayUISFX(const AudioClipPtr& clip, bool playOneShot) {
    if (!clip)
        return;
    // A UI effect is not held back by a pause, as m_IsPausedUISFX is not looked at here.
    m_UISFXAudioSource->SetClip(clip);
    if (playOneShot)
        m_UISFXAudioSource->PlayOneShot(clip);
    else
        m_UISFXAudioSource->Play();
}

void AudioManager::PauseUISFX() {
    if (!std::exchange(m_IsPausedUISFX, true))
        m_UISFXAudioSource->Pause();
}

void AudioManager::ResumeUISFX() {
    if (std::exchange(m_IsPausedUISFX, false))
        m_UISFXAudioSource->UnPause();
}

bool AudioManager::IsUISFXPlaying() const {
    return m_UISFXAudioSource->IsPlaying();
}

void AudioManager::StopUISFX() {
    m_UISFXAudioSource->Stop();
    m_UISFXAudioSource->SetClip(nullptr);
}

void AudioManager::PlayVOSFX(std::string_view path) {
    // Checked before the search, so that no line is loaded only to be refused by the overloads
    // below.
    if (m_IsPausedVOSFX || !m_IsVOEnabled)
        return;
    if (UseAddressableVO)
        PlayVOSFX(FindAddressableVO(path, UseLocalizedVO));
    else
        PlayVOSFX(FindVO(path, UseLocalizedVO));
}

void AudioManager::PlayVOSFX(const AudioClipPtr& clip, float volumeAdjustment) {
    if (!clip || m_IsPausedVOSFX || !m_IsVOEnabled)
        return;
    // Stopping may unload the line that `clip` belongs to.
    const AudioClipPtr kept = clip;
    StopVOSFX();
    m_VOSFXAudioSource->SetClip(kept);
    // The adjustment scales the voice volume for this line only: 0.8 with an adjustment of 0.5
    // plays at 0.4. The next line sets it anew.
    m_VOSFXAudioSource->SetVolume(m_VOSFXVolume * volumeAdjustment);
    m_VOSFXAudioSource->Play();
}

void AudioManager::PlayVOSFX(std::shared_ptr<AddressableAudioClip> line) {
    if (!line || !line->Audio() || m_IsPausedVOSFX || !m_IsVOEnabled)
        return;
    // This must come before the line is stored. It calls StopVOSFX, which unloads whatever
    // m_AddressableVOSFX holds and stops the earlier watcher, so a line stored first would be
    // unloaded at its own start.
    PlayVOSFX(line->Audio());
    m_AddressableVOSFX = std::move(line);
    m_VOSFXUpdate = StartStoppableRoutine(*this, WatchVoiceLine());
}

/// Counts the time that the line has played, which stands still while its source is paused.
Routine AudioManager::WatchVoiceLine() {
    while (m_AddressableVOSFX) {
        if (m_VOSFXAudioSource->IsPlaying()) {
            m_AddressableVOSFX->CurrentTime += Time::Delta();
            // With a duration of 2 and frames of 0.5, the fourth frame in which it plays ends the
            // line.
            if (m_AddressableVOSFX->CurrentTime >= m_AddressableVOSFX->Duration())
                break;
        }
        co_await NextFrame{};
    }
    // Reaching the end takes the same way as a stop from outside, so the line is unloaded and
    // VOSFXComplete is raised.
    StopVOSFX();
}

void AudioManager::StopVOSFX() {
    m_VOSFXUpdate.Stop();
    // The source lets go of the clip before the line that owns it is unloaded.
    m_VOSFXAudioSource->SetClip(nullptr);
    if (const auto line = std::exchange(m_AddressableVOSFX, nullptr))
        line->Unload();
    // Raised on every call, even when nothing was playing. PlayVOSFX comes through here too, so
    // listeners hear it just before a new line starts.
    VOSFXComplete();
}

void AudioManager::PauseVOSFX() {
    // While the flag is set, PlayVOSFX refuses new lines as well.
    if (!std::exchange(m_IsPausedVOSFX, true))
        m_VOSFXAudioSource->Pause();
}

void AudioManager::ResumeVOSFX() {
    if (std::exchange(m_IsPausedVOSFX, false))
        m_VOSFXAudioSource->UnPause();
}

bool AudioManager::IsVOSFXPlaying() const {
    return m_VOSFXAudioSource->IsPlaying();
}

void AudioManager::EnableVO(bool enable) {
    if (std::exchange(m_IsVOEnabled, enable) == enable)
        return;
    // Switching voices off in the middle of a line ends it, with VOSFXComplete, and does not just
    // silence it.
    if (!enable && IsVOSFXPlaying())
        StopVOSFX();
    m_VOSFXAudioSource->SetVolume(enable ? m_VOSFXVolume : 0);
}

void AudioManager::PlayVideoSource(const AudioClipPtr& clip, bool looping) {
    // The source is made in OnCreate, so a manager that was turned away there has none. The three
    // methods below check for the same reason.
    if (!m_VideoAudioSource)
        return;
    m_VideoAudioSource->SetClip(clip);
    m_VideoAudioSource->SetLooping(looping);
    m_VideoAudioSource->Play();
}

void AudioManager::StopVideoSource() {
    if (m_VideoAudioSource)
        m_VideoAudioSource->Stop();
}

void AudioManager::PauseVideoSource() {
    if (m_VideoAudioSource)
        m_VideoAudioSource->Pause();
}

void AudioManager::ResumeVideoSource() {
    if (m_VideoAudioSource)
        m_VideoAudioSource->UnPause();
}

} // namespace plumette
