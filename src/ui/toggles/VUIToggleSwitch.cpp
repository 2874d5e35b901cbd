/*
 * Slides a knob between two anchors and blends the track colour as the toggle changes.
 * OnValueChanged calls MoveIndicator, which either jumps or runs a tween, and both ways end in
 * UpdateInterpolation. OnEnable jumps to the current value, while OnCreate and OnStart decide
 * whether the next change may slide.
 */
#include "ui/toggles/VUIToggleSwitch.h"

#include "engine/motion/Tween.h"
#include "toolkit/color/ColorExtensions.h"

namespace plumette {

void VUIToggleSwitch::Describe(Fields<VUIToggleSwitch>& fields) {
    using Self = VUIToggleSwitch;
    fields.Inherit<VUIToggle>();
    fields.Add("m_Background", &Self::m_Background).Add("m_Foreground", &Self::m_Foreground);
    fields.Add("m_OffPositionAnchor", &Self::m_OffPositionAnchor)
        .Add("m_OnPositionAnchor", &Self::m_OnPositionAnchor);
    fields.Add("m_StateIndicator", &Self::m_StateIndicator);
    fields.Add("m_EaseType", &Self::m_EaseType).Add("m_AnimationDuration", &Self::m_AnimationDuration);
    fields.Add("m_BackgroundColorActive", &Self::m_BackgroundColorActive);
    fields.Add("m_BackgroundColorInactive", &Self::m_BackgroundColorInactive);
}

void VUIToggleSwitch::SetStyle(const StylePtr& style) {
    VUIToggle::SetStyle(style);
    if (!style || !ShouldStyleBackground())
        return;
    // The track borrows two entries of the block: normal for on and disabled for off.
    m_BackgroundColorActive = style->ToggleSwitchColors.normal;
    m_BackgroundColorInactive = style->ToggleSwitchColors.disabled;
    SetForegroundColor(style->NeutralColor);
    SetBackgroundColor(GetTargetBackgroundColor());
}

void VUIToggleSwitch::SetBackgroundColor(Color color) {
    if (m_Background)
        m_Background->SetColor(color);
}

void VUIToggleSwitch::SetForegroundColor(Color color) {
    if (m_Foreground)
        m_Foreground->SetColor(color);
}

void VUIToggleSwitch::DarkenHighlightedStates() {
    canvas::ColorBlock colors = Colors();
    // The inactive colour is read at the time of the call, so a style set later does not alter
    // this highlight.
    colors.highlighted = Darken(m_BackgroundColorInactive, 0.5f);
    SetColors(colors);
}

void VUIToggleSwitch::OnCreate() {
    VUIToggle::OnCreate();
    // OnStart compares with this. If the switch was off here and is on by then, the next change
    // still jumps and only the one after it slides.
    m_WasOnInAwake = IsOn();
    // A group on the same object would otherwise insist on one toggle being on, and the switch
    // could not be turned off.
    if (const auto group = GetComponent<canvas::ToggleGroup>())
        group->AllowsNone = true;
}

void VUIToggleSwitch::OnEnable() {
    VUIToggle::OnEnable();
    // The value may have been set while it was hidden, as in a closed section.
    MoveIndicator(true);
}

void VUIToggleSwitch::OnValueChanged(bool isOn) {
    VUIToggle::OnValueChanged(isOn);
    // The exchange returns the old flag and sets it, so the first change jumps and later ones
    // slide.
    MoveIndicator(!std::exchange(m_IsInitialized, true));
}

void VUIToggleSwitch::MoveIndicator(bool isInstant) {
    const float target = IsOn() ? 1 : 0;
    // This comes before the jump too, or a running tween would overwrite the new position on its
    // next step.
    Tweens::Kill(this);
    if (isInstant) {
        UpdateInterpolation(target);
        return;
    }
    // The slide starts at the opposite end, not at the knob's present place: turning on runs from
    // 0 to 1, turning off from 1 to 0.
    Tweens::Value(this, 1 - target, target, m_AnimationDuration, [this](float ratio) {
        UpdateInterpolation(ratio);
    }).SetEase(m_EaseType);
}

void VUIToggleSwitch::UpdateInterpolation(float ratio) {
    if (ShouldStyleBackground())
        SetBackgroundColor(Lerp(m_BackgroundColorInactive, m_BackgroundColorActive, ratio));
    // The knob moves only when all three references are set; the track colour depends on the style
    // mask instead.
    if (m_StateIndicator && m_OffPositionAnchor && m_OnPositionAnchor)
        m_StateIndicator->SetPosition(
            Lerp(m_OffPositionAnchor->Position(), m_OnPositionAnchor->Position(), ratio));
}

} // namespace plumette
