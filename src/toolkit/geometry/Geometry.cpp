/*
 * Implements the plane geometry for lines, projections and triangles. A Line settles its form
 * once, in the constructor, and leaves NaN in the fields of the other form; IsVertical reads that
 * pattern, and the queries branch on it. Failed queries also answer with NaN, so callers have to
 * test results with isnan and not by comparison.
 */
#include "toolkit/geometry/Geometry.h"

#include "engine/scene/Random.h"

namespace plumette {

Line::Line(Vec2 p1, Vec2 p2) : P1(p1), P2(p2) {
    // Two equal points land here too and count as a vertical line, which avoids 0 / 0 in the
    // slope.
    if (p2.x == p1.x) {
        Constant = p1.x;
    } else {
        M = (p2.y - p1.y) / (p2.x - p1.x);
        B = p1.y - p1.x * M;
    }
}

float Line::GetY(float x) const {
    if (IsVertical())
        return x == Constant ? std::numeric_limits<float>::infinity() : kNotANumber;
    return M * x + B;
}

float Line::GetX(float y) const {
    return IsVertical() ? Constant : (y - B) / M;
}

bool Line::IsWithinSegment(Vec2 start, Vec2 end, Vec2 p) {
    const Vec2 min = glm::min(start, end), max = glm::max(start, end);
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

Vec2 Line::GetNormalIntersectOnLine(Vec2 a, Vec2 b, Vec2 p) {
    const float slope = (b.y - a.y) / (b.x - a.x);
    const float normal = -1 / slope;
    // Equates the line through a with the perpendicular through p, each written as y = slope * x -
    // (x0 * slope - y0).
    const float x = ((a.x * slope - a.y) - (p.x * normal - p.y)) / (slope - normal);
    return {x, normal * x - (p.x * normal - p.y)};
}

Vec2 Line::GetIntersection(const Line& line1, const Line& line2) {
    if (line1.IsVertical() != line2.IsVertical()) {
        const float x = line1.IsVertical() ? line1.Constant : line2.Constant;
        return {x, (line1.IsVertical() ? line2 : line1).GetY(x)};
    }
    // Equal slopes would divide by zero below. A line met with itself gives NaN as well.
    if (line1.IsVertical() || line1.M == line2.M)
        return Vec2(kNotANumber);
    const float x = (line2.B - line1.B) / (line1.M - line2.M);
    return {x, line2.GetY(x)};
}

float Line::Dot(const Line& line1, const Line& line2) {
    // Normalizing a zero vector would give NaN.
    if (line1.P1 == line1.P2 || line2.P1 == line2.P2)
        return 0;
    return glm::dot(glm::normalize(line1.P2 - line1.P1), glm::normalize(line2.P2 - line2.P1));
}

Vec2 Plane::ToVector2(Vec3 vertice, PlaneType planeType) {
    switch (planeType) {
    case PlaneType::XY: return {vertice.x, vertice.y};
    case PlaneType::YZ: return {vertice.y, vertice.z};
    case PlaneType::XZ: return {vertice.x, vertice.z};
    }
    return {0, 0};
}

bool Triangle::IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    // Each product is non-negative when p lies on or to the left of that directed edge, so a
    // clockwise triangle rejects its own interior.
    return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

Vec2 Triangle::GetRandomPoint(Vec2 a, Vec2 b, Vec2 c) {
    // Weights for the two edges leaving a. A draw of (0.8, 0.6) sums to 1.4, outside the triangle,
    // and becomes (0.2, 0.4).
    Vec2 r{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    if (r.x + r.y >= 1)
        r = 1.0f - r; // Folds the far half of the parallelogram onto the triangle.
    return a + r.x * (b - a) + r.y * (c - a);
}

} // namespace plumette
