#pragma once

#include "parents/gate/ui/AgeGateInterfaces.h"
#include "ui/buttons/VUIButton.h"

namespace plumette {

/// A key that stands for a digit, whatever its label reads.
class AgeGateKeypadButton : public VUIButton {
public:
    static void Describe(Fields<AgeGateKeypadButton>& fields);

    int ButtonNumber() const { return m_ButtonNumber; }

private:
    int m_ButtonNumber = 0;
};

/// Reports the answer keys of every kind of challenge. A key without a number answers with its label.
class AgeGateKeypad : public Component, public IAgeGateKeypad {
public:
    static void Describe(Fields<AgeGateKeypad>& fields);

    const std::vector<Ref<VUIButton>>& Buttons() const { return m_Buttons; }
    /// Those that are on show.
    std::vector<Ref<VUIButton>> ActiveButtons() const;
    /// In the order of their digits.
    const std::vector<Ref<VUIText>>& ButtonDigitTexts() const { return m_ButtonDigitTexts; }

    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    void EnableResetInputButton(bool isEnabled) override;
    bool EnableOkButton() const override { return m_EnableOkButton; }
    void EnableOkButton(bool isEnabled) override;
    void PressDigit(int digit) override;
    /// By its place in Buttons, as a finger would.
    void PressButton(int buttonId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<VUIButton>> AllKeys() const;
    void OnButtonReleased(IVUIButton& button);

    std::vector<Ref<VUIButton>> m_Buttons;
    std::vector<Ref<VUIText>> m_ButtonDigitTexts;
    Ref<VUIButton> m_ResetInputButton;
    Ref<VUIButton> m_OKButton;
    bool m_IsInteractable = false;
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
};

} // namespace plumette
