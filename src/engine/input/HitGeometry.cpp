/*
 * Intersects rays with boxes and triangles, and tests points against polygons and flat planes. The
 * box and plane tests undo the object's matrix and work in local space, while the triangle test
 * works in whatever space its arguments share. Degenerate shapes answer a miss instead of dividing
 * by zero.
 */
#include "engine/input/HitGeometry.h"

#include <limits>

namespace plumette {

std::optional<float> IntersectBox(const Ray& ray, const Bounds& box, const Mat4& toWorld) {
    glm::mat3 axes(toWorld);
    Vec3 center = box.center;
    Vec3 extents = glm::abs(box.Extents());
    if (axes[2] == Vec3(0)) {
        // Flat objects are often given a z scale of 0, which has no inverse.
        axes[2] = glm::cross(axes[0], axes[1]);
        // The substitute axis has a length of its own, so any depth left in the box would give the
        // flat object a thickness.
        center.z = extents.z = 0;
    }
    // A zero x or y scale is not replaced and can never be hit.
    if (glm::determinant(axes) == 0)
        return std::nullopt;

    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(toWorld[3])) - center;
    // Not normalized, so a distance found in local space is also the distance along the world ray.
    const Vec3 direction = toLocal * ray.direction;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces: it is between them all the way or never.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float a = (-extents[axis] - origin[axis]) / direction[axis];
        const float b = (extents[axis] - origin[axis]) / direction[axis];
        // The ray is in the box while it is between all three pairs of faces. From -5 with
        // direction 1 and extent 1, a is 4 and b is 6.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Equality must pass, since a flat box is entered and left at the same distance.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, fromA = ray.origin - a;
    const Vec3 p = glm::cross(ray.direction, ac), q = glm::cross(fromA, ab);
    const float determinant = glm::dot(ab, p);
    // The ray is parallel to the triangle, or the triangle has no area.
    if (determinant == 0)
        return std::nullopt;
    const float u = glm::dot(fromA, p) / determinant;
    const float v = glm::dot(ray.direction, q) / determinant;
    const float distance = glm::dot(ac, q) / determinant;
    // Rounding must not open a crack along the edge that two triangles share.
    constexpr float kSeam = 1e-6f;
    const bool inside = u >= -kSeam && v >= -kSeam && u + v <= 1 + kSeam;
    return inside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool PolygonContains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // One strict and one loose comparison count a corner at the point's height for one edge
        // only, and skip level edges, which would divide by zero. In a square from 0 to 2, point
        // (1, 1) has only the right edge beyond it, so it is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

std::optional<Vec2> ToLocalPlane(Vec2 worldPoint, const Mat4& toWorld) {
    const glm::mat2 axes(toWorld);
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    return glm::inverse(axes) * (worldPoint - Vec2(toWorld[3]));
}

} // namespace plumette
