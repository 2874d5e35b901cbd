/*
 * Reduces a touch to two states and a world position that observers can read when they are
 * notified. The touch handlers themselves are left to derived classes, which build them from the
 * steps here: BeginTouch, TrackTouch for each new position, CheckEndTapAction and FinishTouch. The
 * tap check has to come before FinishTouch, because it needs the TouchStart state that FinishTouch
 * replaces.
 */
#include "game/trays/TouchedItem.h"

#include <cmath>

#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

void TouchedItem::Describe(Fields<TouchedItem>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_TouchPriority", &TouchedItem::m_TouchPriority);
    fields.Add("m_HandleMultipleTouch", &TouchedItem::m_HandleMultipleTouch);
    fields.Add("m_AssignedCamera", &TouchedItem::m_AssignedCamera).Add("m_SFXTap", &TouchedItem::m_SFXTap);
}

void TouchedItem::OnStart() {
    SubjectObserver::OnStart();
    if (!m_AssignedCamera)
        m_AssignedCamera = CameraManager::Instance().GUICamera();
    RegisterTouchComponent();
}

void TouchedItem::OnDestroy() {
    SubjectObserver::OnDestroy();
    if (m_TouchableComponent)
        m_TouchableComponent->UnregisterTouchComponent();
}

void TouchedItem::RegisterTouchComponent() {
    m_TouchableComponent.emplace(*this, SwallowsTouches()).RegisterTouchComponent(m_TouchPriority);
    GetTouchHandler()->m_HandleMultipleTouch = m_HandleMultipleTouch;
}

Ref<TouchHandler> TouchedItem::GetTouchHandler() {
    return m_TouchableComponent ? &m_TouchableComponent->getTouchHandler() : nullptr;
}

void TouchedItem::SetTouchPriority(TouchHandler::Priority priority) {
    m_TouchPriority = priority;
    // Before the item has started there is no registration to replace; OnStart will use the stored
    // priority.
    if (m_TouchableComponent)
        RegisterTouchComponent();
}

bool TouchedItem::IsTapping() const {
    return m_TouchState == TouchStates::TouchStart && m_TouchSubState == TouchSubStates::TouchFail;
}

void TouchedItem::BeginTouch(const TouchEvent& touch) {
    m_TouchState = TouchStates::TouchStart;
    TrackTouch(touch);
    m_LastTouchedPosition = m_CurrentTouchedPosition;
    // Keeps the grabbed point under the finger: an item at (100, 50) grabbed at (90, 45) has an
    // offset of (10, 5), so a finger at (200, 45) puts it at (210, 50).
    m_OffSet = GetTransform().Position() - m_CurrentTouchedPosition;
    NotifyObservers();
}

void TouchedItem::TrackTouch(const TouchEvent& touch) {
    m_CurrentTouchedPosition = m_AssignedCamera->ScreenToWorldPoint(touch.position);
}

void TouchedItem::FollowFinger(Transform& moved) const {
    moved.SetPosition({Vec2(m_CurrentTouchedPosition) + m_OffSet, moved.Position().z});
}

void TouchedItem::CheckEndTapAction(const TouchEvent& touch) {
    // The component is needed below for its handler's claimed touches, so an item that has been
    // unregistered during the touch gets no tap.
    if (!IsTapping() || touch.phase == TouchPhase::Canceled || !m_TouchableComponent)
        return;
    const auto covers = [this](int fingerId) {
        const auto hits = TouchManager::Instance().GetRaycastHitsList(fingerId);
        return std::ranges::any_of(hits, [this](const sTouchHit& hit) { return hit.IsOn(&Object()); });
    };
    const auto isAnotherOnIt = [&](const TouchEvent& held) {
        return held.fingerId != touch.fingerId && covers(held.fingerId);
    };
    if (covers(touch.fingerId) && std::ranges::none_of(GetTouchHandler()->ClaimedTouches(), isAnotherOnIt)) {
        m_TouchSubState = TouchSubStates::TouchTap;
        OnTap();
    }
}

void TouchedItem::RepairPosition(bool alsoY) {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    if (std::isnan(position.x) || (alsoY && std::isnan(position.y)))
        transform.SetPosition(m_LastValidPosition);
    else
        m_LastValidPosition = position;
}

void TouchedItem::FinishTouch(const TouchEvent& touch) {
    m_TouchState = TouchStates::TouchEnd;
    // A cancelled touch loses its sub-state before the observers hear of it, so a drag that was
    // broken off does not look like a completed one. The reset waits until they have been told, as
    // they read the states during the call.
    if (touch.phase == TouchPhase::Canceled)
        m_TouchSubState = TouchSubStates::TouchFail;
    NotifyObservers();
    ResetTouchStates();
}

void TouchedItem::PlayTapSFX() {
    if (m_SFXTap)
        AudioManager::Instance().PlaySFX(m_SFXTap);
}

void TouchedItem::ResetTouchStates() {
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

} // namespace plumette
