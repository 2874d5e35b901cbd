#pragma once

#include "engine/scene/Component.h"
#include "media/voice/VoiceoverResource.h"

namespace plumette {

namespace canvas {
class Label;
class Picture;
} // namespace canvas
class AudioSource;
class ManagedVoiceover;

/// A row in a list of voice lines: it plays its line on request, and ticks itself off when the game does.
class VOElement : public Component {
public:
    static void Describe(Fields<VOElement>& fields);

    void Setup(VoiceoverResourcePtr resource, bool hasPlayed);
    void OnButtonPress();
    void LanguageChanged(const std::string& newLanguage) { m_LanguageOverride = newLanguage; }
    void UpdateText();
    void SetChecked(bool isChecked);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnVOPlayed(const ManagedVoiceover& line);
    void OnLineStart() { m_IsPlaying = true; }
    void OnLineEnd();
    void SetFill(float share);

    Ref<canvas::Label> m_Text;
    Ref<canvas::Picture> m_FillImage;
    Ref<canvas::Label> m_Checkmark;
    VoiceoverResourcePtr m_VOResource;
    Ref<AudioSource> m_NarratorAudioSource;
    std::string m_LanguageOverride;
    bool m_IsPlaying = false;
    bool m_InitiatedPlay = false;
};

} // namespace plumette
