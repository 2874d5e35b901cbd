/*
 * Switches a control on and off, and lets a group keep at most one of its active members on. A
 * toggle is in the member list only while enabled. SetOn and the group call each other, so the
 * order in which the flag is changed matters.
 */
#include "engine/canvas/controls/Toggle.h"

namespace plumette::canvas {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("on", &Toggle::m_IsOn).Add("group", &Toggle::m_Group);
    fields.Add("checkMark", &Toggle::m_CheckMark).Add("onChange", &Toggle::m_OnChange);
}

void Toggle::SetOn(bool isOn) {
    // Stored before the group acts: members being switched off then find this one on and may go
    // off, and their notices precede this one's.
    if (std::exchange(m_IsOn, isOn) == isOn)
        return;
    if (m_Group && IsActiveAndEnabled()) {
        if (isOn) {
            m_Group->SwitchOffAllBut(this);
        } else if (!m_Group->AllowsNone && !m_Group->FirstOn()) {
            // It was the last one on, so it stays on and nobody is notified.
            m_IsOn = true;
            return;
        }
    }
    if (m_CheckMark)
        m_CheckMark->SetActive(isOn);
    for (const MethodCall& call : m_OnChange)
        call.Invoke(isOn);
    Changed(isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (const Ref<ToggleGroup> old = std::exchange(m_Group, group); old && old != group)
        old->Unregister(*this);
    if (!group || !IsActiveAndEnabled())
        return;
    group->Register(*this);
    if (m_IsOn)
        group->SwitchOffAllBut(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins again through the same path; if several are on, the one enabled last stays on.
    SetGroup(m_Group);
    if (m_CheckMark)
        m_CheckMark->SetActive(m_IsOn);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // The group is still remembered, for the next enabling.
    if (m_Group)
        m_Group->Unregister(*this);
}

void Toggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable())
        SetOn(!m_IsOn);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowsNone", &ToggleGroup::AllowsNone);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::find(m_Members, &toggle) == m_Members.end())
        m_Members.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(m_Members, &toggle);
}

Ref<Toggle> ToggleGroup::FirstOn() const {
    const auto found =
        std::ranges::find_if(m_Members, [](Toggle* toggle) { return toggle && toggle->IsOn(); });
    return found == m_Members.end() ? nullptr : *found;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    // Works on a copy, because handlers run by SetOn may enable or disable toggles and so change
    // the list.
    for (Toggle* toggle : std::vector(m_Members)) {
        if (toggle && toggle != kept)
            toggle->SetOn(false);
    }
}

} // namespace plumette::canvas
