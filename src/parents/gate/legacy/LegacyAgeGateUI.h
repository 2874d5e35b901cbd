#pragma once

// Lets the gate's controller and view drive a screen made of touch buttons and text meshes.

#include "engine/scene/Component.h"
#include "parents/gate/ui/AgeGateInterfaces.h"

namespace plumette {

class TextMesh;
class UIButton;

/// Each key answers with its m_UIButtonID. There is no OK or reset key.
class LegacyAgeGateKeypad : public Component, public IAgeGateKeypad {
public:
    void SetButtons(std::vector<Ref<UIButton>> buttons);
    /// By its place in the list.
    void PressButton(int buttonId);

    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    // There are no such keys: the flags are only kept.
    bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    void EnableResetInputButton(bool isEnabled) override { m_EnableResetInputButton = isEnabled; }
    bool EnableOkButton() const override { return m_EnableOkButton; }
    void EnableOkButton(bool isEnabled) override { m_EnableOkButton = isEnabled; }
    void PressDigit(int digit) override;

private:
    std::vector<Ref<UIButton>> m_Buttons;
    bool m_IsInteractable = false;
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
};

/// Has only a prompt, a title and an input line.
class LegacyAgeGateLabels : public Component, public IAgeGateLabels {
public:
    std::string GetValue(Line line) const override;
    void SetValue(Line line, const std::string& value) override;

    Ref<TextMesh> ChallengePromptText;
    Ref<TextMesh> TitleText;
    Ref<TextMesh> UserInputText;

private:
    TextMesh* TextOf(Line line) const;
};

class LegacyAgeGateViewUI : public Component, public IAgeGateViewUI {
public:
    void SetCloseButtons(UIButton* closeButton, UIButton* fullScreenCloseButton);

    bool ShowChallengeMessage() const override { return m_ShowChallengeMessage; }
    void ShowChallengeMessage(bool isShown) override;
    bool ShowCloseButton() const override { return m_ShowCloseButton; }
    void ShowCloseButton(bool isShown) override;
    bool ShowLeavingAppDisclaimer() const override { return m_ShowLeavingAppDisclaimer; }
    void ShowLeavingAppDisclaimer(bool isShown) override;
    bool ShowTitle() const override { return m_ShowTitle; }
    void ShowTitle(bool isShown) override;
    bool FullScreenCloseButtonEnabled() const override { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) override;

    Ref<SceneObject> LeavingAppDisclaimerText;
    Ref<SceneObject> TitleText;
    Ref<SceneObject> ChallengeMessage;

private:
    void OnCloseButtonReleased();

    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_FullScreenCloseButton;
    bool m_ShowChallengeMessage = true;
    bool m_ShowCloseButton = true;
    bool m_ShowLeavingAppDisclaimer = true;
    bool m_ShowTitle = true;
    bool m_FullScreenCloseButtonEnabled = true;
};

} // namespace plumette
