#pragma once

#include "engine/render/Mesh.h"

namespace plumette {

class Material;
class RenderTexture;
class Texture;

/// What geometry does with the target's masks, which nest.
enum class MaskUse {
    /// Draws its colours, inside `DrawState::maskDepth` masks.
    Draw,
    /// Draws nothing; its solid pixels, within `maskDepth` masks, become the next mask.
    Push,
    /// Undoes the push that had the same geometry and `maskDepth`.
    Pop,
};

/// How a piece of geometry is drawn. What it points to must live until the list has been drawn.
struct DrawState {
    const Material* material = nullptr;
    /// Replaces the material's main texture.
    const Texture* texture = nullptr;
    /// Nothing is drawn outside this world-space rectangle.
    std::optional<Rect> clip;
    MaskUse mask = MaskUse::Draw;
    int maskDepth = 0;
};

/// Geometry in drawing order. Neighbours that are drawn alike share one draw call.
class DrawList {
public:
    void Add(const DrawState& state, const Mesh& mesh, const Mat4& toWorld = Mat4(1));
    void Add(const DrawState& state, const Quad& quad, const Mat4& toWorld = Mat4(1));

    /// Draws into the pixels `viewport` of the target, and empties the list.
    void Flush(const RenderTexture& target, const Rect& viewport, const Mat4& worldToClip);

    /// Draws nothing, but has the pictures that the list shows brought to the GPU over the next frames, and
    /// empties the list.
    void Stage();

    size_t BatchCount() const { return m_Batches.size(); }
    const Mesh& Geometry() const { return m_Geometry; }

private:
    struct Batch {
        DrawState state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    void Commit(const DrawState& state, size_t firstVertex, size_t firstIndex, const Mat4& toWorld);
    /// The most texture that any part of the batch shows on one square unit.
    float UvDensity(const Batch& batch) const;

    Mesh m_Geometry;
    std::vector<Batch> m_Batches;
};

} // namespace plumette
