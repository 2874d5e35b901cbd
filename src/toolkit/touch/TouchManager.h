#pragma once

#include "engine/input/Collider.h"
#include "framework/core/Singleton.h"
#include "toolkit/touch/TouchHandler.h"

namespace plumette {

class Camera;

/// One registered object under one finger.
struct sTouchHit {
    Ref<Transform> ColliderTransform;
    float Distance = 0;
    int FingerId = 0;
    TouchHandler::Priority TouchPriority = TouchHandler::kDefaultPriority;

    bool IsOn(const SceneObject* object) const {
        return ColliderTransform && &ColliderTransform->Object() == object;
    }
    /// By priority, then nearest first.
    bool operator<(const sTouchHit& other) const;
    std::string ToString() const;
};

/// Changes the order in which a new finger is offered to what it hit.
class ITouchManagerSorter {
public:
    virtual void SortTouchHitsToBeProcessed(std::vector<sTouchHit>& hits) = 0;

protected:
    ~ITouchManagerSorter() = default;
};

/// Hit-tests each new finger through its cameras and offers it to the handlers that it hit, by priority
/// and then by distance, until one swallows it. Those that took it get its moves and its end.
class TouchManager : public SingletonComponent<TouchManager> {
public:
    bool IsHandlingTouches() const { return m_IsHandlingTouches; }
    /// Switching off cancels every claimed finger at once.
    void SetIsHandlingTouches(bool handling);
    void CancelAllTouches();

    /// An object has one handler at most; a second is refused with a warning.
    void AddTouchHandler(TouchHandler& handler);
    /// The handler loses its fingers, without a callback, after the current or next round of touches.
    void RemoveTouchHandler(TouchHandler& handler);
    Ref<TouchHandler> HandlerOf(const SceneObject& object) const;

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    bool HasCamera(const Camera* camera) const;
    std::span<const Ref<Camera>> Cameras() const { return m_Cameras; }

    // While the allow-list has entries, only they are offered new fingers.
    void AddToAllowableTouches(TouchHandler& handler);
    void AddToAllowableTouches(std::span<const Ref<TouchHandler>> handlers);
    void RemoveFromAllowableTouches(TouchHandler& handler);
    void RemoveFromAllowableTouches(std::span<const Ref<TouchHandler>> handlers);
    void ClearAllowableTouches() { m_AllowedTouchHandlers.clear(); }
    bool IsAllowed(const TouchHandler& handler) const;

    /// What was under the finger when it last began or moved.
    std::span<const sTouchHit> GetRaycastHitsList(int fingerId) const;
    /// Replaces `hits` with the registered objects under the touch, in the order of offering.
    void HitTest(const TouchEvent& touch, std::vector<sTouchHit>& hits);

    void Clear() override;

    // Raised for every finger, before it is routed.
    Event<const TouchEvent&> OnTouchBegan;
    Event<const TouchEvent&> OnTouchMoved;
    Event<const TouchEvent&> OnTouchEnded;

    int MaxTouchesCount = 5;
    Ref<ITouchManagerSorter> TouchManagerSorter;

protected:
    void Initialize() override;
    void OnFrame() override;
    virtual void SortTouchHitsToBeProcessed(std::vector<sTouchHit>& hits);

private:
    using Handlers = std::vector<Ref<TouchHandler>>;

    void CancelLostFingers();
    void HandleEvent(const TouchEvent& touch);
    void Offer(const TouchEvent& touch);
    /// To what a finger coming down there would be offered first.
    void OfferWheel(const WheelTurn& turn);
    void Dispatch(const TouchEvent& touch);
    void RetireRemovedHandlers();
    bool IsInsideACamera(Vec2 position) const;
    const std::vector<sTouchHit>& RefreshHits(const TouchEvent& touch);

    Handlers m_TouchHandlers;
    /// Those that took a finger, in the order in which they first did.
    Handlers m_ActiveTouchHandlers;
    Handlers m_ActiveTouchHandlersToRemove;
    Handlers m_AllowedTouchHandlers;
    std::vector<Ref<Camera>> m_Cameras;
    /// By finger id.
    std::vector<std::vector<sTouchHit>> m_PreviousTouchHits;
    std::vector<sTouchHit> m_TouchHits;
    std::vector<ColliderHit> m_ColliderHits;
    bool m_IsHandlingTouches = true;
};

} // namespace plumette
