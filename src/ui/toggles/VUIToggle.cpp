/*
 * Turns the pointer, selection and submit callbacks of an engine toggle into the button events
 * that effects listen to, and tells which toggle of a group is on. Each handler runs the engine's
 * part first and then raises its own event through InvokeIfInteractable, which drops it while the
 * toggle is not interactable. Value changes take another path: a subscription to Changed, held
 * only between OnEnable and OnDisable.
 */
#include "ui/toggles/VUIToggle.h"

namespace plumette {

using canvas::PointerEvent;

void VUIToggle::Describe(Fields<VUIToggle>& fields) {
    fields.Inherit<Toggle>();
    fields.Add("m_Style", &VUIToggle::m_Style).Add("m_DefaultStyleMask", &VUIToggle::m_DefaultStyleMask);
    fields.Add("m_PlatformSpecificStyleMasks", &VUIToggle::m_PlatformSpecificStyleMasks);
}

void VUIToggle::SetStyle(const StylePtr& style) {
    m_Style = style;
    // The mask is chosen even for a null style, so overrides that call this first can rely on
    // ShouldStyleBackground and ShouldStyleText straight afterwards.
    m_ActiveStyleMask = m_PlatformSpecificStyleMasks.ForTargetPlatform(m_DefaultStyleMask);
}

void VUIToggle::OnPointerEnter(const PointerEvent& event) {
    Toggle::OnPointerEnter(event);
    m_IsPointerInside = true;
}

void VUIToggle::OnPointerExit(const PointerEvent& event) {
    Toggle::OnPointerExit(event);
    m_IsPointerInside = false;
}

void VUIToggle::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    InvokeIfInteractable(Pressed);
}

void VUIToggle::OnPointerUp(const PointerEvent& event) {
    Toggle::OnPointerUp(event);
    // A release after the pointer has left, or at the end of a drag, raises nothing. Listeners to
    // Pressed must not count on a matching Released.
    if (m_IsPointerInside && !event.dragging)
        InvokeIfInteractable(Released);
}

void VUIToggle::OnSelect() {
    Toggle::OnSelect();
    InvokeIfInteractable(Selected);
}

void VUIToggle::OnDeselect() {
    Toggle::OnDeselect();
    InvokeIfInteractable(Deselected);
}

void VUIToggle::OnSubmit() {
    Toggle::OnSubmit();
    // A submit has no press phase, so Released comes here without a Pressed before it.
    InvokeIfInteractable(Released);
}

void VUIToggle::OnCreate() {
    Toggle::OnCreate();
    // The call is virtual: an override of SetStyle runs here, before the rest of the derived
    // class's own OnCreate.
    SetStyle(m_Style);
}

void VUIToggle::OnEnable() {
    Toggle::OnEnable();
    Changed.Add(this, &VUIToggle::OnValueChanged);
}

void VUIToggle::OnDisable() {
    Toggle::OnDisable();
    Changed.Remove(this, &VUIToggle::OnValueChanged);
}

void VUIToggle::InvokeIfInteractable(const Event<IVUIButton&>& event) {
    if (IsInteractable())
        event(*this);
}

void VUIToggleGroup::AddToggle(canvas::Toggle* toggle) {
    // A second subscription for the same toggle would outlive the single Remove in RemoveToggle.
    if (!toggle || std::ranges::find(m_Toggles, toggle) != m_Toggles.end())
        return;
    Register(*toggle);
    toggle->Changed.Add(this, &VUIToggleGroup::OnToggleValueChanged);
    m_Toggles.emplace_back(toggle);
}

void VUIToggleGroup::RemoveToggle(canvas::Toggle* toggle) {
    if (!toggle || std::erase(m_Toggles, toggle) == 0)
        return;
    Unregister(*toggle);
    toggle->Changed.Remove(this, &VUIToggleGroup::OnToggleValueChanged);
}

void VUIToggleGroup::OnToggleValueChanged() {
    canvas::Toggle* active = GetActiveToggle();
    // One switch can change two toggles and so call this twice. If B is already the active one at
    // both calls, the first reports B and the second finds no difference. The field is updated
    // before the event, so a listener that changes a toggle is compared with the new value.
    if (std::exchange(m_SelectedToggle, active) != active)
        ActiveToggleChanged(active);
}

} // namespace plumette
