/*
 * Leads a tap and the submit key to the same Click, which makes the calls listed in data before it
 * raises Clicked for code.
 */
#include "engine/canvas/controls/Button.h"

namespace plumette::canvas {

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>().Add("onClick", &Button::m_OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnSubmit() {
    Click();
    Flash();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    for (const MethodCall& call : m_OnClick)
        call.Invoke();
    Clicked();
}

} // namespace plumette::canvas
