#pragma once

#include "engine/scene/Component.h"
#include "toolkit/animation/InterpolationAnimation.h"

#include <glm/ext/quaternion_float.hpp>

namespace plumette {

/// Moves, turns and scales other objects from one pose to another, one transition for each object.
/// Transitions stand still while the game is paused.
class TransitionController : public Component {
public:
    using EaseType = InterpolationAnimation::EaseInOutType;
    /// Gets the eased ratio, and at last 1.
    using RepositionUpdateDelegate = Callback<float>;

    /// A world position, a world rotation and a local scale.
    struct Pose {
        static Pose Of(const Transform& anchor);
        /// The rotation of these Euler angles, in degrees, as a transform takes them.
        static glm::quat Turn(Vec3 degrees);
        static glm::quat Turn(float degrees) { return Turn(Vec3(0, 0, degrees)); }

        Vec3 position{};
        glm::quat rotation{1, 0, 0, 0};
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
    /// The anchors' places and scales, with these rotations.
    void Reposition(Transform& thisTransform, const Transform& fromAnchor, const Transform& toAnchor,
                    glm::quat fromQuaternion, glm::quat toQuaternion, float duration,
                    RepositionUpdateDelegate onUpdate = {}, Callback<> onComplete = {},
                    EaseType ease = EaseType::Quad);
    /// The anchors' places and rotations, with these scales.
    void Reposition(Transform& thisTransform, const Transform& fromAnchor, const Transform& toAnchor,
                    Vec3 fromScale, Vec3 toScale, float duration, RepositionUpdateDelegate onUpdate = {},
                    Callback<> onComplete = {}, EaseType ease = EaseType::Quad);

    /// Null when the object is not moving.
    Entry FindExistingRepositionData(const Transform& transformToCheck) const;
    /// Stops the transition where it stands, and reports its end.
    void RemoveRepositionData(Entry entry);
    /// Whether any part of the place, the angles (each in [0, 360), not wrapped) or the scale changes by more
    /// than `delta`. False without an entry or once its object is gone.
    static bool AreRepositionDataDeltasSignificant(const Entry& repositionData,
                                                   float delta = kRepositionDataDelta);

private:
    Routine RepositionTransform(Entry entry);

    std::vector<Entry> m_RepositionRoutines;
};

} // namespace plumette
