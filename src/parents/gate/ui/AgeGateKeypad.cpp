/*
 * Turns button releases into the three keypad events: an answer, OK or reset. While the component
 * is enabled, one handler listens on every key and tells them apart by identity first and by type
 * second. Locking goes through the same full list of keys, whereas typed digits go only to keys on
 * show.
 */
#include "parents/gate/ui/AgeGateKeypad.h"

#include "parents/OptionalParts.h"

namespace plumette {

void AgeGateKeypadButton::Describe(Fields<AgeGateKeypadButton>& fields) {
    fields.Inherit<VUIButton>().Add("m_ButtonNumber", &AgeGateKeypadButton::m_ButtonNumber);
}

void AgeGateKeypad::Describe(Fields<AgeGateKeypad>& fields) {
    using Self = AgeGateKeypad;
    fields.Add("m_Buttons", &Self::m_Buttons).Add("m_ButtonDigitTexts", &Self::m_ButtonDigitTexts);
    fields.Add("m_ResetInputButton", &Self::m_ResetInputButton).Add("m_OKButton", &Self::m_OKButton);
}

std::vector<Ref<VUIButton>> AgeGateKeypad::ActiveButtons() const {
    auto keys = m_Buttons;
    std::erase_if(keys, [](const VUIButton* key) { return !key || !key->Object().IsActiveInHierarchy(); });
    return keys;
}

// Covers hidden keys as well, so one that is shown later already has the right lock state.
void AgeGateKeypad::SetInteractable(bool isInteractable) {
    m_IsInteractable = isInteractable;
    for (VUIButton* key : AllKeys())
        key->SetInteractable(isInteractable);
}

void AgeGateKeypad::EnableResetInputButton(bool isEnabled) {
    m_EnableResetInputButton = isEnabled;
    SetShown(m_ResetInputButton, isEnabled);
}

void AgeGateKeypad::EnableOkButton(bool isEnabled) {
    m_EnableOkButton = isEnabled;
    SetShown(m_OKButton, isEnabled);
}

void AgeGateKeypad::PressDigit(int digit) {
    // ActiveButtons returns a copy, so a press that changes what is on show does not disturb the
    // loop.
    for (const auto& key : ActiveButtons()) {
        if (const auto numbered = key.As<AgeGateKeypadButton>();
            numbered && numbered->ButtonNumber() == digit)
            key->OnSubmit();
    }
}

// Counts places in m_Buttons, hidden and null entries included, so a place in ActiveButtons may
// mean another key.
void AgeGateKeypad::PressButton(int buttonId) {
    if (buttonId < 0 || buttonId >= std::ssize(m_Buttons) || !m_Buttons[buttonId])
        return;
    VUIButton& key = *m_Buttons[buttonId];
    key.Select();
    key.OnPointerEnter({});
    key.OnPointerDown({});
    key.OnPointerUp({});
}

void AgeGateKeypad::OnEnable() {
    for (VUIButton* key : AllKeys())
        key->Released.Add(this, &AgeGateKeypad::OnButtonReleased);
}

void AgeGateKeypad::OnDisable() {
    for (VUIButton* key : AllKeys())
        key->Released.RemoveAll(this);
}

// Leaves out null entries, so callers use the keys unchecked.
std::vector<Ref<VUIButton>> AgeGateKeypad::AllKeys() const {
    auto keys = m_Buttons;
    keys.insert(keys.end(), {m_ResetInputButton, m_OKButton});
    std::erase_if(keys, [](const VUIButton* key) { return !key; });
    return keys;
}

void AgeGateKeypad::OnButtonReleased(IVUIButton& button) {
    const auto* key = static_cast<VUIButton*>(&button);
    const std::string label = key->Text() ? key->Text()->Text() : "";
    // OK and reset are tested first, or a numbered one would count as an answer. A key numbered 7
    // sends 7 and its label; one without a number, labelled STAR, sends STAR and an empty label.
    if (key == m_OKButton)
        OKButtonReleased();
    else if (key == m_ResetInputButton)
        ResetInputButtonReleased();
    else if (const auto* numbered = dynamic_cast<const AgeGateKeypadButton*>(key))
        ButtonReleased(std::to_string(numbered->ButtonNumber()), label);
    else
        ButtonReleased(label, "");
}

} // namespace plumette
