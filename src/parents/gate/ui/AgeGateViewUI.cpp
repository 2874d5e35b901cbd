/*
 * Arranges the gate screen for each kind of challenge and can return it to its authored state. The
 * layout methods make most of their changes through Change, which logs how to undo each one, and
 * RestoreDefaultLayout plays that log backwards. The close button and the disclaimer depend on
 * both the caller's switches and the present layout, so those two inputs are stored apart and
 * joined in ApplySwitches. Layouts add to what is already there, so restore the default before
 * using another one.
 */
#include "parents/gate/ui/AgeGateViewUI.h"

#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "media/audio/AudioManager.h"
#include "parents/OptionalParts.h"
#include "ui/styles/VUIStyleResource.h"
#include "ui/utilities/CanvasElementEvents.h"

#include <ranges>

namespace plumette {

namespace {

// Vertical anchors for ShortenPanel: from 0.16 to 0.84 is a span of 0.68, centred on 0.5.
constexpr float kShortPanelBottom = 0.16f;
constexpr float kShortPanelTop = 0.84f;
constexpr Vec2 kInsetCloseButtonPosition{-25, -25};
/// So far beyond white that every grey comes out white.
constexpr Color kBleachedBase{255, 255, 255, 1};

} // namespace

void AgeGateViewUI::Describe(Fields<AgeGateViewUI>& fields) {
    using Self = AgeGateViewUI;
    fields.Add("m_CloseButton", &Self::m_CloseButton)
        .Add("m_CloseButtonGraphic", &Self::m_CloseButtonGraphic);
    fields.Add("m_FullScreenCloseButton", &Self::m_FullScreenCloseButton);
    fields.Add("m_LeavingAppDisclaimerText", &Self::m_LeavingAppDisclaimerText);
    fields.Add("m_ChallengeMessage", &Self::m_ChallengeMessage).Add("m_TitleText", &Self::m_TitleText);
    fields.Add("m_TopSectionBackground", &Self::m_TopSectionBackground);
    fields.Add("m_ChallengePromptText", &Self::m_ChallengePromptText);
    fields.Add("m_UserInputField", &Self::m_UserInputField).Add("m_InputLayout", &Self::m_InputLayout);
    fields.Add("m_Background", &Self::m_Background);
    fields.Add("m_BackgroundGrayscaleImage", &Self::m_BackgroundGrayscaleImage);
    fields.Add("m_RightTextVerticalLayout", &Self::m_RightTextVerticalLayout);
    fields.Add("m_Keypad", &Self::m_Keypad).Add("m_Labels", &Self::m_Labels);
    fields.Add("m_KeypadNumbers", &Self::m_KeypadNumbers).Add("m_KeypadShapes", &Self::m_KeypadShapes);
    fields.Add("m_KeypadTShirt", &Self::m_KeypadTShirt).Add("m_KeypadBackground", &Self::m_KeypadBackground);
    fields.Add("m_AppImage", &Self::m_AppImage).Add("m_TitleBackground", &Self::m_TitleBackground);
    fields.Add("m_ExitGateContent", &Self::m_ExitGateContent);
    fields.Add("m_ExitGateTitleText", &Self::m_ExitGateTitleText);
    fields.Add("m_ExitGateBackButton", &Self::m_ExitGateBackButton);
    fields.Add("m_ExitGateAppImage", &Self::m_ExitGateAppImage);
    fields.Add("m_ExitGateAppImageOutline", &Self::m_ExitGateAppImageOutline);
    fields.Add("m_ExitGateESRBLogo", &Self::m_ExitGateESRBLogo)
        .Add("m_ExitGateFailSFX", &Self::m_ExitGateFailSFX);
}

void AgeGateViewUI::ShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    SetShown(m_ChallengeMessage, isShown);
}

// The wish is stored even while a layout overrules it, so it takes effect once the layout is taken
// back.
void AgeGateViewUI::ShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    ApplySwitches();
}

void AgeGateViewUI::ShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    ApplySwitches();
}

void AgeGateViewUI::ShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    SetShown(m_TitleText, isShown);
}

void AgeGateViewUI::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    if (m_FullScreenCloseButton)
        m_FullScreenCloseButton->SetEnabled(isEnabled);
}

// Unlike the switches before it, this one goes into the undo log, so RestoreDefaultLayout takes it
// back and it has to be asked for again.
void AgeGateViewUI::ShowExitGateESRBLogo(bool isShown) {
    ChangeActive(m_ExitGateESRBLogo, isShown);
}

// Reads the old value before setting the new one, and logs a callback that puts the old one back.
// A null part is skipped, which lets layouts name parts that a screen lacks. A part may be changed
// repeatedly: one that goes from true to false to true logs true, then false.
template <class Part, class Getter, class Setter, class T>
void AgeGateViewUI::Change(Part* part, Getter get, Setter set, const T& value) {
    if (!part)
        return;
    m_LayoutUndo.emplace_back(part, [part, set, before = (part->*get)()] { (part->*set)(before); });
    (part->*set)(value);
}

void AgeGateViewUI::ChangeActive(SceneObject* object, bool isActive) {
    Change(object, &SceneObject::IsActive, &SceneObject::SetActive, isActive);
}

void AgeGateViewUI::ChangeEnabled(Component* component, bool isEnabled) {
    Change(component, &Component::IsEnabled, &Component::SetEnabled, isEnabled);
}

void AgeGateViewUI::RestoreDefaultLayout() {
    // The newest change is undone first, so a part that was changed twice ends at its oldest
    // value. The log is moved out beforehand, which leaves the member empty for the next layout.
    for (const auto undos = std::exchange(m_LayoutUndo, {}); const auto& undo : undos | std::views::reverse)
        undo();
    // Both overrides must be cleared before ApplySwitches, so that the caller's switches alone
    // decide again.
    m_LayoutHidesCloseButton = false;
    m_LayoutShowsDisclaimer.reset();
    ApplySwitches();
    // Its report has the arrow keys linked anew, once the next layout is in place.
    if (const auto events = GetComponent<CanvasElementEvents>())
        events->ForceRebuild();
}

// Hides just the prompt; the number keypad and the input field stay as authored.
void AgeGateViewUI::UseBirthYearLayout() {
    ChangeActive(m_ChallengePromptText, false);
}

void AgeGateViewUI::UseShapeLayout() {
    ReplaceNumbersWith(m_KeypadShapes);
    ShortenPanel();
}

// Unlike the plain shape layout, this one keeps the panel at its full height and puts the app's
// picture on the screen.
void AgeGateViewUI::UseShapeImageLayout(const AppPicture& picture) {
    ReplaceNumbersWith(m_KeypadShapes);
    ChangeEnabled(m_TitleBackground, false);
    ShowPicture(m_AppImage, picture);
    SetBaseColor(m_BackgroundGrayscaleImage, kBleachedBase);
    // Without a style the keypad background keeps the base colour it has.
    if (const StylePtr style = VUIStyle::Style())
        SetBaseColor(m_KeypadBackground, style->GrayscaleColors.BaseColor);
    ChangeEnabled(m_KeypadBackground, true);
    EmphasiseTexts();
    Change(m_CloseButtonGraphic.Get(), &canvas::AnchoredRect::AnchoredPosition,
           &canvas::AnchoredRect::SetAnchoredPosition, kInsetCloseButtonPosition);
    // Shows the disclaimer even if the caller has switched it off, until the layout is taken back.
    m_LayoutShowsDisclaimer = true;
    ApplySwitches();
}

void AgeGateViewUI::UseExitGateLayout() {
    UseExitGateKeys();
    ShortenPanel();
}

void AgeGateViewUI::UseExitGateImageLayout(const AppPicture& picture) {
    // Set before UseExitGateKeys, whose call to ApplySwitches puts it into effect. The exit layout
    // without a picture leaves this unset, so there the caller's switch decides.
    m_LayoutShowsDisclaimer = false;
    UseExitGateKeys();
    ChangeEnabled(m_TitleBackground, false);
    // ShowPicture does nothing without an image, so that case needs its own arrangement.
    if (picture.image)
        ShowPicture(m_ExitGateAppImage, picture);
    else
        ShowEmptyExitGateAppImage();
    if (m_ExitGateTitleText)
        ChangeActive(&m_ExitGateTitleText->Object(), true);
}

// Switches off the two image components but leaves their objects active. If either part is
// unbound, neither is touched.
void AgeGateViewUI::HideExitGateAppImage() {
    if (!m_ExitGateAppImage || !m_ExitGateAppImageOutline)
        return;
    ChangeEnabled(m_ExitGateAppImage, false);
    ChangeEnabled(m_ExitGateAppImageOutline, false);
}

// Keeps the image's object active with its picture switched off, while the outline's object goes
// inactive as a whole.
void AgeGateViewUI::ShowEmptyExitGateAppImage() {
    if (!m_ExitGateAppImage || !m_ExitGateAppImageOutline)
        return;
    ChangeActive(&m_ExitGateAppImage->Object(), true);
    ChangeEnabled(m_ExitGateAppImage, false);
    ChangeActive(&m_ExitGateAppImageOutline->Object(), false);
}

void AgeGateViewUI::DoFailFeedback() {
    Tweens::PunchPosition(GetTransform(), {30, 0, 0}, 0.7f, 10, 0.3f);
    if (m_ExitGateFailSFX)
        AudioManager::Instance().PlaySFX(m_ExitGateFailSFX);
}

// All three keys end in the same close action. OnDisable removes the handlers again, so a screen
// that is enabled repeatedly does not collect several on one key.
void AgeGateViewUI::OnEnable() {
    for (VUIButton* key : {m_CloseButton, m_ExitGateBackButton, m_FullScreenCloseButton}) {
        if (key)
            key->Released.Add(this, &AgeGateViewUI::OnCloseButtonReleased);
    }
}

void AgeGateViewUI::OnDisable() {
    for (VUIButton* key : {m_CloseButton, m_ExitGateBackButton, m_FullScreenCloseButton}) {
        if (key)
            key->Released.RemoveAll(this);
    }
}

// The close button needs both sides to agree: a layout can hide it but cannot show it against the
// switch. For the disclaimer the layout's word wins either way, and the switch counts only while
// the layout has none: a layout's true with the switch at false shows it.
void AgeGateViewUI::ApplySwitches() {
    SetShown(m_CloseButton, m_ShowCloseButton && !m_LayoutHidesCloseButton);
    if (m_LeavingAppDisclaimerText)
        SetShown(m_LeavingAppDisclaimerText->Object().Parent(),
                 m_LayoutShowsDisclaimer.value_or(m_ShowLeavingAppDisclaimer));
}

// Swaps the authored number entry for another keypad. Everything here is logged, so restoring
// brings the numbers back and hides the new keypad.
void AgeGateViewUI::ReplaceNumbersWith(SceneObject* keypad) {
    for (SceneObject* part : {m_ChallengePromptText, m_UserInputField, m_KeypadNumbers, m_InputLayout})
        ChangeActive(part, false);
    ChangeActive(keypad, true);
    ChangeEnabled(m_TopSectionBackground, false);
}

void AgeGateViewUI::UseExitGateKeys() {
    ReplaceNumbersWith(m_KeypadTShirt);
    ChangeActive(m_ExitGateContent, true);
    if (m_BackgroundGrayscaleImage)
        ChangeActive(&m_BackgroundGrayscaleImage->Object(), false);
    // The exit content has a back button of its own, which raises the same close action.
    m_LayoutHidesCloseButton = true;
    ApplySwitches();
}

void AgeGateViewUI::ShortenPanel() {
    using canvas::AnchoredRect;
    AnchoredRect* panel = m_Background;
    if (!panel)
        return;
    // Only the y anchors move; x is read back from the panel so that its width stays as authored.
    Change(panel, &AnchoredRect::AnchorMin, &AnchoredRect::SetAnchorMin,
           Vec2(panel->AnchorMin().x, kShortPanelBottom));
    Change(panel, &AnchoredRect::AnchorMax, &AnchoredRect::SetAnchorMax,
           Vec2(panel->AnchorMax().x, kShortPanelTop));
}

void AgeGateViewUI::EmphasiseTexts() {
    using Line = IAgeGateLabels::Line;
    Change(m_RightTextVerticalLayout.Get(), &canvas::Column::Alignment, &canvas::Column::SetAlignment,
           TextAnchor::MiddleCenter);
    if (!m_Labels)
        return;
    // A screen without a title line gives null here, which Change skips.
    Change(m_Labels->TextOf(Line::Title), &VUIText::ShownStyle, &VUIText::SetStyle, FontStyle::Bold);
    // The disclaimer takes the top title's colour, and keeps its own when there is no such line.
    if (const VUIText* topTitle = m_Labels->TextOf(Line::TopTitle))
        Change(m_LeavingAppDisclaimerText.Get(), &VUIText::GetColor, &VUIText::SetColor,
               topTitle->GetColor());
}

// Only the activation at the end is logged; the texture and the masked material are set directly.
// Without an image the target is left as it was.
void AgeGateViewUI::ShowPicture(VUIImage* target, const AppPicture& picture) {
    if (!target || !picture.image)
        return;
    target->SetTexture(picture.image);
    if (picture.mask && target->GetMaterial()) {
        // The mask goes into a clone, so others that share the material do not get it.
        const auto material = target->GetMaterial()->Clone();
        material->SetTexture("_SrcTex", picture.mask);
        target->SetMaterial(material);
    }
    ChangeActive(&target->Object(), true);
}

void AgeGateViewUI::SetBaseColor(VUIGrayscaleImage* image, Color color) {
    if (!image || !image->GetMaterial())
        return;
    // The clone is also what makes undoing work: the log keeps the former material, and colouring
    // that one in place would leave nothing unchanged to return to.
    const auto material = image->GetMaterial()->Clone();
    material->SetColor("_GrayscaleBaseColor", color);
    Change(image, &VUIImage::GetMaterial, &VUIImage::SetMaterial, material);
}

} // namespace plumette
