#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Mesh.h"

#include <array>
#include <span>

namespace plumette {

class Material;
class RenderTexture;
class Texture;

/// A triangle in the world, with the coordinates at which it reads a texture at each corner.
struct TexturedTriangle {
    std::array<Vec3, 3> positions;
    std::array<Vec2, 3> uvs;
    bool operator==(const TexturedTriangle&) const = default;
};

/// A texture that a piece of geometry reads only in place (see Shader::SamplesInPlace), so that a change
/// to a part of it, as a camera or a writer of its pixels notes it, changes only the pixels that show that
/// part.
struct TextureInPlace {
    const Texture* texture = nullptr;
    /// That of its pixels as they were drawn from.
    std::uint64_t version = 0;
    /// All that reads it; empty when there were too many to follow.
    std::vector<TexturedTriangle> triangles;
    bool followed = true;
    bool operator==(const TextureInPlace&) const = default;
};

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
    /// Draws into the pixels `viewport` of the target, only inside `within` unless that is empty, whose
    /// boxes must not overlap. The list stays as it is.
    void Draw(const RenderTexture& target, const Rect& viewport, const Mat4& worldToClip,
              std::span<const PixelBox> within = {});
    void Clear();

    /// What a run of additions drew, for telling whether it changed from one frame to the next.
    struct Item {
        /// Of the geometry in the world, its colours and texture coordinates, and how it is drawn.
        std::uint64_t digest = 0;
        /// In the world; empty when it added nothing.
        std::optional<Bounds> box;
        /// Where it told its parts apart with BreakItem, the box of each, which `box` holds; else empty.
        std::vector<Bounds> parts;
        /// The textures whose pixels the digest leaves out, as the item follows what it shows of them.
        std::vector<TextureInPlace> inPlace;
        std::size_t vertexCount = 0;
    };
    /// Starts an item: EndItem describes what is added between the two.
    void BeginItem();
    /// Ends a part of the item, such as one of many particles: what was added since its start or the last
    /// break has a box of its own, so that a change to it need not draw again all that lies between them.
    void BreakItem();
    Item EndItem();

    /// The pixels of the target that a box in the world may touch, a pixel wider all round.
    static PixelBox PixelsOf(const Bounds& box, const Rect& viewport, const Mat4& worldToClip);

    /// Draws nothing, but has the pictures that the list shows brought to the GPU over the next frames, and
    /// empties the list. Those that it would draw small, or nearly, have their reduced copies decoded
    /// meanwhile, where a unit takes at least `pixelsPerUnit`.
    void Stage(float pixelsPerUnit);
    /// The same for those of its pictures that are not on the GPU yet, and asks nothing of the others.
    void StageMissing(float pixelsPerUnit);

    /// Every texture that what was added samples, some more than once.
    std::span<const Texture* const> Textures() const { return m_Textures; }

    size_t BatchCount() const { return m_Batches.size(); }
    const Mesh& Geometry() const { return m_Geometry; }

private:
    struct Batch {
        DrawState state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        /// Of its geometry in the world.
        Bounds box;
        /// Whether every vertex colour is opaque, and whether every one is white.
        bool opaqueColors = true, whiteColors = true;
    };

    void Commit(const DrawState& state, size_t firstVertex, size_t firstIndex, const Mat4& toWorld);
    /// Whether the batch is one quad, square to the target, that covers the whole box of its pixels.
    bool Covers(const Batch& batch, const Rect& viewport, const Mat4& worldToClip, const PixelBox& box) const;
    /// The most texture that any part of the batch shows on one square unit.
    float UvDensity(const Batch& batch) const;
    void StagePictures(float pixelsPerUnit, bool missingOnly);
    /// Adds to the item the textures that the new geometry reads in place, and lists them in `leftOut`.
    void FollowInPlace(const DrawState& state, size_t firstIndex, std::vector<const Texture*>& leftOut);

    Mesh m_Geometry;
    std::vector<Batch> m_Batches;
    Digest m_ItemDigest;
    std::vector<const Texture*> m_Textures;
    std::optional<Bounds> m_ItemBox, m_PartBox;
    std::vector<Bounds> m_ItemParts;
    std::vector<TextureInPlace> m_ItemInPlace;
    std::size_t m_ItemFirstVertex = 0;
};

} // namespace plumette
