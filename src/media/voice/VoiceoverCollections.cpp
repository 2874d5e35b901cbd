/*
 * Decides which line of a group is in play: the base class passes clip requests to whatever
 * Current() returns, a random set draws from a pool of candidates, and a sequence keeps an index.
 * A random set needs GetNextVoiceover before each new play, while a sequence moves only through
 * Advance, SetCurrent and Reset. Groups are compared element by element, by value.
 */
#include "media/voice/VoiceoverCollections.h"

#include "engine/scene/Random.h"

namespace plumette {
namespace {

bool AreEqual(const VoiceoverResourcePtr& a, const VoiceoverResourcePtr& b) {
    // Two nulls are equal, and a null never equals a line.
    return a && b ? *a == *b : a == b;
}

} // namespace

void VoiceoverResourceCollection::Describe(Fields<VoiceoverResourceCollection>& fields) {
    fields.Inherit<VoiceoverResource>().Add("m_Voiceovers", &VoiceoverResourceCollection::Voiceovers);
}

AudioClipPtr VoiceoverResourceCollection::GetAudioClip() {
    const auto current = Current();
    return current ? current->GetAudioClip() : nullptr;
}

void VoiceoverResourceCollection::Reset() {
    for (const auto& line : Voiceovers) {
        if (line)
            line->Reset();
    }
}

bool VoiceoverResourceCollection::HasSameSettings(const VoiceoverResource& other) const {
    // The cast relies on operator== having compared the dynamic types first. Order and length
    // count: {A, B} differs from {B, A}.
    return std::ranges::equal(Voiceovers, static_cast<const VoiceoverResourceCollection&>(other).Voiceovers,
                              AreEqual);
}

void RandomVoiceover::Describe(Fields<RandomVoiceover>& fields) {
    fields.Inherit<VoiceoverResourceCollection>()
        .Add("m_DisableMode", &RandomVoiceover::DisableMode)
        .Add("m_RandomMode", &RandomVoiceover::RandomMode);
}

VoiceoverResourcePtr RandomVoiceover::GetNextVoiceover() {
    m_PreviousVoiceover = m_CurrentVoiceover;
    // A single line repeats in every mode, since leaving it out would empty the pool.
    if (Voiceovers.size() == 1)
        return m_CurrentVoiceover = Voiceovers.front();

    const auto leaveOutPrevious = [this] {
        const auto found = std::ranges::find(m_RandomPool, m_PreviousVoiceover);
        if (RandomMode != eRandomMode::PREVIOUS_INCLUDED && found != m_RandomPool.end())
            m_RandomPool.erase(found);
    };
    leaveOutPrevious();
    // EXHAUSTIVE with A, B and C: the draw after A sees {B, C}, the one after B sees {C}, and the
    // one after C finds nothing, refills and takes C out again, so C cannot open the next round.
    // PREVIOUS_EXCLUDED refills on each draw.
    if (m_RandomPool.empty() || RandomMode == eRandomMode::PREVIOUS_EXCLUDED) {
        m_RandomPool = Voiceovers;
        leaveOutPrevious();
    }
    // Only an empty Voiceovers list leads here, and the current line stays as it was.
    if (m_RandomPool.empty())
        return nullptr;
    return m_CurrentVoiceover = Random::Pick(m_RandomPool);
}

AudioClipPtr RandomVoiceover::GetAudioClip() {
    if (!m_CurrentVoiceover)
        GetNextVoiceover();
    return VoiceoverResourceCollection::GetAudioClip();
}

void RandomVoiceover::Reset() {
    VoiceoverResourceCollection::Reset();
    m_CurrentVoiceover = m_PreviousVoiceover = nullptr;
    m_RandomPool.clear();
}

void RandomVoiceover::OnStarted() {
    if (m_CurrentVoiceover)
        m_CurrentVoiceover->OnStarted();
}

void RandomVoiceover::OnEnded() {
    if (m_CurrentVoiceover)
        m_CurrentVoiceover->OnEnded();
}

bool RandomVoiceover::HasSameSettings(const VoiceoverResource& other) const {
    const auto& set = static_cast<const RandomVoiceover&>(other);
    return DisableMode == set.DisableMode && RandomMode == set.RandomMode &&
           VoiceoverResourceCollection::HasSameSettings(other);
}

void VoiceoverSequence::Describe(Fields<VoiceoverSequence>& fields) {
    fields.Inherit<VoiceoverResourceCollection>().Add("m_IsLooping", &VoiceoverSequence::IsLooping);
}

void VoiceoverSequence::Reset() {
    VoiceoverResourceCollection::Reset();
    m_CurrentIndex = 0;
}

VoiceoverResourcePtr VoiceoverSequence::At(std::ptrdiff_t index) const {
    // Advance does not check the end, so an index past it has to give null here.
    return index >= 0 && index < std::ssize(Voiceovers) ? Voiceovers[index] : nullptr;
}

void VoiceoverSequence::SetCurrent(const VoiceoverResourcePtr& line) {
    // Compared by value, so a line from another copy is found; of two equal lines the earlier one
    // wins.
    const auto found =
        std::ranges::find_if(Voiceovers, [&](const auto& each) { return AreEqual(each, line); });
    if (found != Voiceovers.end())
        m_CurrentIndex = static_cast<int>(found - Voiceovers.begin());
}

bool VoiceoverSequence::HasSameSettings(const VoiceoverResource& other) const {
    return IsLooping == static_cast<const VoiceoverSequence&>(other).IsLooping &&
           VoiceoverResourceCollection::HasSameSettings(other);
}

} // namespace plumette
