#pragma once

#include "engine/motion/Ease.h"
#include "ui/elements/VUIImage.h"
#include "ui/toggles/VUIToggle.h"

namespace plumette {

/// A sliding switch: its knob moves between two anchors, and its track changes colour.
class VUIToggleSwitch : public VUIToggle {
public:
    static void Describe(Fields<VUIToggleSwitch>& fields);

    void SetStyle(const StylePtr& style) override;
    void SetBackgroundColor(Color color);
    void SetForegroundColor(Color color);
    Color GetTargetBackgroundColor() const {
        return IsOn() ? m_BackgroundColorActive : m_BackgroundColorInactive;
    }
    void DarkenHighlightedStates();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { m_IsInitialized = IsOn() == m_WasOnInAwake; }
    void OnValueChanged(bool isOn) override;

private:
    void MoveIndicator(bool isInstant);
    /// 0 is off and 1 is on.
    void UpdateInterpolation(float ratio);

    Ref<VUIImage> m_Background;
    Ref<VUIImage> m_Foreground;
    Ref<Transform> m_OffPositionAnchor;
    Ref<Transform> m_OnPositionAnchor;
    Ref<Transform> m_StateIndicator;
    Ease m_EaseType = Ease::InQuad;
    float m_AnimationDuration = 0;
    Color m_BackgroundColorActive;
    Color m_BackgroundColorInactive;

    /// Until this is set, changes are those of a screen that is being filled in, and do not slide.
    bool m_IsInitialized = false;
    bool m_WasOnInAwake = false;
};

} // namespace plumette
