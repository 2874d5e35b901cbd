/*
 * Builds quads and appends them to indexed triangle meshes, relying on one corner order from
 * MakeQuad through to AddQuad.
 */
#include "engine/render/Mesh.h"

namespace plumette {

Quad MakeQuad(const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        return Vertex{Vec3(area.Min() + area.Size() * Vec2(x, y), 0), uv.Min() + uv.Size() * Vec2(x, y),
                      color};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

const std::shared_ptr<const Mesh>& Mesh::UnitQuad() {
    static const auto quad = [] {
        Mesh mesh;
        mesh.AddQuad(MakeQuad({-0.5f, -0.5f, 1, 1}));
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return quad;
}

void Mesh::AddQuad(const Quad& quad) {
    // Must be counted before the insertion: after one quad it is 4, which gives the triangles 4,
    // 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::SetColor(Color32 color) {
    for (Vertex& vertex : vertices)
        vertex.color = color;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
}

Bounds Mesh::CalculateBounds() const {
    if (vertices.empty())
        return {};
    // Starts from a vertex, as starting from zero would pull the origin into the bounds. Vertices
    // that no triangle uses count too.
    Vec3 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace plumette
