#pragma once

#include "toolkit/touch/BaseTouchable.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

class BaseItemController;

/// A tray's touch surface: a collider over its whole stretch, nearer than the slots, that decides when a
/// finger's movement becomes a scroll.
class ScrollTouchController : public BaseTouchable, public ITouchable, public IWheelScrollable {
public:
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    /// TouchFail until it scrolls; TouchOutside, for good, once it has left the stretch sideways.
    enum class TouchSubStates { TouchFail, TouchScroll, TouchOutside };

    static void Describe(Fields<ScrollTouchController>& fields);

    TouchStates TouchState() const { return m_TouchState; }
    TouchSubStates TouchSubState() const { return m_TouchSubState; }
    bool IsScrolling() const { return m_TouchSubState == TouchSubStates::TouchScroll; }
    /// Where the finger would have dragged the surface itself, in the world.
    Vec3 DragPositionOffSet() const { return m_DragPositionOffset; }
    /// Where the finger came down, in the world.
    Vec2 TouchStartPosition() const { return m_LastTouchedPosition; }
    Vec2 DragDeltaTolerance() const { return m_DragDeltaTolerance; }

    /// Each ends through OnTouchEnded.
    void CancelTouches();
    virtual void RegisterTouchComponent();
    virtual void UnregisterTouchComponent() { m_TouchComponent.reset(); }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;
    bool OnWheelTurned(float notches) override;

protected:
    void OnStart() override;
    /// Only the direction across the tray counts.
    virtual bool IsTouchInsideCollider(const TouchEvent& touch) const;

private:
    Ref<BaseItemController> m_ScrollItemController;
    bool m_DraggingOutsideCancels = true;
    Ref<Camera> m_AssignedCamera;
    bool m_HandleMutipleTouch = true;
    bool m_CancelPreviousTouches = true;
    Vec2 m_DragDeltaTolerance{10};
    float m_TouchFactor = 1;

    std::optional<TouchableComponent> m_TouchComponent;
    TouchStates m_TouchState = TouchStates::TouchStart;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
    Vec2 m_LastTouchedPosition{};
    Vec3 m_StartPosition{};
    Vec3 m_DragPositionOffset{};
};

} // namespace plumette
