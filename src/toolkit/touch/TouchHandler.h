#pragma once

#include "base/Enum.h"
#include "base/Ref.h"
#include "engine/input/Input.h"

#include <vector>

namespace plumette {

class SceneObject;

using TouchEvent = Touch;

/// What a TouchHandler passes its fingers on to.
class ITouchHandler {
public:
    /// True to take the finger.
    virtual bool FingerBegin(const TouchEvent& touch) = 0;
    virtual void FingerMove(const TouchEvent& touch) = 0;
    virtual void FingerEnd(const TouchEvent& touch) = 0;
    virtual void FingerCancel(const TouchEvent& touch) = 0;
    /// The object whose collider stands for the handler.
    virtual Ref<SceneObject> Owner() const = 0;
    /// False while it would refuse any new finger, as a disabled button does: a finger then goes on to what
    /// lies behind, and so does the mouse wheel.
    virtual bool TakesFingers() const { return true; }

protected:
    ~ITouchHandler() = default;
};

/// One object's entry in the touch routing: when it is offered a finger, and which fingers it holds.
class TouchHandler : public Tracked {
public:
    /// The earlier ones are offered a touch first.
    enum class Priority {
        Critical,
        Interface1,
        Interface2,
        Interface3,
        Interface4,
        Interface5,
        Interface6,
        High,
        High2,
        Medium,
        Low,
        Low2,
        Lowest
    };
    BOOST_DESCRIBE_NESTED_ENUM(Priority, Critical, Interface1, Interface2, Interface3, Interface4, Interface5,
                               Interface6, High, High2, Medium, Low, Low2, Lowest)

    static constexpr Priority kDefaultPriority = Priority::Lowest;
    static constexpr Priority kHighestPriority = Priority::Critical;

    explicit TouchHandler(ITouchHandler& delegate) : m_delegate(delegate) {}
    TouchHandler(const TouchHandler&) = delete;

    ITouchHandler& Delegate() const { return m_delegate; }
    Ref<SceneObject> Owner() const { return m_delegate.Owner(); }

    /// The event with which each finger that it holds began, oldest first.
    std::span<const TouchEvent> ClaimedTouches() const { return m_ClaimedTouches; }
    bool Claims(int fingerId) const;
    /// Lets go of every finger without telling the delegate.
    void ClearClaimedTouches() { m_ClaimedTouches.clear(); }
    void CancelAllTouches();
    void CancelPreviousTouches(const TouchEvent& currentTouch);

    /// Offers a new finger; true when the delegate takes it.
    bool TouchBegan(const TouchEvent& touch);
    void TouchMoved(const TouchEvent& touch) { m_delegate.FingerMove(touch); }
    void TouchEnded(const TouchEvent& touch) { m_delegate.FingerEnd(touch); }
    void TouchCanceled(const TouchEvent& touch) { m_delegate.FingerCancel(touch); }

    std::string ToString() const;

    Priority m_Priority = kDefaultPriority;
    /// A finger that it takes is not offered to the handlers behind it.
    bool m_swallowsTouches = false;
    /// A disabled handler refuses new fingers and keeps those that it holds.
    bool m_IsEnabled = true;
    /// Takes a finger however many others are on the screen.
    bool m_HandleMultipleTouch = false;
    /// With m_HandleMultipleTouch: a new finger cancels the earlier ones.
    bool m_CancelPreviousTouches = false;

private:
    friend class TouchManager;

    void Unclaim(int fingerId);
    void CancelExcept(std::optional<int> fingerId);

    ITouchHandler& m_delegate;
    std::vector<TouchEvent> m_ClaimedTouches;
    bool m_IsCanceling = false;
};

} // namespace plumette
