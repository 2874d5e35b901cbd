/*
 * Binds the settings common to all lines, takes a line's length from its clip, and defines when
 * two resources count as the same, which the manager's lookups rest on.
 */
#include "media/voice/VoiceoverResource.h"

namespace plumette {

void VoiceoverResource::Describe(Fields<VoiceoverResource>& fields) {
    fields.Add("m_DelayDuration", &VoiceoverResource::DelayDuration)
        .Add("m_DisableDuration", &VoiceoverResource::DisableDuration)
        .Add("m_PostPlaybackDelayDuration", &VoiceoverResource::PostPlaybackDelayDuration)
        .Add("m_IsForced", &VoiceoverResource::IsForced)
        .Add("m_IsQueueable", &VoiceoverResource::IsQueueable)
        .Add("m_Priority", &VoiceoverResource::Priority);
}

float VoiceoverResource::PlaybackDuration() {
    const AudioClipPtr clip = GetAudioClip();
    return clip ? clip->Length() : 0;
}

// The type test must come first, because the collections' HasSameSettings casts unchecked.
// LocaleOverride is not compared, so a copy with another locale still matches its original.
bool VoiceoverResource::operator==(const VoiceoverResource& other) const {
    return typeid(*this) == typeid(other) && Name() == other.Name() && DelayDuration == other.DelayDuration &&
           DisableDuration == other.DisableDuration && IsQueueable == other.IsQueueable &&
           Priority == other.Priority && HasSameSettings(other);
}

} // namespace plumette
