#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace plumette {

/// Whether an object that changes parent stays where it is in the world or keeps its local values.
enum class Keep { WorldPose, LocalPose };

/// The place, turn and size of a scene object; every object has one. Y is up and smaller z is nearer.
/// Angles are degrees, anticlockwise about z, and read back within [0, 360).
class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vec3 LocalPosition() const { return m_Position; }
    Vec3 LocalEulerAngles() const { return m_Angles; }
    float LocalAngle() const { return m_Angles.z; }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({m_Angles.x, m_Angles.y, degrees}); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Vec3 EulerAngles() const;
    float Angle() const { return EulerAngles().z; }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetEulerAngles(Vec3 degrees);
    void SetAngle(float degrees);
    void SetWorldScale(Vec3 scale);

    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    /// Turns about z until the object's y axis points along `direction`.
    void SetUp(Vec3 direction);
    /// Swings the object about the z axis through `point`.
    void RotateAround(Vec3 point, float degrees);
    /// Turns the object further by these angles, about its own axes.
    void Rotate(Vec3 degrees);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis with scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Turns a vector without scaling it.
    Vec3 TransformDirection(Vec3 local) const;

    /// Null at the top of a scene. The rest of the hierarchy is on SceneObject.
    Ref<Transform> Parent() const;
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);

private:
    friend class SceneObject;

    const Transform* ParentOrNull() const;
    void MarkMoved();

    Vec3 m_Position{};
    Vec3 m_Angles{};
    Vec3 m_Scale{1};
    mutable Mat4 m_World{1};
    mutable bool m_Moved = true;
};

} // namespace plumette
