#pragma once

#include "engine/scene/Component.h"
#include "toolkit/animation/InterpolationAnimation.h"

namespace plumette {

/// Moves, turns and scales other objects from one pose to another, one transition for each object.
/// Transitions stand still while the game is paused.
class TransitionController : public Component {
public:
    using EaseType = InterpolationAnimation::EaseInOutType;
    /// Gets the eased ratio, and at last 1.
    using RepositionUpdateDelegate = Callback<float>;

    /// A world position, a world angle in degrees and a local scale.
    struct Pose {
        static Pose Of(const Transform& anchor);
        Pose WithAngle(float degrees) const { return {position, degrees, scale}; }
        Pose WithScale(Vec3 newScale) const { return {position, angle, newScale}; }

        Vec3 position{};
        float angle = 0;
        Vec3 scale{1};
    };

    /// One running transition.
    struct RepositionRoutineData {
        Ref<Transform> FocusTransform;
        Pose From, To;
        float Duration = 0;
        EaseType Ease = EaseType::Quad;
        RepositionUpdateDelegate OnUpdate;
        Callback<> OnComplete;
        RoutineHandle StoppableRoutine;
    };
    using Entry = std::shared_ptr<RepositionRoutineData>;

    /// Poses that differ by no more than this in every part count as the same.
    static constexpr float kRepositionDataDelta = 0.1f;

    /// An object that is still moving goes on from where it is, and its old transition reports its end.
    /// With no time or no way to go, the transition ends inside this call.
    void Reposition(Transform& thisTransform, Pose from, Pose to, float duration,
                    RepositionUpdateDelegate onUpdate = {}, Callback<> onComplete = {},
                    EaseType ease = EaseType::Quad);
    void Reposition(Transform& thisTransform, const Transform& fromAnchor, const Transform& toAnchor,
                    float duration, RepositionUpdateDelegate onUpdate = {}, Callback<> onComplete = {},
                    EaseType ease = EaseType::Quad);

    /// Null when the object is not moving.
    Entry FindExistingRepositionData(const Transform& transformToCheck) const;
    /// Stops the transition where it stands, and reports its end.
    void RemoveRepositionData(Entry entry);

private:
    Routine RepositionTransform(Entry entry);

    std::vector<Entry> m_RepositionRoutines;
};

} // namespace plumette
