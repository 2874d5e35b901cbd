/*
 * Turns touches on a tray's surface into two states and a world position, which the tray reads
 * back from the controller handed to its touch calls. OnTouchBegan records the starting points,
 * OnTouchMoved measures from them, and OnTouchEnded lets the tray see the final states before
 * going idle. Wheel notches go straight to the tray.
 */
#include "game/trays/ScrollTouchController.h"

#include "game/scene/cameras/CameraManager.h"
#include "game/trays/BaseItemController.h"

namespace plumette {

void ScrollTouchController::Describe(Fields<ScrollTouchController>& fields) {
    using Self = ScrollTouchController;
    fields.Add("m_ScrollItemController", &Self::m_ScrollItemController);
    fields.Add("m_DraggingOutsideCancels", &Self::m_DraggingOutsideCancels);
    fields.Add("m_AssignedCamera", &Self::m_AssignedCamera);
    fields.Add("m_HandleMutipleTouch", &Self::m_HandleMutipleTouch);
    fields.Add("m_CancelPreviousTouches", &Self::m_CancelPreviousTouches);
    fields.Add("m_DragDeltaTolerance", &Self::m_DragDeltaTolerance)
        .Add("m_TouchFactor", &Self::m_TouchFactor);
}

void ScrollTouchController::OnStart() {
    if (!m_AssignedCamera)
        m_AssignedCamera = CameraManager::Instance().GUICamera();
    RegisterTouchComponent();
}

void ScrollTouchController::RegisterTouchComponent() {
    // Emplacing destroys an earlier component, so registering again replaces it. The two flags
    // belong to the new component's handler and have to be set each time.
    m_TouchComponent.emplace(*this, false).RegisterTouchComponent(m_ScrollItemController->TouchPriority());
    m_TouchComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMutipleTouch;
    m_TouchComponent->getTouchHandler().m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void ScrollTouchController::CancelTouches() {
    if (m_TouchComponent)
        m_TouchComponent->getTouchHandler().CancelAllTouches();
}

bool ScrollTouchController::OnTouchBegan(const TouchEvent& touch) {
    BaseItemController* tray = m_ScrollItemController;
    // The move and end handlers use the tray without a check, so a touch without one is refused
    // here.
    if (!tray || tray->IsItemContainerDragged() || tray->ItemContainers().empty())
        return false;
    m_TouchState = TouchStates::TouchStart;
    m_TouchSubState = TouchSubStates::TouchFail;
    m_LastTouchedPosition = m_AssignedCamera->ScreenToWorldPoint(touch.position);
    m_DragPositionOffset = m_StartPosition = GetTransform().Position();
    return tray->OnTouchStart(*this);
}

void ScrollTouchController::OnTouchMoved(const TouchEvent& touch) {
    BaseItemController& tray = *m_ScrollItemController;
    if (tray.IsItemContainerDragged()) {
        m_TouchSubState = TouchSubStates::TouchFail;
        tray.OnTouchMoved(*this);
        return;
    }
    // Travel is measured from where the finger came down, not from the previous move. With the
    // surface at x 0, a factor of 1 and a finger gone from 100 to 130, the offset is 30.
    const Vec2 travel = Vec2(m_AssignedCamera->ScreenToWorldPoint(touch.position)) - m_LastTouchedPosition;
    m_DragPositionOffset = m_StartPosition + Vec3(travel * m_TouchFactor, 0);
    if (m_TouchSubState == TouchSubStates::TouchOutside)
        return;

    // A scroll needs some movement along the axis, but the whole length is held against that
    // axis's tolerance. On axis 0 with a tolerance of 10, a travel of (8, 7) is about 10.6 long
    // and scrolls, while (0, 20) does not.
    if (m_DraggingOutsideCancels && !IsTouchInsideCollider(touch)) {
        m_TouchSubState = TouchSubStates::TouchOutside;
    } else if (const int axis = tray.Axis();
               travel[axis] != 0 && glm::length(travel) > m_DragDeltaTolerance[axis]) {
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchScroll;
    } else {
        return;
    }
    tray.OnTouchMoved(*this);
}

bool ScrollTouchController::IsTouchInsideCollider(const TouchEvent& touch) const {
    const Bounds bounds = GetComponent<Collider>()->WorldBounds();
    const int across = m_ScrollItemController->CrossAxis();
    const float touched = m_AssignedCamera->ScreenToWorldPoint(touch.position)[across];
    return touched >= bounds.Min()[across] && touched <= bounds.Max()[across];
}

void ScrollTouchController::OnTouchEnded(const TouchEvent& /*touch*/) {
    // The sub-state is left alone until the tray has returned, so that it can tell whether the
    // touch had been scrolling.
    m_TouchState = TouchStates::TouchEnd;
    m_ScrollItemController->OnTouchEnd(*this);
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

bool ScrollTouchController::OnWheelTurned(float notches) {
    return m_ScrollItemController && m_ScrollItemController->OnWheelTurned(notches);
}

} // namespace plumette
