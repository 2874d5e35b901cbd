/*
 * Turns the finger events of a TouchHandler into calls on the owning widget. Registering hands the
 * handler to the TouchManager, and the destructor takes it back. A button judges its fingers by
 * the manager's raycast hits together with the touches that its handler has claimed. A drag
 * instead fixes a depth and an offset when the finger comes down, and each later move builds on
 * them.
 */
#include "toolkit/touch/TouchComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

BaseTouchComponent::BaseTouchComponent(const Component& owner, bool swallowsTouches)
    : m_Owner(&owner.Object()) {
    m_TouchHandler.m_swallowsTouches = swallowsTouches;
}

BaseTouchComponent::~BaseTouchComponent() {
    UnregisterTouchComponent();
}

void BaseTouchComponent::RegisterTouchComponent(TouchHandler::Priority priority) {
    m_TouchHandler.m_Priority = priority;
    if (!TouchManager::IsInstanceNull())
        TouchManager::Instance().AddTouchHandler(m_TouchHandler);
}

void BaseTouchComponent::UnregisterTouchComponent() {
    // The manager may already be gone when the destructor comes here.
    if (!TouchManager::IsInstanceNull())
        TouchManager::Instance().RemoveTouchHandler(m_TouchHandler);
}

bool ButtonComponent::FingerBegin(const TouchEvent& touch) {
    m_FingerBeginPosition = touch.position;
    return m_ButtonObj.OnButtonDown();
}

void ButtonComponent::FingerMove(const TouchEvent& touch) {
    // With a threshold of 10, a finger 6 across and 8 up from its start has travelled exactly 10,
    // which already cancels.
    if (m_CancelThreshold > 0 && glm::distance(m_FingerBeginPosition, touch.position) >= m_CancelThreshold) {
        // Cancelling can run owner code that discards this component, so the Ref is checked before
        // any member is used again.
        const Ref<TouchHandler> handler = &m_TouchHandler;
        handler->CancelAllTouches();
        if (!handler)
            return;
    }
    if (IsHeld())
        m_ButtonObj.OnButtonDown();
    else
        m_ButtonObj.OnButtonUp();
}

void ButtonComponent::FingerEnd(const TouchEvent& touch) {
    // Another claimed finger still over the button keeps it pressed, so lifting this one neither
    // fires nor cancels.
    if (IsHeld(touch.fingerId))
        return;
    if (IsUnder(touch.fingerId))
        m_ButtonObj.OnButtonFire();
    else
        m_ButtonObj.OnButtonCancel();
}

void ButtonComponent::FingerCancel(const TouchEvent&) {
    m_ButtonObj.OnButtonCancel();
}

bool ButtonComponent::IsUnder(int fingerId) const {
    return std::ranges::any_of(TouchManager::Instance().GetRaycastHitsList(fingerId),
                               [this](const sTouchHit& hit) { return hit.IsOn(m_Owner); });
}

bool ButtonComponent::IsHeld(std::optional<int> ignoredFinger) const {
    return std::ranges::any_of(m_TouchHandler.ClaimedTouches(), [&](const TouchEvent& claim) {
        // An empty ignoredFinger differs from every id, so no claim is skipped then.
        return claim.fingerId != ignoredFinger && IsUnder(claim.fingerId);
    });
}

bool TouchableComponent::FingerBegin(const TouchEvent& touch) {
    m_TouchComponentState = TouchableComponentState::TouchBegan;
    return m_DraggableObj.OnTouchBegan(touch);
}

void TouchableComponent::FingerMove(const TouchEvent& touch) {
    m_TouchComponentState = TouchableComponentState::TouchMoved;
    m_DraggableObj.OnTouchMoved(touch);
}

void TouchableComponent::FingerEnd(const TouchEvent& touch) {
    // The owner was already told of the cancel through OnTouchEnded.
    if (m_TouchComponentState == TouchableComponentState::TouchCancel)
        return;
    m_TouchComponentState = TouchableComponentState::TouchEnded;
    m_DraggableObj.OnTouchEnded(touch);
}

void TouchableComponent::FingerCancel(const TouchEvent& touch) {
    if (m_TouchComponentState == TouchableComponentState::TouchEnded)
        return;
    m_TouchComponentState = TouchableComponentState::TouchCancel;
    m_DraggableObj.OnTouchEnded(touch);
}

bool SliderComponent::FingerBegin(const TouchEvent& touch) {
    // While one finger is claimed, a second is refused without asking the owner.
    return m_TouchHandler.ClaimedTouches().empty() && m_DraggableObj.OnTouchBegan(touch);
}

bool DraggableComponent::FingerBegin(const TouchEvent& touch) {
    if (!SliderComponent::FingerBegin(touch))
        return false;
    const Vec3 position = m_Owner->GetTransform().Position();
    // Must precede DraggedPart, which reads the depth.
    m_Depth = m_AssignedCamera->WorldToScreenPoint(position).z;
    // Dragging on X_AXIS, an object at (5, 2, 0) grabbed at (4, 1, 0) gets the offset (1, 2, 0). A
    // finger at (7, 3, 0) then puts it at (8, 2, 0), with y and z unchanged.
    m_Offset = position - DraggedPart(touch);
    return true;
}

void DraggableComponent::FingerMove(const TouchEvent& touch) {
    if (!m_Owner)
        return;
    // Moved first, so the owner's OnTouchMoved sees the new position.
    m_Owner->GetTransform().SetPosition(m_Offset + DraggedPart(touch));
    SliderComponent::FingerMove(touch);
}

void DraggableComponent::AssignCamera(Camera* camera) {
    m_AssignedCamera = camera ? camera : Camera::Main().Get();
}

Vec3 DraggableComponent::DraggedPart(const TouchEvent& touch) const {
    // Indexed by Axis, so the rows must keep the order of eDragAxis.
    static constexpr std::array<Vec3, 7> kAxes{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
    return m_AssignedCamera->ScreenToWorldPoint(Vec3(touch.position, m_Depth)) *
           kAxes.at(static_cast<std::size_t>(Axis));
}

BlockingComponent::BlockingComponent(const Component& owner) : BaseTouchComponent(owner, true) {
    m_TouchHandler.m_HandleMultipleTouch = true;
}

void TouchBlocker::Describe(Fields<TouchBlocker>& fields) {
    fields.Add("m_Priority", &TouchBlocker::m_Priority);
}

void TouchBlocker::OnStart() {
    blockingComponent.emplace(*this).RegisterTouchComponent(m_Priority);
}

} // namespace plumette
