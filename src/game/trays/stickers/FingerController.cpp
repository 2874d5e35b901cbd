/*
 * Turns the raw touches of each frame into a fixed set of fingers that other code can borrow.
 * UpdateFingers first frees the fingers whose touch is gone, then moves the rest and puts new
 * touches on free fingers. An active finger is either listed in m_AvailableFingers or held by a
 * borrower, and lending or returning it moves it between these two states.
 */
#include "game/trays/stickers/FingerController.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

bool FingerComponent::IsMoving(bool useThreshold) const {
    return glm::length(DeltaPosition()) > (useThreshold ? MOVE_THRESHOLD : 1e-5f);
}

bool FingerComponent::IsMovingInSameDirection(const FingerComponent& other) const {
    return IsSameDirection(DeltaPosition(), other.DeltaPosition());
}

void FingerController::UpdateFingers() {
    // The exchange stores the current frame and yields the previous one, so a second call in the
    // same frame stops here. Running twice would set m_LastPosition to m_Position and lose the
    // frame's movement.
    if (std::exchange(m_UpdatedFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    const auto touches = Input::Touches();
    for (FingerComponent& finger : m_Fingers) {
        const auto touch = std::ranges::find(touches, finger.m_FingerId, &Touch::fingerId);
        // A known id that reports Began is a new touch reusing the id. The old finger is released
        // first, or two fingers would carry the same id.
        if (finger.IsActive() &&
            (touch == touches.end() || touch->IsOver() || touch->phase == TouchPhase::Began))
            Release(finger);
    }
    for (const Touch& touch : touches) {
        const bool isNew = touch.phase == TouchPhase::Began;
        // Free fingers have the id -1, so a new touch searches for that. A sixth touch finds none
        // and stays ignored until it ends, even if a finger becomes free meanwhile.
        FingerComponent* finger = FingerOn(isNew ? -1 : touch.fingerId);
        if (!finger)
            continue;
        const Vec3 position(Vec2(CameraManager::Instance().MainCamera()->ScreenToWorldPoint(touch.position)),
                            0);
        // A new finger starts with both positions equal, so it does not appear to jump from where
        // its previous touch ended.
        finger->m_LastPosition = isNew ? position : finger->m_Position;
        finger->m_Position = position;
        if (isNew) {
            finger->m_FingerId = touch.fingerId;
            m_AvailableFingers.push_back(finger);
        }
    }
}

FingerComponent* FingerController::FingerOn(int fingerId) {
    const auto found = std::ranges::find(m_Fingers, fingerId, &FingerComponent::FingerId);
    return found == m_Fingers.end() ? nullptr : &*found;
}

void FingerController::Release(FingerComponent& finger) {
    // The callback is detached before it runs, while the finger still has its id. If it hands the
    // finger back through SetFingerAvailable, the erase below takes it off the list again.
    std::exchange(finger.m_OnFingerEnded, nullptr)();
    finger.m_FingerId = -1;
    std::erase(m_AvailableFingers, &finger);
}

Ref<FingerComponent> FingerController::GetAvailableFinger() {
    return FingerIsAvailable() ? GetFinger(m_AvailableFingers.back()->FingerId()) : nullptr;
}

Ref<FingerComponent> FingerController::GetFinger(int fingerId) {
    FingerComponent* finger = FingerOn(fingerId);
    // Erasing doubles as the test: a held finger, a free one or null is not in the list, so
    // nothing is erased and null is returned.
    return std::erase(m_AvailableFingers, finger) > 0 ? finger : nullptr;
}

void FingerController::SetFingerAvailable(FingerComponent* finger) {
    if (!finger)
        return;
    finger->m_OnFingerEnded = nullptr;
    if (finger->IsActive() && !std::ranges::count(m_AvailableFingers, finger))
        m_AvailableFingers.push_back(finger);
}

} // namespace plumette
