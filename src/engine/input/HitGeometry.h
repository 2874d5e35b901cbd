#pragma once

// The shape tests behind colliders. Distances are in lengths of the ray's direction.

#include "base/Math.h"

#include <optional>
#include <span>

namespace plumette {

/// Where the ray enters the box that `toWorld` places; nothing when it misses or starts inside.
/// A box flattened along its z axis is still hit.
std::optional<float> IntersectBox(const Ray& ray, const Bounds& box, const Mat4& toWorld);

/// Either side of the triangle counts.
std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c);

/// Even-odd rule; the last corner joins the first.
bool PolygonContains(std::span<const Vec2> corners, Vec2 point);

/// The local x and y that `toWorld` takes to the world's x and y; nothing when the plane is seen edge on.
std::optional<Vec2> ToLocalPlane(Vec2 worldPoint, const Mat4& toWorld);

} // namespace plumette
