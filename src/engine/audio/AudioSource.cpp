/*
 * Plays clips for scene objects through a Channel that the main thread shares with the mixer's.
 * Calls on the source add, pause, seek or drop Playbacks in the Channel under the mixer's lock,
 * and the mixer calls Produce under that same lock to mix them, run the filters and apply the
 * volume. Playbacks are built before they are put in under the lock, because opening a clip can be
 * slow. While there is no main playback, m_FirstSample remembers where the next one starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Playback.h"
#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

auto LockMixer() {
    return Mixer::Instance().Lock();
}

std::int64_t ToFrames(double seconds) {
    constexpr double kFarFutureSeconds = 1e12;
    // The upper bound keeps llround in range: 1e12 seconds make 4.41e16 frames, far below the
    // 64-bit limit of about 9.2e18. Negative times become 0, and 1.5 seconds give 66150.
    return std::llround(std::clamp(seconds, 0.0, kFarFutureSeconds) * Mixer::kSampleRate);
}

} // namespace

struct AudioSource::Channel final : MixerInput {
    bool Produce(std::span<float> block, std::int64_t now) override {
        const float target = mute ? 0 : volume;
        // With nothing unpaused the block stays silent, and forgetting the gain lets the next
        // sound begin at its target volume without a ramp.
        if (!Holds(false)) {
            gain.reset();
            return false;
        }
        if (main)
            main->Mix(block, now, pitch, loop);
        for (Playback& oneShot : oneShots)
            oneShot.Mix(block, now, pitch, false);
        // Ended playbacks are dropped only after mixing, so that their last samples are heard.
        if (main && main->HasEnded())
            main.reset();
        std::erase_if(oneShots, [](const Playback& oneShot) { return oneShot.HasEnded(); });

        for (AudioFilter* filter : filters)
            filter->Filter(block, Mixer::kChannels);
        // A fade moves in steps, which would crackle unless smoothed. Silence is at once.
        ApplyGain(block, target == 0 ? 0 : gain.value_or(target), target);
        gain = target;
        return true;
    }

    // Ramps over the first 512 floats, which are 256 stereo frames, then holds. Going from 0.2 to
    // 1, float 256 is scaled by 0.2 + 0.8 * 256 / 512 = 0.6.
    static void ApplyGain(std::span<float> block, float from, float to) {
        constexpr size_t kRampSamples = 512;
        float* const samples = block.data();
        for (size_t i = 0, count = block.size(); i < count; ++i)
            samples[i] *= i < kRampSamples ? from + (to - from) * i / kRampSamples : to;
    }

    bool Holds(bool paused) const {
        const auto matches = [paused](const Playback& playback) { return playback.IsPaused() == paused; };
        return (main && matches(*main)) || std::ranges::any_of(oneShots, matches);
    }

    // One frame number serves all playbacks, so they pause and resume in step. Callers hold the
    // lock already; Frame takes it again, which the recursive mutex allows.
    void ForEach(void (Playback::*action)(std::int64_t)) {
        const std::int64_t now = Mixer::Instance().Frame();
        if (main)
            (*main.*action)(now);
        for (Playback& oneShot : oneShots)
            (oneShot.*action)(now);
    }

    std::optional<Playback> main;
    std::vector<Playback> oneShots;
    std::vector<AudioFilter*> filters;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// What the last block ended on.
    std::optional<float> gain;
};

void AudioSource::Describe(Fields<AudioSource>& fields) {
    // Properties go through the setters, so an authored volume is clamped and written under the
    // lock like one set in code.
    fields.Property("m_Clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("m_Volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("m_Pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("m_Loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Property("m_Mute", &AudioSource::IsMuted, &AudioSource::SetMuted)
        .Add("m_PlayOnEnable", &AudioSource::m_PlayOnEnable);
    fields.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() : m_Channel(std::make_unique<Channel>()) {
    Mixer::Instance().Add(*m_Channel);
}

AudioSource::~AudioSource() {
    // Waits for a block in progress. After that the mixer no longer has the pointer, and the
    // Channel can be freed.
    Mixer::Instance().Remove(*m_Channel);
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    m_Clip = std::move(clip);
    m_FirstSample = 0;
    const auto lock = LockMixer();
    m_Channel->main.reset();
}

// Only the main thread writes these four, so it may read them without the lock.
float AudioSource::Volume() const {
    return m_Channel->volume;
}

float AudioSource::Pitch() const {
    return m_Channel->pitch;
}

bool AudioSource::IsLooping() const {
    return m_Channel->loop;
}

bool AudioSource::IsMuted() const {
    return m_Channel->mute;
}

void AudioSource::SetVolume(float volume) {
    const auto lock = LockMixer();
    // The comparison also turns NaN into 0; 1.5 becomes 1 and -0.2 becomes 0.
    m_Channel->volume = volume > 0 ? std::min(volume, 1.0f) : 0;
}

void AudioSource::SetPitch(float pitch) {
    const auto lock = LockMixer();
    m_Channel->pitch = pitch;
}

void AudioSource::SetLooping(bool loop) {
    const auto lock = LockMixer();
    m_Channel->loop = loop;
}

void AudioSource::SetMuted(bool mute) {
    const auto lock = LockMixer();
    m_Channel->mute = mute;
}

void AudioSource::Play() {
    // The lock ends with this if statement, so StartAt opens the clip without it. Resuming here
    // also resumes paused one-shots.
    if (const auto lock = LockMixer(); m_Channel->main && m_Channel->main->IsPaused()) {
        UnPause();
        return;
    }
    StartAt(0);
}

void AudioSource::PlayDelayed(float seconds) {
    StartAt(Mixer::Instance().Frame() + ToFrames(seconds));
}

void AudioSource::PlayScheduled(double dspTime) {
    StartAt(ToFrames(dspTime));
}

void AudioSource::StartAt(std::int64_t frame) {
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    // Opening may decode the clip, which must not hold up the mixer.
    Playback playback(*m_Clip, std::exchange(m_FirstSample, 0));
    playback.Start = frame;
    const auto lock = LockMixer();
    m_Channel->main = std::move(playback);
    m_Channel->gain.reset();
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    const auto lock = LockMixer();
    if (m_Channel->main)
        m_Channel->main->End = ToFrames(dspTime);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled())
        return;
    Playback playback(*clip, 0, volumeScale);
    const auto lock = LockMixer();
    m_Channel->oneShots.push_back(std::move(playback));
}

void AudioSource::Pause() {
    const auto lock = LockMixer();
    m_Channel->ForEach(&Playback::Pause);
}

void AudioSource::UnPause() {
    const auto lock = LockMixer();
    m_Channel->ForEach(&Playback::Resume);
}

void AudioSource::Stop() {
    m_FirstSample = 0;
    const auto lock = LockMixer();
    m_Channel->main.reset();
    m_Channel->oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const auto lock = LockMixer();
    return m_Channel->Holds(false);
}

// Can be true together with IsPlaying: a one-shot started after Pause plays while the clip stays
// paused.
bool AudioSource::IsPaused() const {
    const auto lock = LockMixer();
    return m_Channel->Holds(true);
}

std::int64_t AudioSource::TimeSamples() const {
    const auto lock = LockMixer();
    return m_Channel->main ? m_Channel->main->Position() : m_FirstSample;
}

void AudioSource::SetTimeSamples(std::int64_t sample) {
    sample = std::clamp<std::int64_t>(sample, 0, m_Clip ? m_Clip->Samples() : 0);
    const auto lock = LockMixer();
    if (m_Channel->main)
        m_Channel->main->Seek(sample);
    else
        m_FirstSample = sample;
}

float AudioSource::TimeSeconds() const {
    return m_Clip ? static_cast<float>(double(TimeSamples()) / m_Clip->Frequency()) : 0;
}

void AudioSource::SetTimeSeconds(float seconds) {
    // Rounding matters: 0.7f lies just below 0.7 and at 44100 Hz gives about 30869.9995, which
    // must become 30870 and not 30869.
    if (m_Clip)
        SetTimeSamples(std::llround(double(seconds) * m_Clip->Frequency()));
}

void AudioFilter::OnEnable() {
    m_Source = GetComponent<AudioSource>();
    const auto lock = LockMixer();
    // Filters run in the order in which they were enabled, each on the result of the one before.
    if (m_Source)
        m_Source->m_Channel->filters.push_back(this);
}

void AudioFilter::OnDisable() {
    // Taking the lock waits for a running Filter call to finish, and after the erase the mixer
    // makes no new one.
    const auto lock = LockMixer();
    if (m_Source)
        std::erase(m_Source->m_Channel->filters, this);
}

} // namespace plumette
