/*
 * Turns a list of points into a strip of triangles, two vertices to a point. The strip is built
 * anew for each draw and bounds query, so edited points need no notice. Sides are found in x and y
 * alone.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace plumette {
namespace {

/// How far a sharp corner may stick out, in widths.
constexpr float kLongestMitre = 2;

// Points left of the way from one to the other; zero where they coincide, as that cannot be
// normalised.
Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x));
}

/// From a point to the edge of a band of width 2.
Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 sum = before + after;
    // An end or a repeated point has at most one usable normal; a full reversal leaves a sum too
    // short to normalise.
    if (before == Vec2(0) || after == Vec2(0) || glm::length(sum) < 1e-3f)
        return before == Vec2(0) ? after : before;
    const Vec2 direction = glm::normalize(sum);
    // The dot product is the cosine of half the turn: a right angle gives 1 / 0.707 = 1.41, and
    // turns beyond 120 degrees stop at 2.
    return direction * std::min(1 / glm::dot(direction, before), kLongestMitre);
}

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("points", &LineRenderer::Points).Add("worldSpace", &LineRenderer::UsesWorldSpace);
    fields.Add("startWidth", &LineRenderer::StartWidth).Add("endWidth", &LineRenderer::EndWidth);
    fields.Add("startColor", &LineRenderer::StartColor).Add("endColor", &LineRenderer::EndColor);
}

void LineRenderer::Draw(DrawList& list, const Camera&) {
    list.Add({SharedMaterial().get()}, BuildMesh(), GetTransform().LocalToWorld());
}

Mesh LineRenderer::BuildMesh() const {
    Mesh mesh;
    if (Points.size() < 2)
        return mesh;
    // Draw applies the object's transform, so world points are first taken back through it.
    std::vector<Vec3> points = Points;
    if (UsesWorldSpace)
        for (Vec3& point : points)
            point = GetTransform().InverseTransformPoint(point);

    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    for (std::uint32_t i = 0; i <= last; ++i) {
        // Counts points, not distance: the middle one of three gets 0.5 wherever it lies.
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec2 mitre = Mitre(Normal(points[i > 0 ? i - 1 : i], points[i]),
                                 Normal(points[i], points[std::min(i + 1, last)]));
        const Vec3 side(mitre * Lerp(StartWidth, EndWidth, t) / 2.0f, 0);
        const Color32 color = Lerp(StartColor, EndColor, t);
        mesh.vertices.push_back({points[i] - side, {t, 0}, color});
        mesh.vertices.push_back({points[i] + side, {t, 1}, color});
        if (const std::uint32_t v = 2 * i; i < last)
            mesh.triangles.insert(mesh.triangles.end(), {v, v + 2, v + 3, v, v + 3, v + 1});
    }
    return mesh;
}

} // namespace plumette
