#pragma once

// Curves, lines and triangles in the plane.

#include "base/Math.h"

#include <boost/describe/enum.hpp>

#include <limits>

namespace plumette {

inline constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

constexpr float Cross(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

/// Neither form clamps `t`.
namespace Bezier {

template <class Vector>
Vector Quadratic(float t, Vector p0, Vector p1, Vector p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

template <class Vector>
Vector Cubic(float t, Vector p0, Vector p1, Vector p2, Vector p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace Bezier

/// The line through two points: y = M x + B, or x = Constant when it is vertical. The rest is NaN.
struct Line {
    Line(Vec2 p1, Vec2 p2);

    bool IsVertical() const { return std::isnan(M) && std::isnan(B) && !std::isnan(Constant); }
    float GetY(float x) const;
    float GetX(float y) const;

    /// Whether `p` lies in the box that the two ends span, borders included.
    static bool IsWithinSegment(Vec2 start, Vec2 end, Vec2 p);
    static bool IsWithinSegment(const Line& line, Vec2 p) { return IsWithinSegment(line.P1, line.P2, p); }

    /// The foot of the perpendicular from `p` to the line through `a` and `b`, by the slopes of the two:
    /// NaN for a line along an axis.
    static Vec2 GetNormalIntersectOnLine(Vec2 a, Vec2 b, Vec2 p);

    /// NaN for parallel lines.
    static Vec2 GetIntersection(const Line& line1, const Line& line2);
    static Vec2 GetIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return GetIntersection({a, b}, {c, d}); }

    /// The cosine of the angle between the lines' directions; 0 when either has none.
    static float Dot(const Line& line1, const Line& line2);

    Vec2 P1, P2;
    float M = kNotANumber;
    float B = kNotANumber;
    float Constant = kNotANumber;
};

BOOST_DEFINE_ENUM_CLASS(PlaneType, XY, YZ, XZ)

namespace Plane {
Vec2 ToVector2(Vec3 vertice, PlaneType planeType);
}

namespace Triangle {

/// The corners must run counter-clockwise. The edges count as inside.
bool IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 p);
Vec2 GetRandomPoint(Vec2 a, Vec2 b, Vec2 c);

} // namespace Triangle
} // namespace plumette
