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
    void EnableResetInputButton(bool) override {}
    void EnableOkButton(bool) override {}
    void PressDigit(int digit) override;

private:
    std::vector<Ref<UIButton>> m_Buttons;
    bool m_IsInteractable = false;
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

    void ShowChallengeMessage(bool isShown) override;
    void ShowCloseButton(bool isShown) override;
    void ShowLeavingAppDisclaimer(bool isShown) override;
    void ShowTitle(bool isShown) override;
    void SetFullScreenCloseButtonEnabled(bool isEnabled) override;

    Ref<SceneObject> LeavingAppDisclaimerText;
    Ref<SceneObject> TitleText;
    Ref<SceneObject> ChallengeMessage;

private:
    void OnCloseButtonReleased();

    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_FullScreenCloseButton;
};

} // namespace plumette
