#pragma once

// The audio start-up step.

#include "framework/pause/PauseManager.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class AudioManager;

/// How the voice channel finds its lines.
class AudioManagerSettings : public ModuleSettings {
public:
    static void Describe(Fields<AudioManagerSettings>& fields);

    bool IsVoiceoverLocalized = true;
    bool IsVoiceOverAddressable = false;
};

/// Creates the audio service and makes it follow the game's pause.
class AudioManagerInitializer : public ModuleInitializer<AudioManagerSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Holds effects, looping sounds and the voice channel while the game is paused. Music goes on.
class AudioManagerPauseHandler : public PausableBehaviour {
protected:
    void OnCreate() override;
    void OnPaused() override;
    void OnResumed() override;

private:
    Ref<AudioManager> m_AudioManager;
};

} // namespace plumette
