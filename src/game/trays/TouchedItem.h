#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/Observer.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

/// What a tray's slots and loose draggable items have in common: following one finger from its start to
/// a tap, a drag or nothing. Observers are notified without a payload, and read the two states.
class TouchedItem : public SubjectObserver, public ITouchable {
public:
    /// TouchFail is the idle state between touches.
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    /// What the touch has turned out to be; TouchFail for nothing special.
    enum class TouchSubStates { TouchFail, TouchTap, TouchDrag };

    static void Describe(Fields<TouchedItem>& fields);

    TouchStates TouchState() const { return m_TouchState; }
    TouchSubStates TouchSubState() const { return m_TouchSubState; }
    bool IsTapping() const;
    /// In the world.
    Vec3 CurrentTouchedPosition() const { return m_CurrentTouchedPosition; }

    void SetTouchPriority(TouchHandler::Priority priority);
    void RegisterTouchComponent();
    void UnregisterTouchComponent() { m_TouchableComponent.reset(); }
    /// Null until the item has started.
    Ref<TouchHandler> GetTouchHandler();

    /// Read at the next registration.
    bool m_HandleMultipleTouch = true;
    AudioClipPtr m_SFXTap;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual bool SwallowsTouches() const = 0;
    /// Marks the touch as a tap when it ends over the item, with no other finger of the item's on it.
    virtual void CheckEndTapAction(const TouchEvent& touch);
    virtual void OnTap() { PlayTapSFX(); }
    virtual void PlayTapSFX();
    virtual void ResetTouchStates();

    void BeginTouch(const TouchEvent& touch);
    void TrackTouch(const TouchEvent& touch);
    /// Tells the observers how the touch ended, and goes idle.
    void FinishTouch(const TouchEvent& touch);
    /// In the world, since the touch began.
    Vec2 TouchTravel() const { return m_CurrentTouchedPosition - m_LastTouchedPosition; }
    /// Moves the item so that the point where it was grabbed lies under the finger.
    void FollowFinger(Transform& moved) const;
    /// Puts the object back where it last was when a bad reading of the finger has sent its x (or, with
    /// `alsoY`, its y) nowhere; else remembers where it is.
    void RepairPosition(bool alsoY);

    TouchStates m_TouchState = TouchStates::TouchEnd;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
    std::optional<TouchableComponent> m_TouchableComponent;
    /// The GUI camera unless set.
    Ref<Camera> m_AssignedCamera;

private:
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    Vec2 m_OffSet{};
    Vec3 m_LastTouchedPosition{};
    Vec3 m_CurrentTouchedPosition{};
    Vec3 m_LastValidPosition{};
};

} // namespace plumette
