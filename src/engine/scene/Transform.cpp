/*
 * Stores an object's position, angles and scale relative to its parent and derives the world
 * values by walking up the parents. Only the world matrix is cached: a setter marks the transform
 * and all below it as moved, and LocalToWorld rebuilds what is marked when it is next asked for.
 * The setters for world values convert into the parent's space and then go through the local
 * setters, so that the marking is not missed.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtx/euler_angles.hpp>

namespace plumette {
namespace {

using Mat3 = glm::mat3;

Vec3 Wrapped(Vec3 degrees) {
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

bool IsFlat(Vec3 degrees) {
    return degrees.x == 0 && degrees.y == 0;
}

/// About z, then x, then y.
Mat3 RotationOf(Vec3 degrees) {
    if (degrees == Vec3(0))
        return Mat3(1);
    const Vec3 radians = glm::radians(degrees);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 AnglesOf(const Mat3& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(Mat4(rotation), radians.y, radians.x, radians.z);
    // Rounded, so that a whole number of degrees comes back whole.
    return Wrapped(glm::round(glm::degrees(radians) * 1000.0f) / 1000.0f);
}

/// A mirrored parent makes its children's turns run the other way.
Vec3 Mirrored(Vec3 degrees, Vec3 parentScale) {
    // A turn about one axis changes direction when just one of the other two axes is mirrored:
    // under a parent scale of (-1, 1, 1), 30 about z becomes -30 while a turn about x stays. Doing
    // it twice restores the angles, so the same function serves for reading and for setting.
    const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(parentScale, Vec3(0)));
    return degrees * Vec3(sign.y * sign.z, sign.x * sign.z, sign.x * sign.y);
}

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

} // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    fields.Property("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    fields.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    m_Position = position;
    MarkMoved();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    m_Angles = Wrapped(degrees);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    MarkMoved();
}

Vec3 Transform::EulerAngles() const {
    const Transform* parent = ParentOrNull();
    if (!parent)
        return m_Angles;
    const Vec3 above = parent->EulerAngles();
    const Vec3 own = Mirrored(m_Angles, parent->WorldScale());
    // Turns about z alone simply add up, which avoids the rounding of a trip through matrices: 350
    // and 20 give 10. Once x or y is involved, angles no longer add and the rotations must be
    // multiplied.
    if (above == Vec3(0) || (IsFlat(above) && IsFlat(own)))
        return Wrapped(above + own);
    return AnglesOf(RotationOf(above) * RotationOf(own));
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->WorldScale() * m_Scale : m_Scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetEulerAngles(Vec3 degrees) {
    const Transform* parent = ParentOrNull();
    if (!parent)
        return SetLocalEulerAngles(degrees);
    const Vec3 above = parent->EulerAngles();
    // Takes the parent's turn off again; the transpose of a rotation is its inverse. For a world
    // angle of 90 under a parent at 30 this gives 60, and if that parent is mirrored in x, -60,
    // which is stored as 300.
    const Vec3 own = above == Vec3(0) || (IsFlat(above) && IsFlat(degrees))
                         ? degrees - above
                         : AnglesOf(glm::transpose(RotationOf(above)) * RotationOf(degrees));
    SetLocalEulerAngles(Mirrored(own, parent->WorldScale()));
}

void Transform::SetAngle(float degrees) {
    SetEulerAngles({Vec2(EulerAngles()), degrees});
}

void Transform::SetWorldScale(Vec3 scale) {
    const Transform* parent = ParentOrNull();
    // An axis on which the parent has scale 0 gets 0, since no local scale could reach the one
    // asked for.
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
}

void Transform::SetUp(Vec3 direction) {
    // The y axis turned by an angle a points to (-sin a, cos a), hence the swapped arguments: (0,
    // 1) gives 0 and (-1, 0) gives 90. The z of the direction is ignored, and the world angles
    // about x and y become 0.
    SetEulerAngles({0, 0, glm::degrees(std::atan2(-direction.x, direction.y))});
}

void Transform::RotateAround(Vec3 point, float degrees) {
    // Moves the object along the circle, then turns it by the same amount: from (2, 0) around the
    // origin by 90 it goes to (0, 2).
    SetPosition(point + RotationOf({0, 0, degrees}) * (Position() - point));
    SetAngle(Angle() + degrees);
}

void Transform::Rotate(Vec3 degrees) {
    // The new turn stands on the right so that it acts about the object's own axes; on the left it
    // would act about the parent's.
    SetLocalEulerAngles(AnglesOf(RotationOf(m_Angles) * RotationOf(degrees)));
}

// Brings the parents up to date first, so a transform that is not marked has no marked one above
// it. MarkMoved relies on this when it stops at the first marked transform.
const Mat4& Transform::LocalToWorld() const {
    if (m_Moved) {
        const Mat3 turn = RotationOf(m_Angles);
        const Mat4 local(Vec4(turn[0] * m_Scale.x, 0), Vec4(turn[1] * m_Scale.y, 0),
                         Vec4(turn[2] * m_Scale.z, 0), Vec4(m_Position, 1));
        const Transform* parent = ParentOrNull();
        m_World = parent ? parent->LocalToWorld() * local : local;
        m_Moved = false;
    }
    return m_World;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentOrNull();
    // Undoes the outermost parent first, then this object's move, turn and scale, the reverse of
    // how the matrix is put together. Going step by step, rather than inverting the matrix, is
    // what allows a scale of 0.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::transpose(RotationOf(m_Angles)) * (inParent - m_Position), m_Scale);
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    return RotationOf(EulerAngles()) * local;
}

Ref<Transform> Transform::Parent() const {
    return const_cast<Transform*>(ParentOrNull());
}

void Transform::SetParent(Transform* parent, Keep keep) {
    Object().SetParent(parent ? &parent->Object() : nullptr, keep);
}

const Transform* Transform::ParentOrNull() const {
    return Object().m_Parent ? Object().m_Parent->m_Transform : nullptr;
}

void Transform::MarkMoved() {
    // Below a transform that is marked, all are marked already.
    if (std::exchange(m_Moved, true))
        return;
    for (const auto& child : Object().m_Children)
        child->m_Transform->MarkMoved();
}

} // namespace plumette
