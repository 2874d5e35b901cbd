#include "game/scene/motion/TransitionController.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/pause/StoppableRoutine.h"

namespace plumette {
namespace {

using Pose = TransitionController::Pose;

bool DifferSignificantly(const Pose& a, const Pose& b) {
    const Vec3 most = glm::max(glm::abs(a.position - b.position), glm::abs(a.scale - b.scale));
    const float turn = std::abs(Repeat(a.angle, 360) - Repeat(b.angle, 360));
    return std::max({most.x, most.y, most.z, turn}) > TransitionController::kRepositionDataDelta;
}

/// The shorter way round, along the chord between the two rotations.
float BlendAngles(float from, float to, float ratio) {
    const float half = glm::radians(DeltaAngle(from, to)) / 2;
    return from + 2 * glm::degrees(std::atan2(ratio * std::sin(half), Lerp(1.0f, std::cos(half), ratio)));
}

void Show(Transform& transform, const Pose& pose) {
    transform.SetPosition(pose.position);
    transform.SetAngle(pose.angle);
    transform.SetLocalScale(pose.scale);
}

} // namespace

Pose Pose::Of(const Transform& anchor) {
    return {anchor.Position(), anchor.Angle(), anchor.LocalScale()};
}

void TransitionController::Reposition(Transform& thisTransform, Pose from, Pose to, float duration,
                                      RepositionUpdateDelegate onUpdate, Callback<> onComplete,
                                      EaseType ease) {
    if (const Entry running = FindExistingRepositionData(thisTransform)) {
        from = Pose::Of(thisTransform);
        RemoveRepositionData(running);
    }
    const auto entry = std::make_shared<RepositionRoutineData>(RepositionRoutineData{
        &thisTransform, from, to, duration, ease, std::move(onUpdate), std::move(onComplete)});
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

TransitionController::Entry
TransitionController::FindExistingRepositionData(const Transform& transformToCheck) const {
    for (const Entry& entry : m_RepositionRoutines) {
        if (entry->FocusTransform == &transformToCheck)
            return entry;
    }
    return nullptr;
}

void TransitionController::RemoveRepositionData(Entry entry) {
    entry->StoppableRoutine.Stop();
    if (std::erase(m_RepositionRoutines, entry) > 0 && entry->FocusTransform)
        entry->OnComplete();
}

Routine TransitionController::RepositionTransform(Entry entry) {
    const Pose from = entry->From, to = entry->To;
    if (entry->Duration > 0 && DifferSignificantly(from, to)) {
        co_await NextFrame{};
        for (float spent = 0; spent < entry->Duration && entry->FocusTransform;) {
            const float ratio =
                InterpolationAnimation::GetInterpolationRatio(0, entry->Duration, spent, entry->Ease);
            Show(*entry->FocusTransform,
                 {Lerp(from.position, to.position, ratio), BlendAngles(from.angle, to.angle, ratio),
                  Lerp(from.scale, to.scale, ratio)});
            entry->OnUpdate(ratio);
            spent += Time::Delta();
            co_await NextFrame{};
        }
    }
    if (entry->FocusTransform) {
        Show(*entry->FocusTransform, to);
        entry->OnUpdate(1);
    }
    RemoveRepositionData(entry);
}

} // namespace plumette
