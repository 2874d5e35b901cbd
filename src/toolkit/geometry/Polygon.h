#pragma once

#include "engine/scene/Component.h"
#include "toolkit/geometry/Geometry.h"

namespace plumette {

class PolygonCollider2D;
struct Mesh;

/// A flat polygon that gives its shape to the mesh renderer and the mesh collider beside it.
class Polygon : public Component {
public:
    /// Three corner indices for each triangle, clockwise. Empty when the polygon is not simple.
    using Triangulation = std::vector<std::uint32_t>;

    static void Describe(Fields<Polygon>& fields);

    static Triangulation Triangulate(std::span<const Vec2> vertices);
    /// Positive when the corners run counter-clockwise.
    static float ComputeArea(std::span<const Vec2> vertices);
    /// Every triangle is as likely as any other, whatever its size. NaN without triangles.
    static Vec2 GetRandomPoint(std::span<const Vec2> vertices, const Triangulation& triangles);
    static std::vector<Vec3> GenerateUnitCircle(int verticesCount);

    /// Takes effect at the next Refresh. An index outside the corners is ignored.
    void SetVertice(int index, Vec2 vertice);
    /// Drops the z.
    void SetVertice(int index, Vec3 vertice);
    void Refresh();

    bool Render() const { return m_Render; }
    void SetRender(bool render);

    bool IsValid() const { return !m_TriangulationIndices.empty(); }
    /// From the first corner to the last in the world, without the closing edge.
    float Length() const;
    bool IsInside(Vec3 worldPosition) const;
    /// In the world, on the projected plane.
    Vec2 GetRandomPoint() const { return GetRandomPoint(m_ProjectedVertices, m_TriangulationIndices); }

    Vec3 ToWorldSpaceVertice(int index) const { return ToWorldSpaceVertice(m_Vertices.at(index)); }
    Vec3 ToWorldSpaceVertice(Vec3 vertice) const;
    Vec3 ToLocalSpaceVertice(Vec3 vertice) const;
    std::vector<Vec3> GetWorldSpaceVertices() const;
    Vec2 ToVector2(Vec3 vertice) const { return Plane::ToVector2(vertice, m_ProjectedPlane); }

protected:
    void OnCreate() override { Refresh(); }

private:
    Mesh CreateMesh() const;
    Mesh CreatePrism() const;

    std::vector<Vec3> m_Vertices{{1, 0, 0}, {-0.5f, 0.8660254f, 0}, {-0.5f, -0.8660254f, 0}};
    PlaneType m_ProjectedPlane = PlaneType::XY;
    bool m_StretchUV = false, m_InvertU = false, m_InvertV = false;
    bool m_Render = false;
    bool m_UseColliderDepth = false;
    float m_ColliderDepth = 1;

    Triangulation m_TriangulationIndices;
    std::vector<Vec2> m_ProjectedVertices;
};

/// Whether a corner of `poly1` lies in `poly2`.
bool IsInsidePolygon(const PolygonCollider2D& poly1, const PolygonCollider2D& poly2);
/// Whether a corner of either lies in the other. Edges that merely cross do not count.
bool IsCollidingWithPolygon(const PolygonCollider2D& poly1, const PolygonCollider2D& poly2);
// In local units.
float GetPolygonTotalWidth(const PolygonCollider2D& poly);
float GetPolygonTotalHeight(const PolygonCollider2D& poly);

} // namespace plumette
