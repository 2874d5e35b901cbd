/*
 * Adapts touch buttons and text meshes to the interfaces of the gate. Key presses come in through
 * handlers on the buttons and go out as the events ButtonReleased and CloseButtonAction, but only
 * while the component is active. In the other direction, setters keep the requested state and
 * apply it to whichever parts the screen has.
 */
#include "parents/gate/legacy/LegacyAgeGateUI.h"

#include "engine/text/TextMesh.h"
#include "parents/OptionalParts.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

// The old keys lose their handlers before the list is replaced, so a key that is in both lists
// does not report twice. Null entries stay, which keeps the places that PressButton counts by.
void LegacyAgeGateKeypad::SetButtons(std::vector<Ref<UIButton>> buttons) {
    for (UIButton* key : m_Buttons) {
        if (key)
            key->ButtonFiredResponse.RemoveAll(this);
    }
    m_Buttons = std::move(buttons);
    for (UIButton* key : m_Buttons) {
        if (!key)
            continue;
        // The handler stays on the key while this component is disabled, hence the check at each
        // press. The ID is read at that time too.
        key->ButtonFiredResponse.Add(this, [this, key] {
            if (IsActiveAndEnabled())
                ButtonReleased(std::to_string(key->m_UIButtonID), "");
        });
    }
}

void LegacyAgeGateKeypad::PressButton(int buttonId) {
    if (buttonId < 0 || buttonId >= std::ssize(m_Buttons) || !m_Buttons[buttonId])
        return;
    UIButton& key = *m_Buttons[buttonId];
    key.OnButtonDown();
    key.OnButtonUp();
    key.OnButtonFire();
}

void LegacyAgeGateKeypad::SetInteractable(bool isInteractable) {
    m_IsInteractable = isInteractable;
    for (UIButton* key : m_Buttons) {
        if (key)
            key->SetEnabled(isInteractable);
    }
}

// Looks for the ID, not the place: with keys listed 1 to 9 and then 0, digit 0 is at place 9. If
// none matches, the place equals the size of the list, which PressButton turns away. The lock is
// checked here because PressButton does not.
void LegacyAgeGateKeypad::PressDigit(int digit) {
    const auto key = std::ranges::find_if(
        m_Buttons, [digit](const UIButton* button) { return button && button->m_UIButtonID == digit; });
    if (m_IsInteractable)
        PressButton(static_cast<int>(key - m_Buttons.begin()));
}

std::string LegacyAgeGateLabels::GetValue(Line line) const {
    const TextMesh* text = TextOf(line);
    return text ? text->Text : "";
}

void LegacyAgeGateLabels::SetValue(Line line, const std::string& value) {
    if (TextMesh* text = TextOf(line)) {
        text->Object().SetActive(!value.empty());
        text->Text = value;
    }
}

// Null stands both for a line this screen has no field for and for a mesh that was not set;
// GetValue and SetValue rely on that.
TextMesh* LegacyAgeGateLabels::TextOf(Line line) const {
    switch (line) {
    case Line::ChallengePrompt: return ChallengePromptText;
    case Line::Title: return TitleText;
    case Line::UserInput: return UserInputText;
    default: return nullptr;
    }
}

void LegacyAgeGateViewUI::SetCloseButtons(UIButton* closeButton, UIButton* fullScreenCloseButton) {
    m_CloseButton = closeButton;
    m_FullScreenCloseButton = fullScreenCloseButton;
    for (UIButton* key : {closeButton, fullScreenCloseButton}) {
        if (key)
            key->ButtonFiredResponse.AddOnce(this, &LegacyAgeGateViewUI::OnCloseButtonReleased);
    }
}

void LegacyAgeGateViewUI::ShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    SetShown(ChallengeMessage, isShown);
}

void LegacyAgeGateViewUI::ShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    SetShown(m_CloseButton, isShown);
}

void LegacyAgeGateViewUI::ShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    SetShown(LeavingAppDisclaimerText, isShown);
}

void LegacyAgeGateViewUI::ShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    SetShown(TitleText, isShown);
}

void LegacyAgeGateViewUI::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    if (m_FullScreenCloseButton)
        m_FullScreenCloseButton->SetEnabled(isEnabled);
}

void LegacyAgeGateViewUI::OnCloseButtonReleased() {
    if (IsActiveAndEnabled())
        CloseButtonAction();
}

} // namespace plumette
