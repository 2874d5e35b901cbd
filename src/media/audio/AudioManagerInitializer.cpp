/*
 * Creates the audio service at start-up if there is none yet, hands it the two voice settings and
 * puts a pause handler on the same object. That shared object is how the handler finds the
 * service. From then on the game's pause holds the effects, the loops and the voice channel, and
 * its end releases them.
 */
#include "media/audio/AudioManagerInitializer.h"

#include "engine/scene/SceneObject.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void AudioManagerSettings::Describe(Fields<AudioManagerSettings>& fields) {
    fields.Inherit<ModuleSettings>()
        .Add("m_IsVoiceoverLocalized", &AudioManagerSettings::IsVoiceoverLocalized)
        .Add("m_IsVoiceOverAddressable", &AudioManagerSettings::IsVoiceOverAddressable);
}

void AudioManagerInitializer::InitializeModule() {
    AudioManager& audio = AudioManager::Instance();
    audio.UseLocalizedVO = m_Settings->IsVoiceoverLocalized;
    audio.UseAddressableVO = m_Settings->IsVoiceOverAddressable;
    audio.Object().AddComponent<AudioManagerPauseHandler>();
    OnSuccess();
}

// Asks IsInstanceNull because Instance would create the service just by being asked.
bool AudioManagerInitializer::IsModuleInitialized() const {
    return !AudioManager::IsInstanceNull();
}

void AudioManagerPauseHandler::OnCreate() {
    m_AudioManager = GetComponent<AudioManager>();
}

void AudioManagerPauseHandler::OnPaused() {
    if (!m_AudioManager)
        return;
    m_AudioManager->PauseSFX();
    m_AudioManager->PauseAllLoopingSFX();
    m_AudioManager->PauseVOSFX();
}

void AudioManagerPauseHandler::OnResumed() {
    if (!m_AudioManager)
        return;
    m_AudioManager->ResumeSFX();
    m_AudioManager->PlayAllLoopingSFX();
    m_AudioManager->ResumeVOSFX();
}

} // namespace plumette
