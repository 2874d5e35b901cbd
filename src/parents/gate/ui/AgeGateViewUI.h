#pragma once

#include "engine/audio/AudioClip.h"
#include "parents/gate/ui/AgeGateKeypad.h"
#include "parents/gate/ui/AgeGateLabels.h"

namespace plumette {

namespace canvas {
class Column;
}

/// The picture of the app behind a gate. Either texture may be null.
struct AppPicture {
    std::shared_ptr<Texture> image;
    std::shared_ptr<Texture> mask;
};

/// Holds the parts of the gate screen, and arranges them for each kind of challenge. As authored, the
/// screen shows the number keypad with its prompt and input field.
class AgeGateViewUI : public Component, public IAgeGateViewUI {
public:
    static void Describe(Fields<AgeGateViewUI>& fields);

    Ref<AgeGateKeypad> Keypad() const { return m_Keypad; }
    Ref<ExitGateTitleText> ExitGateTitle() const { return m_ExitGateTitleText; }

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
    void ShowExitGateESRBLogo(bool isShown);

    /// Takes back the layouts below. What the switches above asked for stays.
    void RestoreDefaultLayout();
    void UseBirthYearLayout();
    void UseShapeLayout();
    void UseShapeImageLayout(const AppPicture& picture);
    void UseExitGateLayout();
    void UseExitGateImageLayout(const AppPicture& picture);
    void HideExitGateAppImage();
    void ShowEmptyExitGateAppImage();

    /// Shakes the gate and plays its sound.
    void DoFailFeedback();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseButtonReleased() { CloseButtonAction(); }
    void ApplySwitches();
    void ReplaceNumbersWith(SceneObject* keypad);
    void UseExitGateKeys();
    void ShortenPanel();
    void EmphasiseTexts();
    void ShowPicture(VUIImage* target, const AppPicture& picture);
    void SetBaseColor(VUIGrayscaleImage* image, Color color);

    // Each changes a part until RestoreDefaultLayout.
    template <class Part, class Getter, class Setter, class T>
    void Change(Part* part, Getter get, Setter set, const T& value);
    void ChangeActive(SceneObject* object, bool isActive);
    void ChangeEnabled(Component* component, bool isEnabled);

    Ref<VUIButton> m_CloseButton;
    Ref<canvas::AnchoredRect> m_CloseButtonGraphic;
    Ref<VUIButton> m_FullScreenCloseButton;
    /// It is shown and hidden with its parent.
    Ref<VUIText> m_LeavingAppDisclaimerText;
    Ref<SceneObject> m_ChallengeMessage;
    Ref<SceneObject> m_TitleText;
    Ref<VUIImage> m_TopSectionBackground;
    Ref<SceneObject> m_ChallengePromptText;
    Ref<SceneObject> m_UserInputField;
    Ref<SceneObject> m_InputLayout;
    Ref<canvas::AnchoredRect> m_Background;
    Ref<VUIGrayscaleImage> m_BackgroundGrayscaleImage;
    Ref<canvas::Column> m_RightTextVerticalLayout;
    Ref<AgeGateKeypad> m_Keypad;
    Ref<AgeGateLabels> m_Labels;
    Ref<SceneObject> m_KeypadNumbers;
    Ref<SceneObject> m_KeypadShapes;
    Ref<SceneObject> m_KeypadTShirt;
    Ref<VUIGrayscaleImage> m_KeypadBackground;
    Ref<VUIImage> m_AppImage;
    Ref<VUIImage> m_TitleBackground;

    Ref<SceneObject> m_ExitGateContent;
    Ref<ExitGateTitleText> m_ExitGateTitleText;
    Ref<VUIButton> m_ExitGateBackButton;
    Ref<VUIImage> m_ExitGateAppImage;
    Ref<VUIImage> m_ExitGateAppImageOutline;
    Ref<SceneObject> m_ExitGateESRBLogo;
    AudioClipPtr m_ExitGateFailSFX;

    bool m_ShowChallengeMessage = true;
    bool m_ShowCloseButton = true;
    bool m_ShowLeavingAppDisclaimer = true;
    bool m_ShowTitle = true;
    bool m_FullScreenCloseButtonEnabled = true;
    /// What the present layout insists on, whatever the switches say.
    bool m_LayoutHidesCloseButton = false;
    std::optional<bool> m_LayoutShowsDisclaimer;
    /// Oldest first.
    std::vector<Callback<>> m_LayoutUndo;
};

} // namespace plumette
