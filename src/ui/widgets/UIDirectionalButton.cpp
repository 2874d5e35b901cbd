/*
 * Splits one collider into a left and a right half and drives a button for each. Touches are
 * turned into a direction, and a change of direction presses one button and cancels the other
 * before observers are told. Lifting the finger cancels too, so the two buttons are never fired
 * from here.
 */
#include "ui/widgets/UIDirectionalButton.h"

#include "base/Log.h"
#include "engine/input/Collider.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void UIDirectionalButton::Describe(Fields<UIDirectionalButton>& fields) {
    fields.Add("m_TouchPriority", &UIDirectionalButton::m_TouchPriority)
        .Add("m_SwallowsTouches", &UIDirectionalButton::m_SwallowsTouches)
        .Add("m_UseMultiTouches", &UIDirectionalButton::m_UseMultiTouches)
        .Add("m_ButtonLeft", &UIDirectionalButton::m_ButtonLeft)
        .Add("m_ButtonRight", &UIDirectionalButton::m_ButtonRight);
}

void UIDirectionalButton::OnStart() {
    m_Touch.emplace(*this, m_SwallowsTouches).RegisterTouchComponent(m_TouchPriority);
    m_Touch->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;
}

void UIDirectionalButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_Touch.reset();
}

bool UIDirectionalButton::OnTouchBegan(const TouchEvent& touch) {
    // Treats the start as a move, so the half under the finger is pressed at once.
    OnTouchMoved(touch);
    return true;
}

void UIDirectionalButton::OnTouchMoved(const TouchEvent& touch) {
    const eDirection direction = DirectionAt(touch.position);
    Log::Message("Dir: {}", EnumName(direction));
    // Moves within one half stop here, so its button gets a single down per entry.
    if (direction == m_CurrentDirection)
        return;
    for (const auto& [side, button] :
         {std::pair{eDirection::LEFT, m_ButtonLeft}, {eDirection::RIGHT, m_ButtonRight}}) {
        // Sliding from left to right cancels the left button and presses the right. Sliding off
        // the area cancels both, even the one not pressed.
        if (side == direction)
            button->OnButtonDown();
        else
            button->OnButtonCancel();
    }
    SetDirection(direction);
}

void UIDirectionalButton::OnTouchEnded(const TouchEvent&) {
    if (m_CurrentDirection != eDirection::NONE)
        (m_CurrentDirection == eDirection::LEFT ? m_ButtonLeft : m_ButtonRight)->OnButtonCancel();
    SetDirection(eDirection::NONE);
}

UIDirectionalButton::eDirection UIDirectionalButton::DirectionAt(Vec2 screenPoint) const {
    const Vec2 point = CameraManager::Instance().GUICamera()->ScreenToWorldPoint(screenPoint);
    const Bounds bounds = GetComponent<Collider>()->WorldBounds();
    // The point takes the centre's depth, so only x and y decide whether it is inside.
    if (!bounds.Contains(Vec3(point, bounds.center.z)))
        return eDirection::NONE;
    // With a centre at x = 5, 4.9 is left and 5 itself is right.
    return point.x < bounds.center.x ? eDirection::LEFT : eDirection::RIGHT;
}

void UIDirectionalButton::SetDirection(eDirection direction) {
    // Stored before notifying, so observers that call Direction get the new value.
    m_CurrentDirection = direction;
    NotifyObservers(Value::Of(direction));
}

} // namespace plumette
