/*
 * Turns touch events into a button's state, looks, sounds, responses and notifications. The touch
 * component is built in OnCreate from the configured fields and calls back through the OnButton
 * methods. Each of these sets the state, raises its response and then notifies the observers,
 * which sends the state and returns it to idle. The setters keep the fields and a live component
 * in step, so they work both before and after creation.
 */
#include "ui/widgets/UIButton.h"

#include "media/audio/AudioManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Add("m_IsEnabled", &UIButton::m_IsEnabled)
        .Add("m_UIButtonID", &UIButton::m_UIButtonID)
        .Add("m_ActionKey", &UIButton::m_ActionKey)
        .Add("m_TelemetryEnabled", &UIButton::m_TelemetryEnabled);
    fields.Add("m_Sprite", &UIButton::m_Sprite)
        .Add("m_ButtonUpSpriteName", &UIButton::m_ButtonUpSpriteName)
        .Add("m_ButtonDownSpriteName", &UIButton::m_ButtonDownSpriteName)
        .Add("m_ButtonDisableSpriteName", &UIButton::m_ButtonDisableSpriteName);
    fields.Add("m_IconSprite", &UIButton::m_IconSprite)
        .Add("m_IconEnableSpriteName", &UIButton::m_IconEnableSpriteName)
        .Add("m_IconDisableSpriteName", &UIButton::m_IconDisableSpriteName)
        .Add("m_IconObject", &UIButton::m_IconObject)
        .Add("m_IconObjectDownOffset", &UIButton::m_IconObjectDownOffset);
    fields.Add("m_ButtonFireSFX", &UIButton::m_ButtonFireSFX)
        .Add("m_ButtonDownSFX", &UIButton::m_ButtonDownSFX)
        .Add("m_IsPlaySFXOneShot", &UIButton::m_IsPlaySFXOneShot)
        .Add("m_MuteSFX", &UIButton::m_MuteSFX);
    fields.Add("m_TouchPriority", &UIButton::m_TouchPriority)
        .Add("m_SwallowsTouches", &UIButton::m_SwallowsTouches)
        .Add("m_UseMultiTouches", &UIButton::m_UseMultiTouches)
        .Add("m_CancelPreviousTouches", &UIButton::m_CancelPreviousTouches)
        .Add("m_CancelThreshold", &UIButton::m_CancelThreshold);
}

// Copies the settings into the new component; values set earlier through the setters take effect
// here.
void UIButton::OnCreate() {
    m_ButtonComponent.emplace(*this).RegisterTouchComponent(m_TouchPriority);
    TouchHandler& handler = m_ButtonComponent->getTouchHandler();
    handler.m_swallowsTouches = m_SwallowsTouches;
    handler.m_HandleMultipleTouch = m_UseMultiTouches;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
    m_ButtonComponent->m_CancelThreshold = m_CancelThreshold;
}

// Records where the icon rests. MoveIcon does nothing before this, so the icon is never placed
// relative to an unknown position.
void UIButton::OnStart() {
    if (m_IconObject)
        m_IconObjectInitialPosition = m_IconObject->LocalPosition();
    RefreshVisualStartState();
}

void UIButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    // From here on GetTouchHandler returns null, State reads as idle and the setters change only
    // the fields.
    m_ButtonComponent.reset();
}

// Changes only the flag and the looks. A press under way keeps its state and its touches; call
// CancelButton to end it.
void UIButton::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    ShowEnabledLook();
}

// Searches the children only while no sprite is set, so one assigned in the data wins.
void UIButton::RefreshVisualStartState() {
    if (!m_Sprite)
        m_Sprite = GetComponentInChildren<VeltoSprite>();
    ShowEnabledLook();
}

void UIButton::ShowEnabledLook() {
    SwitchSprite(m_IsEnabled ? m_ButtonUpSpriteName : m_ButtonDisableSpriteName);
    SwitchIconSprite(m_IsEnabled ? m_IconEnableSpriteName : m_IconDisableSpriteName);
}

void UIButton::SwitchSprite(std::string_view name) {
    if (m_Sprite && !name.empty())
        m_Sprite->SwitchSprite(name);
}

void UIButton::SwitchIconSprite(std::string_view name) {
    if (m_IconSprite && !name.empty())
        m_IconSprite->SwitchSprite(name);
}

Ref<TouchHandler> UIButton::GetTouchHandler() {
    return m_ButtonComponent ? &m_ButtonComponent->getTouchHandler() : nullptr;
}

// The field keeps the value for OnCreate, while an existing handler gets it at once.
void UIButton::SetTouchPriority(TouchHandler::Priority priority) {
    m_TouchPriority = priority;
    if (const auto handler = GetTouchHandler())
        handler->m_Priority = priority;
}

void UIButton::SetCancelThreshold(float pixels) {
    m_CancelThreshold = pixels;
    if (m_ButtonComponent)
        m_ButtonComponent->m_CancelThreshold = pixels;
}

void UIButton::SetSwallowsTouches(bool swallows) {
    m_SwallowsTouches = swallows;
    if (const auto handler = GetTouchHandler())
        handler->m_swallowsTouches = swallows;
}

void UIButton::CancelButton() {
    if (const auto handler = GetTouchHandler())
        handler->ClearClaimedTouches();
    OnButtonCancel();
}

// A refused press returns before anything changes, so neither the responses nor the observers hear
// of it.
bool UIButton::OnButtonDown() {
    if (!IsActive() || !m_IsEnabled)
        return false;
    // Must come before NotifyObservers, which sends the stored state and then resets it. Handlers
    // of the response can also read it through State.
    SetState(ButtonState::ButtonDown);
    SwitchSprite(m_ButtonDownSpriteName);
    PlaySound(m_ButtonDownSFX);
    ButtonDownResponse();
    NotifyObservers();
    MoveIcon(m_IconObjectDownOffset);
    return true;
}

void UIButton::OnButtonUp() {
    SetState(ButtonState::ButtonUp);
    SwitchSprite(m_ButtonUpSpriteName);
    ButtonUpResponse();
    MoveIcon({});
    NotifyObservers();
}

void UIButton::OnButtonFire() {
    SwitchSprite(m_ButtonUpSpriteName);
    if (m_TelemetryEnabled) {
        // With a current context named Shop, an object named Buy logs Shop.Buy_Tapped; without a
        // context it logs Buy_Tapped.
        const std::string context =
            VeltoTelemetry::HasContext() ? VeltoTelemetry::GetCurrentContext()->ContextName() + '.' : "";
        VeltoTelemetry::LogEvent(context + Object().Name() + "_Tapped");
    }
    // Without a component there is no state to report, so response and notification are skipped,
    // but the sound and the icon's return still follow.
    if (m_ButtonComponent) {
        SetState(ButtonState::ButtonFire);
        ButtonFiredResponse();
        NotifyObservers();
    }
    PlayButtonFireSFX();
    MoveIcon({});
}

void UIButton::OnButtonCancel() {
    SetState(ButtonState::ButtonCancel);
    // A button disabled during a press keeps its disabled sprite when that press is cancelled.
    if (m_IsEnabled)
        SwitchSprite(m_ButtonUpSpriteName);
    ButtonCancelResponse();
    MoveIcon({});
    NotifyObservers();
}

// A null or ButtonState argument is replaced by the button's own state, so a caller cannot
// announce a state that was not set. Other values pass through unchanged and leave the state
// alone.
void UIButton::NotifyObservers(const Value& args) {
    if (!args.IsNull() && !args.Is<ButtonState>()) {
        BaseTouchable::NotifyObservers(args);
    } else if (m_ButtonComponent) {
        BaseTouchable::NotifyObservers(Value::Of(State()));
        // Reset after sending, so the state lasts through the observers' calls and reads as idle
        // between events.
        SetState(ButtonState::ButtonIdle);
    }
}

// An observer may listen to several buttons, so the sender's identity is compared as well. A
// payload that is not a ButtonState matches no event.
bool UIButton::Is(ButtonState state, const ISubject& subject, const Value& args) const {
    const auto* sent = args.TryGet<ButtonState>();
    return &subject == this && sent && *sent == state;
}

void UIButton::SetState(ButtonState state) {
    if (m_ButtonComponent)
        m_ButtonComponent->m_ButtonState = state;
}

// Offsets count from the rest position, not the current one, so repeated down events do not add
// up: rest 10 with offset -4 gives 6 each time, and a zero offset brings back 10.
void UIButton::MoveIcon(Vec3 fromRest) {
    if (m_IconObject && m_IconObjectInitialPosition)
        m_IconObject->SetLocalPosition(*m_IconObjectInitialPosition + fromRest);
}

void UIButton::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
    if (clip && !m_MuteSFX)
        AudioManager::Instance().PlayUISFX(clip, m_IsPlaySFXOneShot);
}

} // namespace plumette
