/*
 * Decides whether a new finger reaches the delegate, and cancels fingers that the handler already
 * holds. TouchBegan does not record a finger that the delegate takes: TouchManager::Offer adds the
 * claim after it returns true, so the cancels made inside TouchBegan meet only earlier fingers.
 * Both public cancel methods run through CancelExcept, which ends by emptying the claims.
 */
#include "toolkit/touch/TouchHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace plumette {
namespace {

/// A finger that comes down just as the only other one lifts counts as alone.
bool IsSingleTouch() {
    const auto touches = Input::Touches();
    const auto replaces = [](const Touch& a, const Touch& b) {
        return a.phase == TouchPhase::Began && b.IsOver();
    };
    return touches.size() < 2 ||
           (touches.size() == 2 && (replaces(touches[0], touches[1]) || replaces(touches[1], touches[0])));
}

} // namespace

bool TouchHandler::Claims(int fingerId) const {
    return std::ranges::count(m_ClaimedTouches, fingerId, &TouchEvent::fingerId) > 0;
}

void TouchHandler::CancelAllTouches() {
    // An empty optional differs from every finger id, so no finger is spared.
    CancelExcept(std::nullopt);
}

void TouchHandler::CancelPreviousTouches(const TouchEvent& currentTouch) {
    CancelExcept(currentTouch.fingerId);
}

bool TouchHandler::TouchBegan(const TouchEvent& touch) {
    if (!m_IsEnabled || (!m_HandleMultipleTouch && !IsSingleTouch()))
        return false;
    const Ref<TouchHandler> self = this;
    if (m_HandleMultipleTouch && m_CancelPreviousTouches)
        CancelPreviousTouches(touch);
    // The cancels above can destroy this handler, so m_delegate may be read only while self is
    // still set.
    return self && m_delegate.FingerBegin(touch);
}

std::string TouchHandler::ToString() const {
    const Ref<SceneObject> owner = Owner();
    return fmt::format("[TouchHandler: priority={}, owner={}, depth={}]", EnumName(m_Priority),
                       owner ? owner->Name() : "NULL",
                       owner ? fmt::to_string(owner->GetTransform().Position().z) : "NaN");
}

void TouchHandler::Unclaim(int fingerId) {
    std::erase_if(m_ClaimedTouches, [=](const TouchEvent& claim) { return claim.fingerId == fingerId; });
}

void TouchHandler::CancelExcept(std::optional<int> fingerId) {
    // The delegate may answer a cancel by cancelling again, or by discarding this handler.
    if (std::exchange(m_IsCanceling, true))
        return;
    const Ref<TouchHandler> self = this;
    // Walked by index and checked again each round, since a callback can change the claims or lose
    // the owner.
    for (std::size_t i = 0; i < m_ClaimedTouches.size() && Owner(); ++i) {
        TouchEvent touch = m_ClaimedTouches[i];
        touch.phase = TouchPhase::Canceled;
        if (touch.fingerId != fingerId)
            World::Guard("Cancelling a touch", [&] { TouchCanceled(touch); });
        // The members are gone with the handler, so even the reset below has to be skipped.
        if (!self)
            return;
    }
    m_ClaimedTouches.clear();
    m_IsCanceling = false;
}

} // namespace plumette
