/*
 * Turns the pointer, selection and submit calls of the base button into Selected, Deselected,
 * Pressed and Released, and fades the background and the label to the colours of the new state.
 * Each handler runs its base first. OnPointerUp and OnPointerClick can both end the same press, so
 * they share m_DidPointerUpHandleReleasedAction to raise Released once between them.
 */
#include "ui/buttons/VUIButton.h"

#include "ui/elements/VUICanvas.h"

namespace plumette {

using canvas::PointerEvent;
using canvas::SelectionState;

void VUIButton::Describe(Fields<VUIButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("m_DefaultStyleMask", &VUIButton::m_DefaultStyleMask);
    fields.Add("m_PlatformSpecificStyleMasks", &VUIButton::m_PlatformSpecificStyleMasks);
    fields.Add("m_Text", &VUIButton::m_Text).Add("m_IsTextStyled", &VUIButton::m_IsTextStyled);
    fields.Add("m_TextColors", &VUIButton::m_TextColors);
}

void VUIButton::SetForegroundColors(const canvas::ColorBlock& colors) {
    m_TextColors = colors;
    ApplyColors(SelectionState::Normal, true);
}

void VUIButton::SetInteractable(bool interactable) {
    if (interactable == Interactable())
        return;
    // The flag must change first, because ApplyColors returns early while the button is switched
    // off: in the other order, switching it on would leave the old colours.
    Button::SetInteractable(interactable);
    ApplyColors(interactable ? SelectionState::Normal : SelectionState::Disabled);
}

void VUIButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    m_IsPointerInside = true;
    ApplyColors(SelectionState::Highlighted);
    Raise(Selected);
}

void VUIButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    m_IsPointerInside = false;
    ApplyColors(SelectionState::Normal);
    Raise(Deselected);
    VUIEventSystem::SetSelectedObject();
}

void VUIButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    m_PointerDownPosition = event.position;
    // No click clears it when the last release hid the button.
    m_DidPointerUpHandleReleasedAction = false;
    if (m_IsPointerInside)
        Raise(Pressed);
    ApplyColors(SelectionState::Pressed);
}

void VUIButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // A release too far from the press is left to OnPointerClick, if a click follows. After a
    // short press the click finds the flag set, clears it and raises nothing.
    if (m_IsPointerInside && IsBelowDragThreshold(m_PointerDownPosition, event.position)) {
        m_DidPointerUpHandleReleasedAction = true;
        Release();
    }
    ApplyColors(SelectionState::Normal);
}

void VUIButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (!std::exchange(m_DidPointerUpHandleReleasedAction, false))
        Release();
}

void VUIButton::OnSelect() {
    Button::OnSelect();
    // Being selected counts as having the pointer inside, so a press that follows raises Pressed
    // without an OnPointerEnter.
    m_IsPointerInside = true;
    Raise(Selected);
    ApplyColors(SelectionState::Highlighted);
}

void VUIButton::OnDeselect() {
    Button::OnDeselect();
    m_IsPointerInside = false;
    Raise(Deselected);
    ApplyColors(SelectionState::Normal);
}

void VUIButton::OnSubmit() {
    Button::OnSubmit();
    m_IsPointerInside = true;
    // Raised directly, since Release would also call SetSelectedObject.
    Raise(Released);
    ApplyColors(SelectionState::Pressed);
}

void VUIButton::ShowState(SelectionState state, bool instant) {
    Button::ShowState(state, instant);
    ApplyColors(state, instant);
}

bool VUIButton::IsBelowDragThreshold(Vec2 down, Vec2 up) {
    const auto system = canvas::EventSystem::Current().As<VUIEventSystem>();
    // The distance must be strictly smaller: from (0, 0) to (3, 4) is 5, which passes a threshold
    // of 6 but not one of 5. Without a VUIEventSystem the answer is false, and the release waits
    // for the click.
    return system && glm::distance(down, up) < static_cast<float>(system->DragThreshold);
}

void VUIButton::Raise(const Event<IVUIButton&>& event) {
    if (IsInteractable())
        event(*this);
}

void VUIButton::Release() {
    Raise(Released);
    VUIEventSystem::SetSelectedObject();
}

void VUIButton::ApplyColors(SelectionState state, bool instant) {
    // Its own flag: the disabled look of a button that is switched off comes from the tint transition.
    if (!Interactable())
        return;
    // Both fades last as long as the background's colour block says; m_TextColors gives the label
    // only its colours.
    const float seconds = instant ? 0 : Colors().fadeSeconds;
    if (const auto target = TargetGraphic();
        target && VUIStyleResource::ShouldStyleBackground(ActiveStyleMask()))
        target->CrossFade(Colors().For(state), seconds);
    if (m_Text && m_IsTextStyled) {
        m_Text->SetColor(Color::White());
        m_Text->CrossFade(m_TextColors.For(state), seconds);
    }
}

} // namespace plumette
