/*
 * Cuts a polygon into triangles and builds the meshes for display and collision from them. Refresh
 * drives it: it projects the world corners, triangulates the local ones, then hands the meshes to
 * the components on the same object. Both corner lists keep the order of m_Vertices, so one set of
 * indices serves them both. Edited corners reach the triangles and meshes at the next Refresh, and
 * an empty index list marks the polygon as invalid.
 */
#include "toolkit/geometry/Polygon.h"

#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

#include <numbers>
#include <numeric>

namespace plumette {
namespace {

/// Whether the corner `v` of the ring, between `u` and `w`, is an ear that can be cut off.
bool Snip(std::span<const Vec2> vertices, const Polygon::Triangulation& ring, size_t u, size_t v, size_t w) {
    const Vec2 a = vertices[ring[u]], b = vertices[ring[v]], c = vertices[ring[w]];
    // A corner that turns right or runs straight on cannot be an ear in a counter-clockwise ring.
    if (Cross(b - a, c - a) <= 0)
        return false;
    for (size_t p = 0; p < ring.size(); ++p) {
        // Edges count as inside, so another corner that merely touches the candidate triangle also
        // blocks the cut.
        if (p != u && p != v && p != w && Triangle::IsInside(a, b, c, vertices[ring[p]]))
            return false;
    }
    return true;
}

} // namespace

void Polygon::Describe(Fields<Polygon>& fields) {
    fields.Add("m_Vertices", &Polygon::m_Vertices).Add("m_ProjectedPlane", &Polygon::m_ProjectedPlane);
    fields.Add("m_StretchUV", &Polygon::m_StretchUV).Add("m_Render", &Polygon::m_Render);
    fields.Add("m_InvertU", &Polygon::m_InvertU).Add("m_InvertV", &Polygon::m_InvertV);
    fields.Add("m_UseColliderDepth", &Polygon::m_UseColliderDepth)
        .Add("m_ColliderDepth", &Polygon::m_ColliderDepth);
}

// Ear clipping: walks the ring, cuts off one corner whenever Snip allows it, and goes on until two
// corners remain. A simple polygon of n corners yields n - 2 triangles; fewer than three corners
// yield none.
Polygon::Triangulation Polygon::Triangulate(std::span<const Vec2> vertices) {
    Triangulation ring(vertices.size()), triangles;
    std::iota(ring.begin(), ring.end(), 0);
    // Snip and Triangle::IsInside need a counter-clockwise ring. The indices are turned round, not
    // the corners, so the results still refer to the caller's order.
    if (ComputeArea(vertices) <= 0)
        std::ranges::reverse(ring);

    // Starting from the last position makes corner 0 the first candidate. With no corners the
    // subtraction wraps, but the loop condition keeps the value from being used.
    for (size_t v = ring.size() - 1, misses = 0; ring.size() > 2;) {
        // After a cut at the end of the ring, v can point one past it, so it goes back to 0.
        const size_t u = v < ring.size() ? v : 0;
        v = (u + 1) % ring.size();
        const size_t w = (v + 1) % ring.size();
        if (Snip(vertices, ring, u, v, w)) {
            triangles.insert(triangles.end(), {ring[u], ring[v], ring[w]});
            ring.erase(ring.begin() + v);
            misses = 0;
        } else if (++misses == 2 * ring.size()) {
            // Two rounds without an ear mean that none is left to find. The triangles cut so far
            // are dropped, so callers never get a partial result.
            return {};
        }
    }
    // Reversing the whole list turns each triangle clockwise: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    std::ranges::reverse(triangles);
    return triangles;
}

float Polygon::ComputeArea(std::span<const Vec2> vertices) {
    // From the closing edge on, so that the rounding, and with it the sign of a nearly flat polygon,
    // comes out as the triangulation expects.
    float area = 0;
    // Shoelace sum over the edges, starting with last to first. The unit square from (0, 0)
    // counter-clockwise adds 0, 0, 1 and 1, which halves to an area of 1.
    for (size_t previous = vertices.size() - 1, i = 0; i < vertices.size(); previous = i++)
        area += Cross(vertices[previous], vertices[i]);
    return area / 2;
}

Vec2 Polygon::GetRandomPoint(std::span<const Vec2> vertices, const Triangulation& triangles) {
    if (triangles.empty())
        return Vec2(kNotANumber);
    // The factor 3 lands on the first index of a triangle. Range must leave out its upper bound
    // here, since that value would point past the last triangle.
    const auto corner = triangles.begin() + 3 * Random::Range(0, int(triangles.size() / 3));
    return Triangle::GetRandomPoint(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]);
}

std::vector<Vec3> Polygon::GenerateUnitCircle(int verticesCount) {
    std::vector<Vec3> vertices;
    for (int i = 0; i < verticesCount; ++i) {
        // Dividing by the count stops one step short of a full turn, so the first corner is not
        // repeated. Four corners give (1, 0), (0, 1), (-1, 0), (0, -1), up to rounding.
        const float angle = 2 * std::numbers::pi_v<float> * i / verticesCount;
        vertices.emplace_back(std::cos(angle), std::sin(angle), 0);
    }
    return vertices;
}

void Polygon::SetVertice(int index, Vec3 vertice) {
    SetVertice(index, Vec2(vertice));
}

void Polygon::SetVertice(int index, Vec2 vertice) {
    if (index >= 0 && index < std::ssize(m_Vertices))
        m_Vertices[index] = Vec3(vertice, 0);
}

void Polygon::Refresh() {
    m_ProjectedVertices.clear();
    for (const Vec3 vertice : GetWorldSpaceVertices())
        m_ProjectedVertices.push_back(ToVector2(vertice));
    m_TriangulationIndices = Triangulate(std::vector<Vec2>(m_Vertices.begin(), m_Vertices.end()));
    // Without triangles the collider and renderer are left untouched, so they keep the mesh they
    // had.
    if (!IsValid())
        return;

    const auto mesh = std::make_shared<Mesh>(CreateMesh());
    // Without collider depth, collider and renderer are given the same mesh object.
    if (const auto collider = GetComponent<MeshCollider>())
        collider->SharedMesh = m_UseColliderDepth ? std::make_shared<Mesh>(CreatePrism()) : mesh;
    if (const auto renderer = GetComponent<MeshRenderer>()) {
        renderer->SetSharedMesh(mesh);
        renderer->SetEnabled(m_Render);
    }
}

void Polygon::SetRender(bool render) {
    // Refreshes just on the change from off to on. The exchange stores the new value first,
    // because Refresh reads m_Render.
    if (!std::exchange(m_Render, render) && render)
        Refresh();
    if (const auto renderer = GetComponent<MeshRenderer>())
        renderer->SetEnabled(render);
}

float Polygon::Length() const {
    float length = 0;
    for (int i = 1; i < std::ssize(m_Vertices); ++i)
        length += glm::distance(ToWorldSpaceVertice(i - 1), ToWorldSpaceVertice(i));
    return length;
}

// Transforms the corners on each call, so it follows a moved object at once, while the member
// GetRandomPoint uses the projections stored by the last Refresh. Projecting the position ignores
// its distance from the plane.
bool Polygon::IsInside(Vec3 worldPosition) const {
    const auto corner = [this](size_t i) {
        return ToVector2(ToWorldSpaceVertice(m_TriangulationIndices[i]));
    };
    for (size_t i = 0; i < m_TriangulationIndices.size(); i += 3) {
        // The stored triangles are clockwise, so their corners are passed last to first to suit
        // Triangle::IsInside.
        if (Triangle::IsInside(corner(i + 2), corner(i + 1), corner(i), ToVector2(worldPosition)))
            return true;
    }
    return false;
}

Vec3 Polygon::ToWorldSpaceVertice(Vec3 vertice) const {
    return GetTransform().TransformPoint(vertice);
}

Vec3 Polygon::ToLocalSpaceVertice(Vec3 vertice) const {
    return GetTransform().InverseTransformPoint(vertice);
}

std::vector<Vec3> Polygon::GetWorldSpaceVertices() const {
    std::vector<Vec3> vertices;
    for (const Vec3 vertice : m_Vertices)
        vertices.push_back(ToWorldSpaceVertice(vertice));
    return vertices;
}

Mesh Polygon::CreateMesh() const {
    Mesh mesh{{}, m_TriangulationIndices};
    for (const Vec3 vertice : m_Vertices)
        mesh.vertices.push_back({vertice});

    // The bounds start inside out, so the first corner replaces both.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vec3 vertice : m_Vertices) {
        min = glm::min(min, Vec2(vertice));
        max = glm::max(max, Vec2(vertice));
    }
    const Vec2 size = max - min;
    // Without stretching, both axes are divided by the shorter side: a 4 by 2 polygon gets u from
    // 0 to 2 and v from 0 to 1.
    const Vec2 span = m_StretchUV ? size : Vec2(std::min(size.x, size.y));
    for (Vertex& vertex : mesh.vertices) {
        const Vec2 uv = (Vec2(vertex.position) - min) / span;
        vertex.uv = {m_InvertU ? 1 - uv.x : uv.x, m_InvertV ? 1 - uv.y : uv.y};
    }
    return mesh;
}

// Lays out n corners at minus half the depth, then the same n at plus half, so corner i has its
// twin at n + i. The caps and walls share these vertices.
Mesh Polygon::CreatePrism() const {
    Mesh prism{{}, m_TriangulationIndices};
    for (const float side : {-0.5f, 0.5f}) {
        for (const Vec3 vertice : m_Vertices)
            prism.vertices.push_back({vertice + Vec3(0, 0, side * m_ColliderDepth)});
    }
    const auto n = static_cast<std::uint32_t>(m_Vertices.size());
    // Walking the indices backwards flips the winding, so the second cap faces away from the
    // first.
    for (auto index = m_TriangulationIndices.rbegin(); index != m_TriangulationIndices.rend(); ++index)
        prism.triangles.push_back(*index + n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = (i + 1) % n;
        // Two triangles make the wall for the edge from i to j. With n = 3 and i = 2, j wraps to 0
        // and they are 2 5 3 and 2 3 0.
        prism.triangles.insert(prism.triangles.end(), {i, n + i, n + j, i, n + j, j});
    }
    return prism;
}

bool IsInsidePolygon(const PolygonCollider2D& poly1, const PolygonCollider2D& poly2) {
    return std::ranges::any_of(poly1.WorldPoints(), [&](Vec2 point) { return poly2.OverlapPoint(point); });
}

bool IsCollidingWithPolygon(const PolygonCollider2D& poly1, const PolygonCollider2D& poly2) {
    // Both directions are needed: when a small polygon lies wholly inside a large one, just the
    // small one has corners inside the other.
    return IsInsidePolygon(poly1, poly2) || IsInsidePolygon(poly2, poly1);
}

float GetPolygonTotalWidth(const PolygonCollider2D& poly) {
    return poly.LocalBounds().size.x;
}

float GetPolygonTotalHeight(const PolygonCollider2D& poly) {
    return poly.LocalBounds().size.y;
}

} // namespace plumette
