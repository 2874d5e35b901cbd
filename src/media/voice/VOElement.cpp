/*
 * Shows one voice line as a row with a name, a tick and a progress bar. Setup gives it the line,
 * and a press sends that to VoiceoverManager with handlers that switch the bar on and off.
 * Meanwhile OnFrame reads the progress from the narrator's audio source. Starts announced by the
 * manager tick the row, unless the row's own press is under way.
 */
#include "media/voice/VOElement.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceoverManager.h"

namespace plumette {

void VOElement::Describe(Fields<VOElement>& fields) {
    fields.Add("m_Text", &VOElement::m_Text)
        .Add("m_FillImage", &VOElement::m_FillImage)
        .Add("m_Checkmark", &VOElement::m_Checkmark);
    fields.Method("OnButtonPress", &VOElement::OnButtonPress)
        .Method("LanguageChanged", &VOElement::LanguageChanged);
}

void VOElement::OnCreate() {
    VoiceoverManager::VoiceoverStarted.Add(this, &VOElement::OnVOPlayed);
    m_NarratorAudioSource = AudioManager::Instance().NarratorAudioSource();
    // A bar left without a picture gets a plain one, which starts empty.
    if (m_FillImage && !m_FillImage->GetSprite()) {
        // One white pixel is enough, since the bar's size comes from the picture that shows it.
        m_FillImage->SetSprite(Sprite::Create(Texture::Create(Image(1, 1, Color::White()))));
        SetFill(0);
    }
}

void VOElement::OnFrame() {
    // m_IsPlaying is set only by this row's own request, so other lines leave the bar alone. At
    // 1.5 seconds into a clip of 6, the share is 0.25.
    if (m_IsPlaying && m_NarratorAudioSource->Clip())
        SetFill(m_NarratorAudioSource->TimeSeconds() / m_NarratorAudioSource->Clip()->Length());
}

void VOElement::Setup(VoiceoverResourcePtr resource, bool hasPlayed) {
    m_VOResource = std::move(resource);
    SetChecked(hasPlayed);
    UpdateText();
    Object().SetActive(true);
}

void VOElement::OnButtonPress() {
    if (!m_VOResource)
        return;
    // Set before Play, so that a start announced during that call is already known as the row's
    // own and does not tick it.
    m_InitiatedPlay = true;
    VoiceoverManager::Instance().Play(m_VOResource, {.OnStart = {this, &VOElement::OnLineStart},
                                                     .OnEnd = {this, &VOElement::OnLineEnd},
                                                     .OnInterrupt = {this, &VOElement::OnLineEnd},
                                                     .LocaleOverride = m_LanguageOverride});
}

void VOElement::UpdateText() {
    if (!m_VOResource || m_VOResource->Name().empty())
        return;
    Object().SetName(m_VOResource->Name());
    if (m_Text)
        m_Text->SetText(m_VOResource->Name());
}

void VOElement::SetChecked(bool isChecked) {
    if (m_Checkmark)
        m_Checkmark->Object().SetActive(isChecked);
}

void VOElement::OnVOPlayed(const ManagedVoiceover& line) {
    // Names are compared rather than pointers, because the scheduler plays its own copy of the
    // resource. That copy is null once the line has been destroyed, hence the test before it.
    if (m_VOResource && !m_InitiatedPlay && line.Resource() &&
        line.Resource()->Name() == m_VOResource->Name())
        SetChecked(true);
}

// Serves for an interrupted line too, so the bar empties and later starts by the game can tick the
// row again.
void VOElement::OnLineEnd() {
    SetFill(0);
    m_InitiatedPlay = false;
    m_IsPlaying = false;
}

void VOElement::SetFill(float share) {
    if (m_FillImage)
        m_FillImage->Shown.x = share;
}

} // namespace plumette
