#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "ui/buttons/IVUIButton.h"
#include "ui/styles/VUIStyleResource.h"

namespace plumette {

/// A toggle on which button effects work. A tap raises Pressed, Released and only then ValueChanged.
class VUIToggle : public canvas::Toggle, public IVUIButton, public IVUIStylable, public IVUIElement {
public:
    static void Describe(Fields<VUIToggle>& fields);

    void SetStyle(const StylePtr& style) override;

    void OnPointerEnter(const canvas::PointerEvent& event) override;
    void OnPointerExit(const canvas::PointerEvent& event) override;
    void OnPointerDown(const canvas::PointerEvent& event) override;
    void OnPointerUp(const canvas::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

    /// While it is enabled, whether or not it is interactable.
    Event<bool> ValueChanged;

protected:
    virtual void OnValueChanged(bool isOn) { ValueChanged(isOn); }

    bool ShouldStyleBackground() const { return VUIStyleResource::ShouldStyleBackground(m_ActiveStyleMask); }
    bool ShouldStyleText() const { return VUIStyleResource::ShouldStyleText(m_ActiveStyleMask); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InvokeIfInteractable(const Event<IVUIButton&>& event);

    StylePtr m_Style;
    StyleMask m_DefaultStyleMask = eStyleMask::Default;
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    StyleMask m_ActiveStyleMask = eStyleMask::Default;
    bool m_IsPointerInside = false;
};

/// A toggle group that tells which of the toggles added to it is on.
class VUIToggleGroup : public canvas::ToggleGroup {
public:
    /// Set the toggle's own group first, so that only one is ever on.
    void AddToggle(canvas::Toggle* toggle);
    void RemoveToggle(canvas::Toggle* toggle);
    Ref<canvas::Toggle> GetActiveToggle() const { return FirstOn(); }

    /// With null when none is on.
    Event<canvas::Toggle*> ActiveToggleChanged;

private:
    void OnToggleValueChanged();

    std::vector<Ref<canvas::Toggle>> m_Toggles;
    Ref<canvas::Toggle> m_SelectedToggle;
};

} // namespace plumette
