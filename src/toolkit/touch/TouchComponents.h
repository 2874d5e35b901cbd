#pragma once

// Plain objects that connect a component's collider to the touch routing. The owner keeps one as a member:
//
//     m_Button.emplace(*this);  // std::optional<ButtonComponent>, in OnCreate or OnStart
//     m_Button->RegisterTouchComponent(m_TouchPriority);

#include "engine/scene/Component.h"
#include "toolkit/touch/TouchHandler.h"

namespace plumette {

class Camera;

/// The owner of a ButtonComponent.
class IButton {
public:
    /// True to take the finger. Called again for each move over the button.
    virtual bool OnButtonDown() = 0;
    /// For each move off the button.
    virtual void OnButtonUp() = 0;
    virtual void OnButtonFire() = 0;
    virtual void OnButtonCancel() = 0;
    /// False while OnButtonDown would refuse every finger.
    virtual bool IsPressable() const { return true; }

protected:
    ~IButton() = default;
};

/// A component that the mouse wheel scrolls, turned over its object's collider.
class IWheelScrollable {
public:
    /// `notches`: away from the user. True when it scrolled.
    virtual bool OnWheelTurned(float notches) = 0;

protected:
    ~IWheelScrollable() = default;
};

/// The owner of a component that follows fingers. A cancelled finger is reported as ended.
class ITouchable {
public:
    /// True to take the finger.
    virtual bool OnTouchBegan(const TouchEvent& touch) = 0;
    virtual void OnTouchMoved(const TouchEvent& touch) = 0;
    virtual void OnTouchEnded(const TouchEvent& touch) = 0;

protected:
    ~ITouchable() = default;
};

/// The owner of a TappableComponent.
class ITappable {
public:
    /// As the finger comes down. True to take it.
    virtual bool OnTapped(const TouchEvent& touch) = 0;

protected:
    ~ITappable() = default;
};

template <class T, class Interface>
concept ComponentWith = std::derived_from<T, Component> && std::derived_from<T, Interface>;

/// Owns the handler, and unregisters it when discarded.
class BaseTouchComponent : public ITouchHandler {
public:
    virtual ~BaseTouchComponent();

    Ref<SceneObject> Owner() const override { return m_Owner; }
    TouchHandler& getTouchHandler() { return m_TouchHandler; }
    const TouchHandler& getTouchHandler() const { return m_TouchHandler; }

    /// Only sets the priority while there is no TouchManager.
    void RegisterTouchComponent(TouchHandler::Priority priority = TouchHandler::kDefaultPriority);
    void UnregisterTouchComponent();

    void FingerMove(const TouchEvent&) override {}
    void FingerEnd(const TouchEvent&) override {}
    void FingerCancel(const TouchEvent&) override {}

protected:
    BaseTouchComponent(const Component& owner, bool swallowsTouches);

    Ref<SceneObject> m_Owner;
    TouchHandler m_TouchHandler{*this};
};

/// Fires when a finger that came down on the object also lifts over it.
class ButtonComponent : public BaseTouchComponent {
public:
    enum class ButtonState { ButtonIdle, ButtonDown, ButtonUp, ButtonCancel, ButtonFire };
    BOOST_DESCRIBE_NESTED_ENUM(ButtonState, ButtonIdle, ButtonDown, ButtonUp, ButtonCancel, ButtonFire)

    template <ComponentWith<IButton> T>
    explicit ButtonComponent(T& owner) : BaseTouchComponent(owner, true), m_ButtonObj(owner) {}

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;
    void FingerEnd(const TouchEvent& touch) override;
    void FingerCancel(const TouchEvent& touch) override;
    bool TakesFingers() const override { return m_ButtonObj.IsPressable(); }

    /// For the owner to keep its look in.
    ButtonState m_ButtonState = ButtonState::ButtonIdle;
    /// The travel in pixels that cancels a press; 0 for none.
    float m_CancelThreshold = 0;

private:
    bool IsUnder(int fingerId) const;
    bool IsHeld(std::optional<int> ignoredFinger = {}) const;

    IButton& m_ButtonObj;
    Vec2 m_FingerBeginPosition{};
};

/// Reports the beginning, moves and end of each finger.
class TouchableComponent : public BaseTouchComponent {
public:
    enum class TouchableComponentState { TouchBegan, TouchMoved, TouchEnded, TouchCancel };
    BOOST_DESCRIBE_NESTED_ENUM(TouchableComponentState, TouchBegan, TouchMoved, TouchEnded, TouchCancel)

    template <ComponentWith<ITouchable> T>
    TouchableComponent(T& owner, bool swallowsTouches)
        : BaseTouchComponent(owner, swallowsTouches), m_DraggableObj(owner) {}

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;
    void FingerEnd(const TouchEvent& touch) override;
    void FingerCancel(const TouchEvent& touch) override;

    /// Shared by all its fingers.
    TouchableComponentState m_TouchComponentState = TouchableComponentState::TouchCancel;

private:
    ITouchable& m_DraggableObj;
};

/// Reports a tap as soon as the finger comes down.
class TappableComponent : public BaseTouchComponent {
public:
    template <ComponentWith<ITappable> T>
    explicit TappableComponent(T& owner) : BaseTouchComponent(owner, true), m_TappableObj(owner) {}

    bool FingerBegin(const TouchEvent& touch) override { return m_TappableObj.OnTapped(touch); }

private:
    ITappable& m_TappableObj;
};

/// Follows one finger at a time.
class SliderComponent : public BaseTouchComponent {
public:
    template <ComponentWith<ITouchable> T>
    explicit SliderComponent(T& owner) : BaseTouchComponent(owner, true), m_DraggableObj(owner) {}

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override { m_DraggableObj.OnTouchMoved(touch); }
    void FingerEnd(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }
    void FingerCancel(const TouchEvent& touch) override { m_DraggableObj.OnTouchEnded(touch); }

private:
    ITouchable& m_DraggableObj;
};

/// Moves its owner with one finger, held at the point where it was grabbed.
class DraggableComponent : public SliderComponent {
public:
    enum class eDragAxis { X_AXIS, Y_AXIS, Z_AXIS, XY_AXIS, XZ_AXIS, YZ_AXIS, ALL_AXIS };

    /// With no camera it drags through the main one.
    template <ComponentWith<ITouchable> T>
    explicit DraggableComponent(T& owner, Camera* ownerCamera = nullptr) : SliderComponent(owner) {
        AssignCamera(ownerCamera);
    }

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;

    eDragAxis Axis = eDragAxis::ALL_AXIS;

private:
    void AssignCamera(Camera* camera);
    /// The finger's place in the world, with 0 on the axes that are not dragged.
    Vec3 DraggedPart(const TouchEvent& touch) const;

    Ref<Camera> m_AssignedCamera;
    Vec3 m_Offset{};
    float m_Depth = 0;
};

/// Swallows every finger that it is offered.
class BlockingComponent : public BaseTouchComponent {
public:
    explicit BlockingComponent(const Component& owner);

    bool FingerBegin(const TouchEvent&) override { return true; }
};

/// Keeps the touches on its collider from everything of a later priority.
class TouchBlocker : public Component {
public:
    static void Describe(Fields<TouchBlocker>& fields);

    TouchHandler::Priority m_Priority = TouchHandler::Priority::Interface6;
    std::optional<BlockingComponent> blockingComponent;

protected:
    void OnStart() override;
    void OnDestroy() override { blockingComponent.reset(); }
};

} // namespace plumette
