#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/buttons/IVUIButton.h"
#include "ui/styles/VUIStyleResource.h"
#include "ui/text/VUIText.h"

namespace plumette {

/// The button of the UI framework. It raises Released at most once for each press; what it then does is up
/// to the VUIButtonEffects beside it.
class VUIButton : public canvas::Button, public IVUIButton, public IVUIElement {
public:
    static void Describe(Fields<VUIButton>& fields);

    /// Its label, if it has one.
    Ref<VUIText> Text() const { return m_Text; }
    StyleMask ActiveStyleMask() const {
        return m_PlatformSpecificStyleMasks.ForTargetPlatform(m_DefaultStyleMask);
    }

    const canvas::ColorBlock& BackgroundColors() const { return Colors(); }
    void SetBackgroundColors(const canvas::ColorBlock& colors) { SetColors(colors); }
    const canvas::ColorBlock& ForegroundColors() const { return m_TextColors; }
    void SetForegroundColors(const canvas::ColorBlock& colors);
    /// Shows the normal colours when it becomes interactable, and the disabled ones when it stops.
    void SetInteractable(bool interactable) override;

    void OnPointerEnter(const canvas::PointerEvent& event) override;
    void OnPointerExit(const canvas::PointerEvent& event) override;
    void OnPointerDown(const canvas::PointerEvent& event) override;
    void OnPointerUp(const canvas::PointerEvent& event) override;
    void OnPointerClick(const canvas::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

protected:
    void ShowState(canvas::SelectionState state, bool instant) override;

private:
    static bool IsBelowDragThreshold(Vec2 down, Vec2 up);

    void Raise(const Event<IVUIButton&>& event);
    void Release();
    void ApplyColors(canvas::SelectionState state, bool instant = false);

    StyleMask m_DefaultStyleMask = eStyleMask::Default;
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    Ref<VUIText> m_Text;
    bool m_IsTextStyled = true;
    canvas::ColorBlock m_TextColors;

    bool m_DidPointerUpHandleReleasedAction = false;
    bool m_IsPointerInside = false;
    Vec2 m_PointerDownPosition{};
};

} // namespace plumette
