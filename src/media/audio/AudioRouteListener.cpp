/*
 * Keeps the last audio route the device reported and tells listeners only when it differs.
 */
#include "media/audio/AudioRouteListener.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

void AudioRouteListener::Describe(Fields<AudioRouteListener>& fields) {
    fields.Inherit<SingletonComponentBase>();
    fields.Method("AudioRouteChangedCallback", &AudioRouteListener::AudioRouteChangedCallback);
}

void AudioRouteListener::Initialize() {
    if (IsInstanceNull())
        SingletonComponent::Initialize();
    Object().KeepAcrossLoads();
}

void AudioRouteListener::AudioRouteChangedCallback(const std::string& newAudioRoute) {
    // The exchange stores the route before listeners run, so CurrentAudioRoute already reads the
    // new one inside them.
    if (std::exchange(m_CurrentAudioRoute, newAudioRoute) != newAudioRoute)
        OnAudioRouteChanged(newAudioRoute);
}

} // namespace plumette
