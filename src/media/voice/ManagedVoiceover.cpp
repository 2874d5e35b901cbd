/*
 * Carries one line through the audio source and passes its events on to the handlers of the
 * request. Play, Stop, Pause and Resume act on the source, while OnStarted, OnEnded and their like
 * are called from outside to report what became of the line. Handlers run through Fire, which
 * needs the resource, so a destroyed line stays silent towards its callers.
 */
#include "media/voice/ManagedVoiceover.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "media/voice/VoiceOverInitializer.h"

namespace plumette {

ManagedVoiceover::ManagedVoiceover(VoiceoverResourcePtr resource, Ref<AudioSource> source)
    : m_Resource(std::move(resource)), m_AudioSource(std::move(source)) {}

bool ManagedVoiceover::IsPlaying() const {
    // This is the source's answer, so it is also true while the source plays something that this
    // line did not start.
    return m_AudioSource && m_AudioSource->IsPlaying();
}

void ManagedVoiceover::AddCallbacks(const VoiceoverRequest& request) {
    m_OnStart.Add(request.OnStart);
    m_OnEnd.Add(request.OnEnd);
    m_OnPause.Add(request.OnPause);
    m_OnResume.Add(request.OnResume);
    m_OnInterrupt.Add(request.OnInterrupt);
    m_OnIgnore.Add(request.OnIgnore);
}

void ManagedVoiceover::RemoveCallbacks(const VoiceoverRequest& request) {
    m_OnStart.Remove(request.OnStart);
    m_OnEnd.Remove(request.OnEnd);
    m_OnPause.Remove(request.OnPause);
    m_OnResume.Remove(request.OnResume);
    m_OnInterrupt.Remove(request.OnInterrupt);
    m_OnIgnore.Remove(request.OnIgnore);
}

void ManagedVoiceover::ClearCallbacks() {
    m_OnStart = m_OnEnd = m_OnPause = m_OnResume = m_OnInterrupt = m_OnIgnore = {};
}

void ManagedVoiceover::Destroy() {
    m_Resource = nullptr;
    ClearCallbacks();
}

void ManagedVoiceover::Play() {
    if (!m_AudioSource || !m_Resource)
        return;
    m_AudioSource->SetClip(m_Resource->GetAudioClip());
    // With voiceovers switched off the line still runs, at volume 0, and so takes up its usual
    // time.
    m_AudioSource->SetVolume(VoiceOverSettings::IsVoiceoverAudioEnabled() ? 1 : 0);
    // One sample ahead of the clock, the shortest step that still lies in the future.
    m_AudioSource->PlayScheduled(Mixer::Instance().DspTime() + 1.0 / Mixer::kSampleRate);
    SchedulePlaybackEnd();
}

// The end is the present time plus what is left of the clip. With the clock at 100, a clip of 5
// seconds that has reached 2 ends at 103. Callers must have checked the source.
void ManagedVoiceover::SchedulePlaybackEnd() {
    if (const AudioClipPtr& clip = m_AudioSource->Clip())
        m_AudioSource->SetScheduledEndTime(Mixer::Instance().DspTime() + clip->Length() -
                                           m_AudioSource->TimeSeconds());
}

void ManagedVoiceover::Stop() {
    if (m_AudioSource)
        m_AudioSource->Stop();
}

void ManagedVoiceover::Pause() {
    if (!m_AudioSource)
        return;
    m_AudioSource->Pause();
    // The clock runs on during a pause, so the old end time could fall due meanwhile. This puts it
    // out of reach until Resume works out a new one.
    m_AudioSource->SetScheduledEndTime(std::numeric_limits<double>::max());
    Fire(m_OnPause);
}

void ManagedVoiceover::Resume() {
    if (!m_AudioSource)
        return;
    m_AudioSource->UnPause();
    SchedulePlaybackEnd();
    Fire(m_OnResume);
}

void ManagedVoiceover::OnStarted() {
    // The handlers go first and may destroy this line, which is why the resource is tested after
    // them. OnEnded keeps the same order.
    Fire(m_OnStart);
    if (m_Resource)
        m_Resource->OnStarted();
}

void ManagedVoiceover::OnEnded() {
    Fire(m_OnEnd);
    // An ignored request must not release the clip of an equal line that is playing.
    if (m_Resource && HasPlayed)
        m_Resource->OnEnded();
}

void ManagedVoiceover::Fire(const Handlers& handlers) const {
    // A handler may destroy this line.
    if (const VoiceoverResourcePtr resource = m_Resource)
        handlers(resource.get());
}

} // namespace plumette
