/*
 * Routes fingers and wheel turns to the registered handlers once a frame. OnFrame first cancels
 * fingers that have vanished, then gives each touch to HandleEvent: a beginning finger is
 * hit-tested and offered, and its moves and end go through Dispatch to the handlers that claimed
 * it. The wheel follows, and removed handlers are retired last. Dispatch finds a claim only if the
 * handler holds it and is also in m_ActiveTouchHandlers. Callbacks may destroy or unregister
 * handlers, so references are tested again after them.
 */
#include "toolkit/touch/TouchManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/Veltolog.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {
namespace {

constexpr std::string_view kLogTag = "TOUCHMANAGER";

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    return item && std::ranges::any_of(list, [item](const Ref<T>& entry) { return entry.Get() == item; });
}

template <class T>
void AddIfAbsent(std::vector<Ref<T>>& list, T* item) {
    if (item && !Contains(list, item))
        list.emplace_back(item);
}

/// A camera that draws into a texture is touched as if that texture filled the screen.
Ray SimulatedRay(const Camera& camera, Vec2 position) {
    // Maps the screen to -0.5..0.5 around its center, then to the camera's own plane. With an
    // aspect of 2 and an OrthographicSize of 5, a touch three quarters across and halfway up gives
    // (0.25, 0), then (0.25 * 2 * 2 * 5, 0) = (5, 0).
    const Vec2 fromCenter = position / Vec2(Screen::Size()) - 0.5f;
    const Vec2 local = fromCenter * Vec2(Screen::Aspect(), 1) * 2.0f * camera.OrthographicSize;
    return {camera.GetTransform().TransformPoint(Vec3(local, 0)), camera.GetTransform().Forward()};
}

} // namespace

bool sTouchHit::operator<(const sTouchHit& other) const {
    if (TouchPriority != other.TouchPriority)
        return TouchPriority < other.TouchPriority;
    // A plain comparison with NaN is false both ways, which would break the ordering that
    // std::sort relies on. NaN therefore comes before any number, and two NaNs count as equal.
    return std::isnan(Distance) ? !std::isnan(other.Distance) : Distance < other.Distance;
}

std::string sTouchHit::ToString() const {
    return fmt::format("[sTouchHit: CT={}, D={}, FId={}]",
                       ColliderTransform ? ColliderTransform->Object().Name() : "", Distance, FingerId);
}

void TouchManager::Initialize() {
    SingletonComponent::Initialize();
    // A camera added before initialization keeps the main one from being added.
    if (m_Cameras.empty())
        AddCamera(Camera::Main());
}

void TouchManager::Clear() {
    SingletonComponent::Clear();
    m_TouchHandlers.clear();
    m_TouchHits.clear();
    m_ActiveTouchHandlers.clear();
    m_ActiveTouchHandlersToRemove.clear();
}

void TouchManager::SetIsHandlingTouches(bool handling) {
    // Cancels only on the change from on to off, and before the flag changes, so the callbacks
    // still see the handling as on.
    if (m_IsHandlingTouches && !handling)
        CancelAllTouches();
    m_IsHandlingTouches = handling;
}

void TouchManager::CancelAllTouches() {
    // A copy, because a cancelled owner may register or remove handlers.
    for (const Ref<TouchHandler>& handler : Handlers(m_TouchHandlers)) {
        if (handler)
            handler->CancelAllTouches();
    }
}

// The handler needs a living owner here, because the lookup dereferences it. One that comes back
// still holding fingers stays registered, but its pending removal takes those fingers away.
void TouchManager::AddTouchHandler(TouchHandler& handler) {
    const Ref<SceneObject> owner = handler.Owner();
    if (HandlerOf(*owner)) {
        Veltolog::LogWarningFormat(
            kLogTag, "The touch handler of {0} was not added: it was already registered.", owner->Path());
        return;
    }
    m_TouchHandlers.emplace_back(&handler);
    // With no fingers to lose, a pending removal could only cost it its next one.
    if (handler.ClaimedTouches().empty())
        std::erase(m_ActiveTouchHandlersToRemove, &handler);
}

void TouchManager::RemoveTouchHandler(TouchHandler& handler) {
    std::erase(m_TouchHandlers, &handler);
    // Only queued, as Dispatch may be walking the active list. Until RetireRemovedHandlers runs,
    // the handler can still hear of the fingers that it holds.
    if (Contains(m_ActiveTouchHandlers, &handler))
        AddIfAbsent(m_ActiveTouchHandlersToRemove, &handler);
    RemoveFromAllowableTouches(handler);
}

Ref<TouchHandler> TouchManager::HandlerOf(const SceneObject& object) const {
    const auto found = std::ranges::find_if(
        m_TouchHandlers, [&](const auto& handler) { return handler && handler->Owner() == &object; });
    return found == m_TouchHandlers.end() ? nullptr : *found;
}

void TouchManager::AddCamera(Camera* camera) {
    std::erase(m_Cameras, nullptr);
    AddIfAbsent(m_Cameras, camera);
}

void TouchManager::RemoveCamera(Camera* camera) {
    std::erase(m_Cameras, camera);
}

bool TouchManager::HasCamera(const Camera* camera) const {
    return Contains(m_Cameras, camera);
}

void TouchManager::AddToAllowableTouches(TouchHandler& handler) {
    AddIfAbsent(m_AllowedTouchHandlers, &handler);
}

void TouchManager::AddToAllowableTouches(std::span<const Ref<TouchHandler>> handlers) {
    for (TouchHandler* handler : handlers)
        AddIfAbsent(m_AllowedTouchHandlers, handler);
}

void TouchManager::RemoveFromAllowableTouches(TouchHandler& handler) {
    std::erase(m_AllowedTouchHandlers, &handler);
}

void TouchManager::RemoveFromAllowableTouches(std::span<const Ref<TouchHandler>> handlers) {
    for (TouchHandler* handler : handlers)
        std::erase(m_AllowedTouchHandlers, handler);
}

// An empty list sets no limit, so removing the last entry opens new fingers to all handlers again.
bool TouchManager::IsAllowed(const TouchHandler& handler) const {
    return m_AllowedTouchHandlers.empty() || Contains(m_AllowedTouchHandlers, &handler);
}

// An id beyond those tested so far gives an empty span. The span views the stored hits, so it must
// not be kept past the next event, which may refill or move them.
std::span<const sTouchHit> TouchManager::GetRaycastHitsList(int fingerId) const {
    if (fingerId < 0 || fingerId >= std::ssize(m_PreviousTouchHits))
        return {};
    return m_PreviousTouchHits[fingerId];
}

// Gathers hits camera by camera through the shared m_ColliderHits and keeps those whose object has
// a handler. An object can appear twice, through two cameras or through both tests of one; Offer
// skips the repeat once the handler has claimed the finger.
void TouchManager::HitTest(const TouchEvent& touch, std::vector<sTouchHit>& hits) {
    hits.clear();
    const auto keepRegistered = [&] {
        for (const auto& [collider, distance] : m_ColliderHits) {
            if (const auto handler = HandlerOf(collider->Object()))
                hits.push_back({&collider->GetTransform(), distance, touch.fingerId, handler->m_Priority});
        }
    };
    for (const Camera* camera : m_Cameras) {
        if (!camera || !camera->Object().IsActiveInHierarchy())
            continue;
        if (camera->TargetTexture) {
            RaycastAll(SimulatedRay(*camera, touch.position), LayerMask::Everything(), m_ColliderHits);
            keepRegistered();
            continue;
        }
        RaycastAll(camera->ScreenPointToRay(touch.position), camera->CullingMask, m_ColliderHits);
        keepRegistered();
        OverlapPointAll(camera->ScreenToWorldPoint(Vec3(touch.position, 0)), camera->CullingMask,
                        m_ColliderHits);
        // Points found by overlap take the z gap to the camera as their distance, to be sorted
        // along with the ray hits: a collider at z 3 and a camera at z -10 give 13.
        for (auto& [collider, distance] : m_ColliderHits)
            distance = collider->GetTransform().Position().z - camera->GetTransform().Position().z;
        keepRegistered();
    }
    std::sort(hits.begin(), hits.end());
}

void TouchManager::SortTouchHitsToBeProcessed(std::vector<sTouchHit>& hits) {
    if (TouchManagerSorter)
        TouchManagerSorter->SortTouchHitsToBeProcessed(hits);
}

void TouchManager::OnFrame() {
    if (!m_IsHandlingTouches)
        return;
    // Comes first so that a reused finger id loses its old claim before the new touch begins;
    // otherwise Offer would skip the handler as already holding it.
    CancelLostFingers();
    // A negative count is not valid for take, hence the clamp.
    for (TouchEvent touch : Input::Touches() | std::views::take(std::max(MaxTouchesCount, 0))) {
        // A second finger must not start anything on a screen that the first has just left.
        if (!m_IsHandlingTouches)
            break;
        // A finger that lands outside all cameras becomes a cancel, so it raises no event and is
        // offered to nobody.
        if (touch.phase == TouchPhase::Began && !IsInsideACamera(touch.position))
            touch.phase = TouchPhase::Canceled;
        HandleEvent(touch);
    }
    if (const auto turn = Input::Wheel(); turn && m_IsHandlingTouches)
        OfferWheel(*turn);
    RetireRemovedHandlers();
}

// A handler that switches the handling off as it takes a finger never hears of that finger's end.
void TouchManager::CancelLostFingers() {
    // RefreshHits grows m_PreviousTouchHits to cover each id that begins, so its size bounds the
    // ids that can be claimed: after finger 2 begins, ids 0 to 2 are checked. A cancel for an
    // unclaimed id does nothing.
    for (int fingerId = 0; fingerId < std::ssize(m_PreviousTouchHits); ++fingerId) {
        const auto touch = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
        if (touch == Input::Touches().end() || touch->phase == TouchPhase::Began)
            Dispatch({.fingerId = fingerId, .phase = TouchPhase::Canceled});
    }
}

void TouchManager::HandleEvent(const TouchEvent& touch) {
    // Listeners run before the hit test, so what they change in the scene counts for a new finger.
    switch (touch.phase) {
    case TouchPhase::Began: OnTouchBegan(touch); break;
    case TouchPhase::Moved: OnTouchMoved(touch); break;
    case TouchPhase::Ended: OnTouchEnded(touch); break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled: break;
    }
    // A copy, so a sorter changes only the order of offering; GetRaycastHitsList keeps the order
    // by priority and distance.
    if (touch.phase == TouchPhase::Began)
        m_TouchHits = RefreshHits(touch);
    // A sorter sees the last beginning finger's hits at every event, whatever its phase.
    if (!m_TouchHits.empty())
        SortTouchHitsToBeProcessed(m_TouchHits);
    if (touch.phase == TouchPhase::Began)
        Offer(touch);
    else if (touch.phase != TouchPhase::Stationary)
        Dispatch(touch);
}

void TouchManager::Offer(const TouchEvent& touch) {
    for (std::size_t i = 0; i < m_TouchHits.size(); ++i) {
        const Ref<Transform> hit = m_TouchHits[i].ColliderTransform;
        const Ref<TouchHandler> handler = hit ? HandlerOf(hit->Object()) : nullptr;
        if (!handler || !IsAllowed(*handler) || handler->Claims(touch.fingerId))
            continue;
        if (!handler->TouchBegan(touch))
            continue;
        // The handler was destroyed while its delegate took the finger. The finger counts as
        // taken, and nothing behind is offered it.
        if (!handler)
            return;
        handler->m_ClaimedTouches.push_back(touch);
        AddIfAbsent(m_ActiveTouchHandlers, handler.Get());
        if (handler->m_swallowsTouches)
            return;
    }
}

void TouchManager::OfferWheel(const WheelTurn& turn) {
    if (!IsInsideACamera(turn.position))
        return;
    // A local list, so the wheel leaves m_TouchHits and the stored hits of each finger as they
    // were.
    std::vector<sTouchHit> hits;
    HitTest({.position = turn.position}, hits);
    SortTouchHitsToBeProcessed(hits);
    for (const sTouchHit& hit : hits) {
        const Ref<TouchHandler> handler =
            hit.ColliderTransform ? HandlerOf(hit.ColliderTransform->Object()) : nullptr;
        if (!handler || !handler->m_IsEnabled || !IsAllowed(*handler))
            continue;
        for (IWheelScrollable* scrollable :
             hit.ColliderTransform->Object().GetComponents<IWheelScrollable>()) {
            if (scrollable->OnWheelTurned(turn.notches.y))
                return;
        }
        // What would keep a finger from the objects behind keeps the wheel from them too; a handler that
        // would refuse the finger, such as a disabled button over the whole screen, keeps nothing.
        if (handler->m_swallowsTouches && handler->Delegate().TakesFingers())
            return;
    }
}

void TouchManager::Dispatch(const TouchEvent& touch) {
    // Goes from the latest taker to the first, so erasing the current entry does not shift those
    // still to come. The second test keeps the index in bounds when a callback shortens the list.
    for (std::size_t i = m_ActiveTouchHandlers.size(); i-- > 0 && i < m_ActiveTouchHandlers.size();) {
        const Ref<TouchHandler> handler = m_ActiveTouchHandlers[i];
        if (!handler || !handler->Claims(touch.fingerId) || !handler->Owner())
            continue;
        if (touch.phase == TouchPhase::Moved) {
            // Refreshed before each handler hears of the move, so GetRaycastHitsList is up to date
            // inside its callback. A move of a finger that nobody holds leaves the old hits in
            // place.
            RefreshHits(touch);
            handler->TouchMoved(touch);
            continue;
        }
        // Guarded, so that an owner that throws still loses the finger.
        World::Guard("Ending a touch", [&] {
            touch.phase == TouchPhase::Ended ? handler->TouchEnded(touch) : handler->TouchCanceled(touch);
        });
        if (handler)
            handler->Unclaim(touch.fingerId);
        if (handler && handler->ClaimedTouches().empty())
            std::erase(m_ActiveTouchHandlers, handler.Get());
    }
}

void TouchManager::RetireRemovedHandlers() {
    for (TouchHandler* handler : m_ActiveTouchHandlersToRemove) {
        if (handler) {
            handler->ClearClaimedTouches();
            std::erase(m_ActiveTouchHandlers, handler);
        }
    }
    m_ActiveTouchHandlersToRemove.clear();
    std::erase(m_ActiveTouchHandlers, nullptr);
}

bool TouchManager::IsInsideACamera(Vec2 position) const {
    return std::ranges::any_of(
        m_Cameras, [=](const Camera* camera) { return camera && camera->PixelRect().Contains(position); });
}

// Expects an id of zero or more, since it serves as an index. The returned reference holds only
// until the outer vector next grows.
const std::vector<sTouchHit>& TouchManager::RefreshHits(const TouchEvent& touch) {
    if (touch.fingerId >= std::ssize(m_PreviousTouchHits))
        m_PreviousTouchHits.resize(touch.fingerId + 1);
    HitTest(touch, m_PreviousTouchHits[touch.fingerId]);
    return m_PreviousTouchHits[touch.fingerId];
}

} // namespace plumette
