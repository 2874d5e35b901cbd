/*
 * Plays a looping sound from up to three sources on a host object. Play chains the beginning and
 * the loop by a delay, and Stop silences both before the end clip sounds. A routine kept with the
 * sound is replaced through SetRoutine, which stops the earlier one.
 */
#include "media/audio/LoopingSFX.h"

#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

Ref<AudioSource> AddSourceFor(SceneObject& host, const AudioClipPtr& clip) {
    if (!clip)
        return nullptr;
    const auto source = host.AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
}

} // namespace

LoopingSFX::LoopingSFX(SceneObject& host, std::string tag, const AudioClipPtr& begin,
                       const AudioClipPtr& loop, const AudioClipPtr& end, float volume)
    : m_Tag(std::move(tag)), m_Volume(volume), m_BeginAudioSource(AddSourceFor(host, begin)),
      m_LoopAudioSource(AddSourceFor(host, loop)), m_EndAudioSource(AddSourceFor(host, end)) {
    // Unlike begin and end, the loop clip must be given, since its source is used unconditionally.
    m_LoopAudioSource->SetLooping(true);
    RestoreVolume();
}

LoopingSFX::~LoopingSFX() {
    // The routine goes first, so that it cannot touch the sources while they are destroyed.
    m_Routine.Stop();
    Kill();
    for (AudioSource* source : Sources())
        Destroy(source);
}

void LoopingSFX::Play() {
    if (!m_BeginAudioSource) {
        m_LoopAudioSource->Play();
    } else if (!m_BeginAudioSource->IsPlaying() && !m_LoopAudioSource->IsPlaying()) {
        m_BeginAudioSource->Play();
        // With a beginning of 1.5 seconds the loop starts 1.5 seconds later, as the beginning
        // ends.
        m_LoopAudioSource->PlayDelayed(m_BeginAudioSource->Clip()->Length());
    }
}

void LoopingSFX::Stop() {
    if (m_BeginAudioSource)
        m_BeginAudioSource->Stop();
    m_LoopAudioSource->Stop();
    if (m_EndAudioSource && !m_EndAudioSource->IsPlaying())
        m_EndAudioSource->Play();
}

bool LoopingSFX::IsBusy() const {
    return std::ranges::any_of(Sources(), [](const AudioSource* source) {
        return source && (source->IsPlaying() || source->IsPaused());
    });
}

void LoopingSFX::SetRoutine(RoutineHandle routine, bool isFadeOut) {
    m_Routine.Stop();
    m_Routine = std::move(routine);
    m_IsFadeOut = isFadeOut;
}

} // namespace plumette
