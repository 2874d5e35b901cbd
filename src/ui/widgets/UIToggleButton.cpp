/*
 * Switches a button on and off by taps, and keeps one button of a group on. A press may preview
 * the on look, its end takes the preview back, and a fire flips the state, redraws and then
 * reports. The group observes its buttons, answers only to fires, sets each button anew and passes
 * on the id. SetButtonOn notifies nobody, so the group can call it from within a notification
 * without starting another round.
 */
#include "ui/widgets/UIToggleButton.h"

#include "media/audio/AudioManager.h"
#include "toolkit/sprites/VeltoAnimatedSprite.h"

namespace plumette {

void UIToggleButton::Describe(Fields<UIToggleButton>& fields) {
    using Self = UIToggleButton;
    fields.Add("m_UIButtonID", &Self::m_UIButtonID).Add("m_ButtonOn", &Self::m_ButtonOn);
    fields.Add("m_UseButtonPressState", &Self::m_UseButtonPressState)
        .Add("m_SwitchIconOnButtonPress", &Self::m_SwitchIconOnButtonPress);
    fields.Add("m_ButtonFireSFX", &Self::m_ButtonFireSFX).Add("m_ButtonIsDownSFX", &Self::m_ButtonIsDownSFX);
    fields.Add("m_ButtonOnAnimationId", &Self::m_ButtonOnAnimationId)
        .Add("m_ButtonOffAnimationId", &Self::m_ButtonOffAnimationId);
    fields.Add("m_Sprite", &Self::m_Sprite)
        .Add("m_ButtonOnSpriteName", &Self::m_ButtonOnSpriteName)
        .Add("m_ButtonOffSpriteName", &Self::m_ButtonOffSpriteName);
    fields.Add("m_IconSprite", &Self::m_IconSprite)
        .Add("m_ButtonOnIconSpriteName", &Self::m_ButtonOnIconSpriteName)
        .Add("m_ButtonOffIconSpriteName", &Self::m_ButtonOffIconSpriteName);
    fields.Add("m_TouchPriority", &Self::m_TouchPriority)
        .Add("m_SwallowsTouches", &Self::m_SwallowsTouches)
        .Add("m_UseMultiTouches", &Self::m_UseMultiTouches);
}

void UIToggleButton::OnStart() {
    // An existing component means that SetButtonOn has already run and drawn the state, so there
    // is nothing left to do.
    if (!m_ButtonComponent)
        SetButtonOn(m_ButtonOn);
}

void UIToggleButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_ButtonComponent.reset();
}

void UIToggleButton::Initialize() {
    // The component doubles as the mark that this has run. SetButtonOn calls this each time, which
    // lets other objects set the state before the start.
    if (m_ButtonComponent)
        return;
    m_ButtonComponent.emplace(*this).RegisterTouchComponent(m_TouchPriority);
    m_ButtonComponent->getTouchHandler().m_swallowsTouches = m_SwallowsTouches;
    m_ButtonComponent->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;
    m_AnimatedSprite = GetComponent<VeltoAnimatedSprite>();
    if (!m_Sprite)
        m_Sprite = GetComponent<VeltoSprite>();
}

void UIToggleButton::SetButtonOn(bool on) {
    Initialize();
    m_ButtonOn = on;
    ShowLook(on);
    ShowIcon(on);
}

void UIToggleButton::CancelButton() {
    if (m_ButtonComponent)
        m_ButtonComponent->getTouchHandler().ClearClaimedTouches();
    // Called whether or not a press was under way, so observers get a ButtonCancel in either case.
    OnButtonCancel();
}

bool UIToggleButton::OnButtonDown() {
    if (!IsActive())
        return false;
    // Only a button that is off previews the on look; one that is on keeps its look while pressed.
    if (m_UseButtonPressState && !m_ButtonOn) {
        ShowLook(true);
        if (m_SwitchIconOnButtonPress)
            ShowIcon(true);
    }
    Report(ButtonState::ButtonDown);
    return true;
}

void UIToggleButton::EndPress(ButtonState state) {
    // Takes back the preview only while the button is off. If a fire has switched it on by now,
    // the on look stays.
    if (m_UseButtonPressState && !m_ButtonOn) {
        ShowLook(false);
        if (m_SwitchIconOnButtonPress)
            ShowIcon(false);
    }
    Report(state);
}

void UIToggleButton::OnButtonFire() {
    // Chosen before the flip, so m_ButtonOn is still the state before the tap.
    if (const auto& sound = m_ButtonOn ? m_ButtonIsDownSFX : m_ButtonFireSFX)
        AudioManager::Instance().PlayUISFX(sound);
    // Flipped before the report, so observers read the new state. In a group, a tap on the button
    // that is on turns it off here, and the group, hearing the report, turns it on again.
    SetButtonOn(!m_ButtonOn);
    Report(ButtonState::ButtonFire);
}

void UIToggleButton::Report(ButtonState state) {
    // Observers can read the state from the component during the notification; NotifyObservers
    // sets it back to idle afterwards.
    if (m_ButtonComponent)
        m_ButtonComponent->m_ButtonState = state;
    NotifyObservers(Value::Of(state));
}

void UIToggleButton::NotifyObservers(const Value& args) {
    BaseTouchable::NotifyObservers(args);
    // Checked here as well, since NotifyObservers is public and may be called when there is no
    // component.
    if (m_ButtonComponent)
        m_ButtonComponent->m_ButtonState = ButtonState::ButtonIdle;
}

void UIToggleButton::ShowLook(bool on) {
    // An animated sprite takes precedence, and the sprite names are then ignored. Otherwise an
    // empty name leaves the present frame as it is.
    if (m_AnimatedSprite)
        m_AnimatedSprite->Play(on ? m_ButtonOnAnimationId : m_ButtonOffAnimationId);
    else if (const auto& name = on ? m_ButtonOnSpriteName : m_ButtonOffSpriteName; m_Sprite && !name.empty())
        m_Sprite->SwitchSprite(name);
}

void UIToggleButton::ShowIcon(bool on) {
    if (const auto& name = on ? m_ButtonOnIconSpriteName : m_ButtonOffIconSpriteName;
        m_IconSprite && !name.empty())
        m_IconSprite->SwitchSprite(name);
}

void ToggleButtonGroup::Describe(Fields<ToggleButtonGroup>& fields) {
    fields.Add("m_ToggleBtnList", &ToggleButtonGroup::m_ToggleBtnList)
        .Add("m_Priority", &ToggleButtonGroup::Priority);
}

void ToggleButtonGroup::OnStart() {
    for (UIToggleButton* button : m_ToggleBtnList) {
        if (button)
            button->RegisterObserver(this);
    }
}

void ToggleButtonGroup::OnNotify(ISubject& subject, const Value& args) {
    const auto* button = dynamic_cast<UIToggleButton*>(&subject);
    const auto* state = args.TryGet<ButtonState>();
    if (!button || !state || *state != ButtonState::ButtonFire)
        return;
    // The buttons are settled before the group's own observers hear of it, so they find the tapped
    // one on and those with other ids off.
    SetActiveButton(button->m_UIButtonID);
    NotifyObservers(button->m_UIButtonID);
}

// An id that no button has turns them all off, and buttons that share the id go on together. Empty
// entries in the list are skipped.
void ToggleButtonGroup::SetActiveButton(int btnId) {
    for (UIToggleButton* button : m_ToggleBtnList) {
        if (button)
            button->SetButtonOn(button->m_UIButtonID == btnId);
    }
}

} // namespace plumette
