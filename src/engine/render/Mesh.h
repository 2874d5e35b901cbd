#pragma once

#include "engine/render/Image.h"

#include <array>
#include <memory>

namespace plumette {

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color32 color{};
};

/// Four corners, anticlockwise from the bottom left.
using Quad = std::array<Vertex, 4>;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

Quad MakeQuad(const Rect& area, const Rect& uv = kWholeTexture, Color32 color = {});

/// Triangles with texture coordinates and colours. Edit it freely: it is read anew for each frame.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three vertex indices for each triangle.
    std::vector<std::uint32_t> triangles;

    /// One unit wide and high, centred on the origin. Shared by every renderer that has no other mesh.
    static const std::shared_ptr<const Mesh>& UnitQuad();

    void AddQuad(const Quad& quad);
    void SetColor(Color32 color);
    void Clear();
    Bounds CalculateBounds() const;
};

} // namespace plumette
