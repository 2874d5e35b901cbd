#pragma once

#include "framework/core/Singleton.h"

namespace plumette {

/// Hears from the device where its sound goes.
class AudioRouteListener : public SingletonComponent<AudioRouteListener> {
public:
    static constexpr std::string_view kSpeakerRoute = "Speaker";
    static constexpr std::string_view kHeadphonesRoute = "Headphones";
    static constexpr std::string_view kAirplayRoute = "Airplay";

    static void Describe(Fields<AudioRouteListener>& fields);

    const std::string& CurrentAudioRoute() const { return m_CurrentAudioRoute; }
    /// Called by name from the device's side.
    void AudioRouteChangedCallback(const std::string& newAudioRoute);

    Event<const std::string&> OnAudioRouteChanged;

protected:
    void Initialize() override;

private:
    std::string m_CurrentAudioRoute = "Unknown";
};

} // namespace plumette
