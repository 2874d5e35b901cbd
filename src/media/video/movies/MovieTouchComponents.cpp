/*
 * Handles taps on the movie screen while a movie plays, and turns them into showing a button,
 * stopping, skipping or an action. Each component registers for touches when created, stretches
 * its collider over the screen at start and gives the touches up when destroyed. A press on the
 * button itself arrives separately, as a notification from the subject. Skipping goes by message
 * to the object that bears the player's module key, so these components hold no reference to the
 * movie screen.
 */
#include "media/video/movies/MovieTouchComponents.h"

#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/video/movies/MovieViews.h"

namespace plumette {

void NativeMoviePlayerComponent::Describe(Fields<NativeMoviePlayerComponent>& fields) {
    using Self = NativeMoviePlayerComponent;
    fields.Inherit<Observer>();
    fields.Add("m_Button", &Self::m_Button).Add("m_TouchPriority", &Self::m_TouchPriority);
    fields.Add("m_IsButtonAlwaysVisible", &Self::m_IsButtonAlwaysVisible);
    fields.Add("m_ShowButtonAtStart", &Self::m_ShowButtonAtStart);
    fields.Add("m_UseSkipButton", &Self::m_UseSkipButton);
    fields.Add("m_UseFullScreenTransparentButton", &Self::m_UseFullScreenTransparentButton);
}

bool NativeMoviePlayerComponent::TakesTaps() const {
    return IsEnabled() && NativeMoviePlayer::IsPlaying();
}

// False means that the tap was not used, because the component is disabled or no movie plays. A
// tap on a component whose button is always visible changes nothing but still counts as used.
bool NativeMoviePlayerComponent::OnTapped(const TouchEvent&) {
    if (!TakesTaps())
        return false;
    if (!m_Button)
        NativeMoviePlayer::Stop(true);
    else if (!m_IsButtonAlwaysVisible)
        SetButtonVisiblility(!m_Button->Object().IsActive());
    return true;
}

void NativeMoviePlayerComponent::SetButtonVisiblility(bool state) {
    if (m_Button)
        m_Button->Object().SetActive(state);
}

// Does nothing for a button of another type, since only the skip button remembers a pose to go
// back to.
void NativeMoviePlayerComponent::InitSkipButton() {
    if (auto* button = dynamic_cast<NativeMoviePlayerSkipButton*>(m_Button.Get()))
        button->Init(m_IsButtonAlwaysVisible);
}

void NativeMoviePlayerComponent::OnCreate() {
    m_TappableComponent.emplace(*this).RegisterTouchComponent(m_TouchPriority);
}

void NativeMoviePlayerComponent::OnStart() {
    Observer::OnStart();
    // Covers the whole screen, so that a tap counts wherever it lands.
    if (const auto collider = GetComponent<BoxCollider>())
        collider->Size = Vec3(Screen::Size(), 1);
    SetButtonVisiblility(m_ShowButtonAtStart);
}

void NativeMoviePlayerComponent::OnFrame() {
    // Set again each frame, so a button hidden elsewhere, or by m_ShowButtonAtStart, comes back.
    if (m_IsButtonAlwaysVisible)
        SetButtonVisiblility(true);
}

void NativeMoviePlayerActionComponent::OnNotify(ISubject& subject, const Value& args) {
    if (!IsFired(m_Button, subject, args))
        return;
    SetButtonVisiblility(m_IsButtonAlwaysVisible);
    NativeMoviePlayerView::OnActionButtonFire();
}

void NativeMoviePlayerSkipComponent::Describe(Fields<NativeMoviePlayerSkipComponent>& fields) {
    using Self = NativeMoviePlayerSkipComponent;
    fields.Inherit<NativeMoviePlayerComponent>();
    fields.Add("m_LandscapeButtonAnchor", &Self::m_LandscapeButtonAnchor);
    fields.Add("m_PortraitButtonAnchor", &Self::m_PortraitButtonAnchor);
    fields.Add("m_SkipTimer", &Self::m_SkipTimer);
}

void NativeMoviePlayerSkipComponent::Skip() {
    // The timer must fall below zero, not just reach it: even a timer of 0 blocks skipping until
    // the first frame has taken its time off.
    if (m_SkipTimer >= 0)
        return;
    if (const auto screen = Scenes::FindObject(NativeMoviePlayer::MODULE_KEY))
        screen->SendMessage("OnMovieSkipped");
    else
        Log::Error("The callback object \"{}\" was not found.", NativeMoviePlayer::MODULE_KEY);
}

void NativeMoviePlayerSkipComponent::OnNotify(ISubject& subject, const Value& args) {
    if (IsFired(m_Button, subject, args))
        Skip();
}

bool NativeMoviePlayerSkipComponent::OnTapped(const TouchEvent& touch) {
    // With the skip button in use, a hidden button must be shown first: one tap reveals it through
    // the base class and the next one skips. Without it, the first tap skips. Either way the timer
    // still decides.
    const bool skips =
        m_Button && m_UseFullScreenTransparentButton && (!m_UseSkipButton || m_Button->Object().IsActive());
    if (!skips || !TakesTaps())
        return NativeMoviePlayerComponent::OnTapped(touch);
    Skip();
    return true;
}

void NativeMoviePlayerSkipComponent::OnStart() {
    NativeMoviePlayerComponent::OnStart();
    // The anchor is chosen once, at start. Keeping the local pose makes the button take its place
    // relative to the new parent.
    const bool isPortrait = CameraManager::Instance().GUICamera()->Aspect() < 1;
    if (const auto anchor = isPortrait ? m_PortraitButtonAnchor : m_LandscapeButtonAnchor; anchor && m_Button)
        m_Button->Object().SetParent(&anchor->Object(), Keep::LocalPose);
}

void NativeMoviePlayerSkipComponent::OnFrame() {
    NativeMoviePlayerComponent::OnFrame();
    m_SkipTimer -= Time::Delta();
}

void NativeMoviePlayerSkipButton::Init(bool isButtonVisible) {
    GetTransform().SetLocalPosition(m_DefaultLocalPosition);
    GetTransform().SetLocalScale(m_DefaultLocalScale);
    Object().SetActive(isButtonVisible);
}

// The pose is recorded here, so Init must come after creation; earlier it would apply the field
// defaults.
void NativeMoviePlayerSkipButton::OnCreate() {
    UIButton::OnCreate();
    m_DefaultLocalPosition = GetTransform().LocalPosition();
    m_DefaultLocalScale = GetTransform().LocalScale();
}

} // namespace plumette
