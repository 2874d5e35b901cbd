// AudioManager's music, fades and ducking.

#include "base/Format.h"
#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"

namespace plumette {
namespace {

constexpr std::string_view kInGameMusic = "Plumette_Nails_MUSIC_NailDesignMusic";
constexpr std::string_view kMenuMusic = "Plumette_Nails_MUSIC_MenuMusic";
constexpr std::string_view kStepPayoffMusic = "Plumette_Nails_Jingle_InGame_GoldStarFinal";
constexpr std::string_view kAllStepsPayoffMusic = "Plumette_Nails_Jingle_InGame_CuteStarFinal";
constexpr std::string_view kGiftPayoffMusic = "Plumette_Nails_Jingle_AllChallengesComplete";

// The clip is cleared too, because Holds and the background music methods take a source with a
// clip for one in use.
void Eject(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

void Start(AudioSource& source, bool playOneShot) {
    if (playOneShot)
        source.PlayOneShot(source.Clip());
    else
        source.Play();
}

// Compares names, not clips, and is also true of a source that has stopped but still has its clip.
bool Holds(const AudioSource& source, std::string_view clipName) {
    return source.Clip() && source.Clip()->Name() == clipName;
}

// Volumes come as text from scene data and take every number style, as the invariant culture reads them.
float ParseVolume(std::string_view text) {
    if (const auto volume = ParseFloat(text, NumberStyle::Any))
        return *volume;
    throw std::invalid_argument(fmt::format("The volume \"{}\" is not a number.", text));
}

} // namespace

// Moves the volume once a frame, starting with the current frame. The mute flag is read at each
// step, so a fade that is unmuted halfway goes on from where it would have been. With a fade time
// of 1 and frames of 0.25 s, a fade from 0 to 0.8 gives 0.2, 0.4, 0.6 and 0.8.
Routine AudioManager::Ramp(AudioFadeParams fade) {
    // Read once, so a new fade time leaves a running fade alone. At 0 the first step already
    // reaches the end volume.
    const float duration = m_FadeTime;
    for (float elapsed = Time::Delta(); fade.Source; elapsed += Time::Delta()) {
        const float progress = std::min(1.0f, elapsed / duration);
        fade.Source->SetVolume(*fade.IsMuted ? 0 : std::lerp(fade.InitialVolume, fade.EndVolume, progress));
        if (progress == 1)
            break;
        co_await NextFrame{};
    }
}

Routine AudioManager::FadeIn(AudioFadeParams fade, bool playOneShot) {
    if (!fade.Source->Clip())
        co_return;
    // Set before the start, so that the track is not heard at the source's old volume.
    fade.Source->SetVolume(fade.InitialVolume);
    Start(*fade.Source, playOneShot);
    co_await Ramp(fade);
}

// The source is emptied only if the ramp runs to its end. Whoever stops this routine early must
// empty or reuse the source.
Routine AudioManager::FadeOut(AudioFadeParams fade) {
    if (!fade.Source->Clip())
        co_return;
    co_await Ramp(fade);
    // Ramp also ends when the source has gone, so it is checked again.
    if (fade.Source)
        Eject(*fade.Source);
}

// Stopping the slot's earlier fade leaves that source's clip and volume as they were at that
// moment.
void AudioManager::StartFade(FadeSlot& slot, AudioSource& source, Routine fade) {
    slot.Fade.Stop();
    slot = {StartRoutine(std::move(fade)), &source};
}

void AudioManager::PlayMenuMusic(bool crossFade) {
    PlayTrack(kMenuMusic, true, crossFade);
}

void AudioManager::PlayInGameMusic() {
    PlayTrack(kInGameMusic, true);
}

void AudioManager::PlayStepPayoffMusic() {
    PlayTrack(kStepPayoffMusic, false);
}

void AudioManager::PlayAllStepsPayoffMusic() {
    PlayTrack(kAllStepsPayoffMusic, false);
}

void AudioManager::PlayBoxOpenPayoffMusic() {
    PlayTrack(kGiftPayoffMusic, false);
}

// Looping is set on both sources, as PlayMusic has yet to choose one. A track that is fading out
// takes the new setting too.
void AudioManager::PlayTrack(std::string_view name, bool loop, bool crossFade) {
    SetMusicAsLooping(loop);
    PlayMusic(name, crossFade);
}

void AudioManager::PlayMusic(std::string_view path, bool crossFade, std::optional<float> volume) {
    PlayMusic(FindMusic(path), crossFade, volume);
}

void AudioManager::PlayMusic(const AudioClipPtr& clip, bool crossFade, std::optional<float> volume,
                             bool playOneShot, int timeSamples) {
    if (!clip)
        return;
    // Read before the next lines replace it: this is the level from which the old track fades out.
    // With a music volume of 1 and a current track at 0.4, a track asked for without a volume
    // gives 0.4 here and 1 for the new one.
    const float previousVolume = m_CustomMusicVolume.value_or(m_MusicVolume);
    const float newVolume = volume.value_or(m_MusicVolume);
    m_CustomMusicVolume = newVolume == m_MusicVolume ? std::nullopt : volume;

    for (const AudioSource* source : MusicSources()) {
        // A track on its way out does not count as playing, so asking for it again starts it
        // afresh. The slot keeps its source after the fade ends, hence the test that the fade is
        // running.
        const bool isLeaving = m_MusicFadeOut.Fade.IsRunning() && m_MusicFadeOut.Source == source;
        if (source->IsPlaying() && source->Clip() == clip && !isLeaving)
            return;
    }
    if (crossFade && !m_IsMusicPaused && !m_IsMusicMuted)
        CrossFadeMusic(clip, previousVolume, newVolume, playOneShot, timeSamples);
    else
        SwitchMusic(clip, newVolume, playOneShot, timeSamples);
}

// StopMusic ends both fades and empties both sources, so the first source is free to use. While
// muted its volume is left alone, to keep it silent.
void AudioManager::SwitchMusic(const AudioClipPtr& clip, float volume, bool playOneShot, int timeSamples) {
    StopMusic(false);
    AudioSource& source = *m_MusicAudioSource1;
    if (!m_IsMusicMuted)
        source.SetVolume(volume);
    source.SetClip(clip);
    source.SetTimeSamples(timeSamples);
    if (!m_IsMusicPaused) {
        Start(source, playOneShot);
        return;
    }
    // Paused on its first sample, it starts when the music is resumed.
    const auto lock = Mixer::Instance().Lock();
    // The lock spans both calls, so that the mixer cannot play part of the track between them.
    Start(source, playOneShot);
    source.Pause();
}

// The new track gets the first source, unless that is the only one playing. When both play, in the
// middle of an earlier cross-fade, the first is cut off and the second fades out.
void AudioManager::CrossFadeMusic(const AudioClipPtr& clip, float previousVolume, float volume,
                                  bool playOneShot, int timeSamples) {
    auto [incoming, outgoing] = MusicSources();
    if (incoming->IsPlaying() && !outgoing->IsPlaying())
        std::swap(incoming, outgoing);

    incoming->Stop();
    incoming->SetClip(clip);
    incoming->SetTimeSamples(timeSamples);
    if (outgoing->IsPlaying()) {
        StartFade(m_MusicFadeOut, *outgoing, FadeOut({outgoing, previousVolume, 0, &m_IsMusicMuted}));
    } else {
        // An earlier fade-out may still be at work on the source that the new track has been given.
        m_MusicFadeOut.Fade.Stop();
        // A track that ended by itself leaves its clip behind, and Holds would still find it.
        Eject(*outgoing);
    }
    // This also stops the earlier fade-in, which might still be raising the source that now fades
    // out.
    StartFade(m_MusicFadeIn, *incoming, FadeIn({incoming, 0, volume, &m_IsMusicMuted}, playOneShot));
}

// Seconds become samples at the clip's own rate: 2.5 s at 44100 Hz is sample 110250. The track
// plays at volume 1, not at the channel's.
void AudioManager::PlayMusicAtTime(std::string_view path, float seconds) {
    if (const AudioClipPtr clip = FindMusic(path))
        PlayMusic(clip, false, 1.0f, false, static_cast<int>(clip->Frequency() * seconds));
}

void AudioManager::PlayMusicInSync(const AudioClipPtr& clip, bool crossFade) {
    const auto sources = MusicSources();
    const auto playing = std::ranges::find_if(sources, &AudioSource::IsPlaying);
    // Read before PlayMusic, which may stop or empty the source that holds the position.
    const float seconds = playing == sources.end() ? 0 : (*playing)->TimeSeconds();
    PlayMusic(clip, crossFade);
    for (AudioSource* source : sources) {
        // A clip shorter than the position is not moved: at 95 s, a new track of 60 s plays from
        // its start.
        if (source->Clip() && source->Clip()->Length() >= seconds)
            source->SetTimeSeconds(seconds);
    }
}

void AudioManager::PlayMusic() {
    m_IsMusicPaused = false;
    for (AudioSource* source : MusicSources())
        source->UnPause();
}

// Both sources are paused, as either may be sounding in a cross-fade. The flag makes PlayMusic
// load later tracks without letting them sound.
void AudioManager::PauseMusic() {
    m_IsMusicPaused = true;
    for (AudioSource* source : MusicSources())
        source->Pause();
}

void AudioManager::StopMusic(bool fadeOut) {
    // Stopped first, or it would raise the volume again during the fade-out.
    m_MusicFadeIn.Fade.Stop();
    // At most one source fades; the other is emptied at once. The second is chosen unless only the
    // first is playing.
    auto [other, fading] = MusicSources();
    if (other->IsPlaying() && !fading->IsPlaying())
        std::swap(other, fading);

    Eject(*other);
    if (fadeOut && !m_IsMusicMuted && fading->IsPlaying()) {
        // Starts from the actual volume, so a track caught halfway through its fade-in does not
        // jump up first.
        StartFade(m_MusicFadeOut, *fading, FadeOut({fading, fading->Volume(), 0, &m_IsMusicMuted}));
    } else {
        m_MusicFadeOut.Fade.Stop();
        Eject(*fading);
    }
}

void AudioManager::SetMusicAsLooping(bool loop) {
    for (AudioSource* source : MusicSources())
        source->SetLooping(loop);
}

// Ignored while muted, so that the source stays silent. The value goes to the source alone and is
// not kept as the track's own volume.
void AudioManager::SetMusicVolume(float volume) {
    if (!m_IsMusicMuted)
        PlayingMusicAudioSource().SetVolume(volume);
}

void AudioManager::FadeMusicVolume(float initialVolume, float fadeVolume) {
    if (m_IsMusicMuted)
        return;
    AudioSource& source = PlayingMusicAudioSource();
    const AudioFadeParams fade{&source, initialVolume, fadeVolume, &m_IsMusicMuted};
    // Uses the fade-in slot, so that it replaces a fade-in instead of competing with it. A playing
    // track is only ramped; a stopped one is started as well.
    StartFade(m_MusicFadeIn, source, source.IsPlaying() ? Ramp(fade) : FadeIn(fade, false));
}

std::array<AudioSource*, 2> AudioManager::MusicSources() const {
    return {&*m_MusicAudioSource1, &*m_MusicAudioSource2};
}

// The second source wins while both play, even if it is the one fading out. With neither playing
// the answer is the first, which may have no clip.
AudioSource& AudioManager::PlayingMusicAudioSource() const {
    return m_MusicAudioSource2->IsPlaying() ? *m_MusicAudioSource2 : *m_MusicAudioSource1;
}

AudioClipPtr AudioManager::PlayingMusicClip() const {
    return PlayingMusicAudioSource().Clip();
}

std::string AudioManager::PlayingMusicClipName() const {
    const AudioClipPtr clip = PlayingMusicClip();
    return clip ? clip->Name() : "";
}

bool AudioManager::IsPlayingMusic() const {
    return PlayingMusicAudioSource().IsPlaying();
}

void AudioManager::PlayUIMusic(const AudioClipPtr& clip, bool fadeIn) {
    if (!clip)
        return;
    AudioSource& source = *m_UIMusicAudioSource;
    // The track that is already there is kept, and only started if it is not playing. One that is
    // fading out is set up again.
    if (Holds(source, clip->Name()) && !m_UIMusicFadeOut.Fade.IsRunning()) {
        PlayUIMusic();
        return;
    }
    // Left running, the old fade-out would empty the source under the new track.
    m_UIMusicFadeOut.Fade.Stop();
    source.SetClip(clip);
    if (fadeIn && !m_IsMusicMuted) {
        StartFade(m_UIMusicFadeIn, source, FadeIn({&source, 0, m_UIMusicVolume, &m_IsMusicMuted}, false));
    } else {
        // The last track may have faded to nothing.
        if (source.Volume() == 0)
            SetUIMusicVolume(m_UIMusicVolume);
        source.Play();
    }
}

void AudioManager::PlayUIMusic() {
    if (!m_UIMusicAudioSource->IsPlaying())
        m_UIMusicAudioSource->Play();
}

void AudioManager::PauseUIMusic() {
    m_UIMusicAudioSource->Pause();
}

void AudioManager::StopUIMusic(bool fadeOut) {
    m_UIMusicFadeIn.Fade.Stop();
    AudioSource& source = *m_UIMusicAudioSource;
    if (fadeOut)
        StartFade(m_UIMusicFadeOut, source, FadeOut({&source, source.Volume(), 0, &m_IsMusicMuted}));
    else
        Eject(source);
}

void AudioManager::SetUIMusicVolume(float volume) {
    if (!m_IsMusicMuted)
        m_UIMusicAudioSource->SetVolume(volume);
}

// The percentage is a factor: 0.8 adjusted by 0.5 plays at 0.4. Outside the range above 0 and up
// to 1, the volume is used unchanged. A track that either source still holds is not started again,
// even if it has ended.
void AudioManager::PlayBackgroundMusic(std::string_view name, float volume, float adjustmentPercentage) {
    if (Holds(*m_MusicAudioSource1, name) || Holds(*m_MusicAudioSource2, name))
        return;
    const bool isAdjusted = adjustmentPercentage > 0 && adjustmentPercentage <= 1;
    PlayMusic(name, isAdjusted ? volume * adjustmentPercentage : volume);
}

void AudioManager::PlayBackgroundMusic(std::string_view name, std::string_view adjustmentPercentage) {
    PlayBackgroundMusic(name, m_BackgroundMusicVolume, ParseVolume(adjustmentPercentage));
}

// Plays the track if both sources are empty or if either holds a different one. In a cross-fade
// towards this track the old one still counts, but PlayMusic then finds the new one playing and
// leaves it.
void AudioManager::ResetBackgroundMusic(std::string_view name) {
    const auto holdsAnother = [name](const AudioSource* source) {
        return source->Clip() && !Holds(*source, name);
    };
    const bool isEmpty = !m_MusicAudioSource1->Clip() && !m_MusicAudioSource2->Clip();
    if (isEmpty || std::ranges::any_of(MusicSources(), holdsAnother))
        PlayMusic(name, m_BackgroundMusicVolume);
}

void AudioManager::PlayTwoBackgroundMusic(std::string once, std::string loop) {
    StartTwoTracks(std::move(once), std::move(loop), m_BackgroundMusicVolume, m_BackgroundMusicVolume);
}

// Both texts are read before anything starts, so a bad one throws with the current music
// untouched.
void AudioManager::PlayTwoBackgroundMusic(std::string once, std::string loop, std::string_view onceVolume,
                                          std::string_view loopVolume) {
    StartTwoTracks(std::move(once), std::move(loop), ParseVolume(onceVolume), ParseVolume(loopVolume));
}

void AudioManager::PlayTwoBackgroundMusicPercentAdjust(std::string once, std::string loop,
                                                       std::string_view oncePercentage,
                                                       std::string_view loopPercentage) {
    // An empty text means no adjustment. Unlike in PlayBackgroundMusic there is no range check, so
    // "0" gives silence here.
    const auto adjusted = [this](std::string_view percentage) {
        return m_BackgroundMusicVolume * (percentage.empty() ? 1 : ParseVolume(percentage));
    };
    StartTwoTracks(std::move(once), std::move(loop), adjusted(oncePercentage), adjusted(loopPercentage));
}

void AudioManager::PlayBackgroundMusicOnce(std::string_view name) {
    // Otherwise a pair still waiting would replace this track with its second one.
    m_TwoTracks.Stop();
    PlayMusic(Resources::Load<AudioClip>(fmt::format("{}{}", kDefaultMusicPath, name)), true,
              m_BackgroundMusicVolume, true);
}

void AudioManager::StartTwoTracks(std::string once, std::string loop, float onceVolume, float loopVolume) {
    m_TwoTracks.Stop();
    m_TwoTracks = StartRoutine(PlayTwoTracks(std::move(once), std::move(loop), onceVolume, loopVolume));
}

// The names are taken by value because the routine outlives the call that started it. If the first
// track is not found, the second starts at once.
Routine AudioManager::PlayTwoTracks(std::string once, std::string loop, float onceVolume, float loopVolume) {
    if (const AudioClipPtr clip = FindMusic(once)) {
        PlayMusic(clip, true, onceVolume, true);
        co_await Seconds{clip->Length()};
    }
    AudioSource& source = m_MusicAudioSource1->Clip() ? *m_MusicAudioSource1 : *m_MusicAudioSource2;
    if (!Holds(source, loop)) {
        // Once stopped, this source gives PlayMusic nothing to fade out.
        source.Stop();
        PlayMusic(loop, loopVolume);
    }
}

void AudioManager::PlaySFXWithMusicDucking(const AudioClipPtr& clip, float duckedVolume,
                                           float volumeChangePerSecond) {
    if (!clip) {
        Log::Warning("Requested to play null clip!");
        return;
    }
    DuckMusic(duckedVolume, clip->Length(), volumeChangePerSecond);
    PlaySFX(clip);
}

void AudioManager::DuckMusic(float duckedVolume, float duckingSeconds, float volumeChangePerSecond) {
    // Puts the volume back first, so that a duck begun during another does not take the lowered
    // level for the normal one.
    CancelMusicDuckingRoutine();
    // Muted sources stand at 0, which is no volume to come back to.
    const float volume =
        m_IsMusicMuted ? m_CustomMusicVolume.value_or(m_MusicVolume) : PlayingMusicAudioSource().Volume();
    const float transition = (volume - duckedVolume) / volumeChangePerSecond;
    // The two ramps count towards the whole time. From 1 to 0.4 at 2 per second takes 0.3 s, so 3
    // s of ducking leave 2.4 s at the low level.
    m_DuckingParams = {volume, transition, duckingSeconds - 2 * transition, duckedVolume};
    m_Ducking = StartRoutine(Duck(m_DuckingParams));
}

void AudioManager::CancelMusicDuckingRoutine() {
    // The parameters outlast their duck, so without this test an old volume would be put back.
    if (!m_Ducking.IsRunning())
        return;
    SetMusicVolume(m_DuckingParams.InitialVolume);
    m_Ducking.Stop();
}

// Each step sets whichever track is playing then, so a change of track is followed. If the music
// is already at or below the ducked volume, the transition is 0 or less: both ramps are skipped
// and the volume jumps.
Routine AudioManager::Duck(DuckMusicParams ducking) {
    float elapsed = Time::Delta();
    for (; elapsed < ducking.TransitionTime; elapsed += Time::Delta()) {
        SetMusicVolume(
            std::lerp(ducking.InitialVolume, ducking.DuckedVolume, elapsed / ducking.TransitionTime));
        co_await NextFrame{};
    }
    SetMusicVolume(ducking.DuckedVolume);
    co_await Seconds{ducking.DuckedTime};

    // The time runs on from the first ramp without the wait, so it goes from one transition to
    // two. With 0.3 s, an elapsed 0.45 is halfway: from 0.4 back to 1 that gives 0.7.
    for (elapsed += Time::Delta(); elapsed < 2 * ducking.TransitionTime; elapsed += Time::Delta()) {
        SetMusicVolume(
            std::lerp(ducking.DuckedVolume, ducking.InitialVolume, elapsed / ducking.TransitionTime - 1));
        co_await NextFrame{};
    }
    // The loop ends before the ramp is complete, so the exact volume is set here.
    SetMusicVolume(ducking.InitialVolume);
}

} // namespace plumette
