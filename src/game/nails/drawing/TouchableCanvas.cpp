/*
 * Turns touches into strokes on a canvas. Each finger has a slot that holds its last position, and
 * a move draws from there to the new one. The camera is looked up at the first accepted touch and
 * kept, and the other handlers do nothing with a slot until it is there. Observers are told of a
 * touch even when it drew nothing.
 */
#include "game/nails/drawing/TouchableCanvas.h"

#include "game/scene/cameras/CameraManager.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

using TouchState = TouchableComponent::TouchableComponentState;

void TouchableCanvas::Describe(Fields<TouchableCanvas>& fields) {
    fields.Inherit<drawing::Canvas>();
    fields.Add("m_TouchPriority", &TouchableCanvas::m_TouchPriority)
        .Add("m_SwallowsTouches", &TouchableCanvas::m_SwallowsTouches)
        .Add("m_HandleMultipleTouch", &TouchableCanvas::m_HandleMultipleTouch)
        .Add("m_CancelPreviousTouches", &TouchableCanvas::m_CancelPreviousTouches)
        .Add("m_CameraKey", &TouchableCanvas::m_CameraKey)
        .Add("m_TouchOffset", &TouchableCanvas::m_TouchOffset)
        .Add("m_IsEnabled", &TouchableCanvas::m_IsEnabled);
}

void TouchableCanvas::OnCreate() {
    Canvas::OnCreate();
    // Sized once, so pointers from SlotOf stay valid while a touch is handled.
    m_Fingers.resize(TouchManager::Instance().MaxTouchesCount);
}

void TouchableCanvas::OnStart() {
    Canvas::OnStart();
    m_TouchableComponent.emplace(*this, m_SwallowsTouches).RegisterTouchComponent(m_TouchPriority);
    TouchHandler& handler = m_TouchableComponent->getTouchHandler();
    handler.m_HandleMultipleTouch = m_HandleMultipleTouch;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void TouchableCanvas::OnDestroy() {
    Canvas::OnDestroy();
    m_TouchableComponent.reset();
}

// Only OnTouchBegan checks m_IsEnabled, so touches already under way have to be cancelled here.
// Before OnStart there is no component, and just the flag changes.
void TouchableCanvas::SetTouchEnabled(bool enabled) {
    if (!enabled && m_TouchableComponent)
        m_TouchableComponent->getTouchHandler().CancelAllTouches();
    m_IsEnabled = enabled;
}

Vec3 TouchableCanvas::LastTouchPosition() const {
    return CameraManager::Instance().GUICamera()->ScreenToWorldPoint(m_Fingers.at(0).screenPosition);
}

// Gives the origin until a touch has selected the camera.
Vec3 TouchableCanvas::LastTouchPositionOfSelectedCamera() const {
    return m_Camera ? m_Camera->ScreenToWorldPoint(m_Fingers.at(0).screenPosition) : Vec3(0);
}

TouchableCanvas::Finger* TouchableCanvas::SlotOf(const TouchEvent& touch) {
    // A negative finger id wraps to a huge slot number and is turned away by the size check.
    const auto slot = static_cast<size_t>(touch.fingerId);
    return m_Camera && slot < m_Fingers.size() ? &m_Fingers[slot] : nullptr;
}

// Needs m_Camera, which SlotOf has checked. The offset is added in world units and shifts only the
// canvas position; the screen position stays that of the finger itself.
void TouchableCanvas::Follow(Finger& finger, Vec2 screenPosition) const {
    const Vec3 world = m_Camera->ScreenToWorldPoint(screenPosition) + Vec3(m_TouchOffset, 0);
    finger.screenPosition = screenPosition;
    finger.canvasPosition = WorldPositionToTexturePosition(world, finger.wasInside);
}

bool TouchableCanvas::OnTouchBegan(const TouchEvent& touch) {
    if (!m_IsEnabled)
        return false;
    if (!m_Camera) {
        const CameraManager& cameras = CameraManager::Instance();
        m_Camera = m_CameraKey.empty() ? cameras.MainCamera() : cameras[m_CameraKey];
    }
    if (Finger* finger = SlotOf(touch)) {
        Follow(*finger, touch.position);
        if (finger->wasInside) {
            OnStrokeBegan(finger->canvasPosition);
            // Both ends are the same pixel, so a tap without any movement still leaves a stamp.
            RenderLine(finger->canvasPosition, finger->canvasPosition);
        }
    }
    NotifyObservers(Value::Of(TouchState::TouchBegan));
    return true;
}

void TouchableCanvas::OnTouchMoved(const TouchEvent& touch) {
    if (Finger* finger = SlotOf(touch)) {
        // Copied before Follow overwrites the slot, as the line needs both the old and the new
        // end.
        const Finger before = *finger;
        Follow(*finger, touch.position);
        // One end inside is enough, so a stroke that crosses the border is drawn on its way in and
        // out.
        if (before.wasInside || finger->wasInside) {
            if (m_UseSmoothLine)
                RenderSmoothLine(before.canvasPosition, finger->canvasPosition, finger->heading);
            else
                RenderLine(before.canvasPosition, finger->canvasPosition);
            OnStrokeReached(finger->canvasPosition);
        }
        // Once the finger has left, its old direction must not bend the line it draws on coming
        // back.
        if (before.wasInside && !finger->wasInside)
            finger->heading = {};
    }
    NotifyObservers(Value::Of(TouchState::TouchMoved));
}

void TouchableCanvas::OnTouchEnded(const TouchEvent&) {
    NotifyObservers(Value::Of(TouchState::TouchEnded));
}

} // namespace plumette
