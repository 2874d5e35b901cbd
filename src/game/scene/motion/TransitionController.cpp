/*
 * Runs each transition as a coroutine over a shared entry that also sits in a list, where a later
 * call for the same object can find it. The overloads of Reposition only build the two poses and
 * pass them to the first one. RepositionTransform then shows a blended pose each frame and
 * finishes with the exact end pose. Both a natural end and an interruption go through
 * RemoveRepositionData, which drops the entry and reports completion.
 */
#include "game/scene/motion/TransitionController.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/pause/StoppableRoutine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace plumette {
namespace {

using Pose = TransitionController::Pose;

/// As a transform reads back its Euler angles: each in [0, 360).
Vec3 AnglesOf(const glm::quat& rotation) {
    Vec3 radians;
    // The order of axes must match the one in Pose::Turn, or angles would not survive the way
    // there and back.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    // Rounded, so that a whole number of degrees comes back whole.
    const Vec3 degrees = glm::round(glm::degrees(radians) * 1000.0f) / 1000.0f;
    // Extraction can give negative angles; -90 becomes 270.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

/// Along the chord between the two rotations, the shorter way round.
glm::quat BlendRotations(const glm::quat& from, glm::quat to, float ratio) {
    // A quaternion and its negative stand for the same rotation. A negative dot product means that
    // the blend would go the long way round, so one of them is flipped.
    if (glm::dot(from, to) < 0)
        to = -to;
    // Points on the chord are shorter than 1, about 0.92 halfway between rotations 90 degrees
    // apart, so the result is brought back to unit length.
    return glm::normalize(glm::quat(Lerp(from.w, to.w, ratio), Lerp(from.x, to.x, ratio),
                                    Lerp(from.y, to.y, ratio), Lerp(from.z, to.z, ratio)));
}

void Show(Transform& transform, const Pose& pose) {
    transform.SetPosition(pose.position);
    transform.SetEulerAngles(AnglesOf(pose.rotation));
    transform.SetLocalScale(pose.scale);
}

} // namespace

Pose Pose::Of(const Transform& anchor) {
    return {anchor.Position(), Turn(anchor.EulerAngles()), anchor.LocalScale()};
}

glm::quat Pose::Turn(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

void TransitionController::Reposition(Transform& thisTransform, Pose from, Pose to, float duration,
                                      RepositionUpdateDelegate onUpdate, Callback<> onComplete,
                                      EaseType ease) {
    if (const Entry running = FindExistingRepositionData(thisTransform)) {
        // The given start is replaced by the present pose, which avoids a jump. It is read before
        // the removal, because the old completion callback runs there and could move the object.
        from = Pose::Of(thisTransform);
        RemoveRepositionData(running);
    }
    const auto entry = std::make_shared<RepositionRoutineData>(RepositionRoutineData{
        &thisTransform, from, to, duration, ease, std::move(onUpdate), std::move(onComplete)});
    // The entry must be listed before its routine starts: a transition without time ends during
    // that start and reports completion only if it finds itself in the list.
    m_RepositionRoutines.push_back(entry);
    entry->StoppableRoutine = StartStoppableRoutine(*this, RepositionTransform(entry));
}

void TransitionController::Reposition(Transform& thisTransform, const Transform& fromAnchor,
                                      const Transform& toAnchor, float duration,
                                      RepositionUpdateDelegate onUpdate, Callback<> onComplete,
                                      EaseType ease) {
    Reposition(thisTransform, Pose::Of(fromAnchor), Pose::Of(toAnchor), duration, std::move(onUpdate),
               std::move(onComplete), ease);
}

void TransitionController::Reposition(Transform& thisTransform, const Transform& fromAnchor,
                                      const Transform& toAnchor, glm::quat fromQuaternion,
                                      glm::quat toQuaternion, float duration,
                                      RepositionUpdateDelegate onUpdate, Callback<> onComplete,
                                      EaseType ease) {
    Reposition(thisTransform, {fromAnchor.Position(), fromQuaternion, fromAnchor.LocalScale()},
               {toAnchor.Position(), toQuaternion, toAnchor.LocalScale()}, duration, std::move(onUpdate),
               std::move(onComplete), ease);
}

void TransitionController::Reposition(Transform& thisTransform, const Transform& fromAnchor,
                                      const Transform& toAnchor, Vec3 fromScale, Vec3 toScale, float duration,
                                      RepositionUpdateDelegate onUpdate, Callback<> onComplete,
                                      EaseType ease) {
    Reposition(thisTransform, {fromAnchor.Position(), Pose::Turn(fromAnchor.EulerAngles()), fromScale},
               {toAnchor.Position(), Pose::Turn(toAnchor.EulerAngles()), toScale}, duration,
               std::move(onUpdate), std::move(onComplete), ease);
}

bool TransitionController::AreRepositionDataDeltasSignificant(const Entry& repositionData, float delta) {
    if (!repositionData || !repositionData->FocusTransform)
        return false;
    const Pose &a = repositionData->From, &b = repositionData->To;
    const Vec3 angles = glm::abs(AnglesOf(a.rotation) - AnglesOf(b.rotation));
    const Vec3 most =
        glm::max(glm::max(glm::abs(a.position - b.position), angles), glm::abs(a.scale - b.scale));
    // The largest single difference decides, and one equal to `delta` does not count. Angles of
    // 359 and 1 differ by 358 here, so such a turn is still animated.
    return std::max({most.x, most.y, most.z}) > delta;
}

TransitionController::Entry
TransitionController::FindExistingRepositionData(const Transform& transformToCheck) const {
    for (const Entry& entry : m_RepositionRoutines) {
        if (entry->FocusTransform == &transformToCheck)
            return entry;
    }
    return nullptr;
}

// The entry is taken by value, so its data outlives the erasure while the callback runs.
void TransitionController::RemoveRepositionData(Entry entry) {
    entry->StoppableRoutine.Stop();
    // Only the call that really erases the entry reports, so a second removal stays silent, as
    // does one whose object is gone. Erasing comes first, so that a callback which starts a new
    // transition does not find this one.
    if (std::erase(m_RepositionRoutines, entry) > 0 && entry->FocusTransform)
        entry->OnComplete();
}

Routine TransitionController::RepositionTransform(Entry entry) {
    const Pose from = entry->From, to = entry->To;
    // When this fails there is no wait at all, and the end pose is shown straight away.
    if (entry->Duration > 0 && AreRepositionDataDeltasSignificant(entry)) {
        co_await NextFrame{};
        // The object is checked again after each wait, since it may have been destroyed in the
        // meantime.
        for (float spent = 0; spent < entry->Duration && entry->FocusTransform;) {
            const float ratio =
                InterpolationAnimation::GetInterpolationRatio(0, entry->Duration, spent, entry->Ease);
            Show(*entry->FocusTransform,
                 {Lerp(from.position, to.position, ratio), BlendRotations(from.rotation, to.rotation, ratio),
                  Lerp(from.scale, to.scale, ratio)});
            entry->OnUpdate(ratio);
            // Time is added after showing, so the first pose is that of time 0. With a duration of
            // 1 and frames of 0.25 seconds, the loop shows 0, 0.25, 0.5 and 0.75, and the end pose
            // follows below.
            spent += Time::Delta();
            co_await NextFrame{};
        }
    }
    if (entry->FocusTransform) {
        Show(*entry->FocusTransform, to);
        entry->OnUpdate(1);
    }
    // Reached even when the object is gone, so that its entry does not stay in the list.
    RemoveRepositionData(entry);
}

} // namespace plumette
