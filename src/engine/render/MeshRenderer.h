#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace plumette {

/// Draws a mesh with its material: a quad of one unit, sized by the object's scale, unless given another.
///
///     MeshRenderer: {material: {_MainTex: Backdrops/Mint, _Color: "#FFFFFF80"}}
class MeshRenderer : public Renderer {
public:
    /// This renderer's own mesh, which the first call copies from the shared one.
    Mesh& GetMesh();
    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
    /// Null stands for the unit quad.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    /// Nothing of it is drawn outside this rectangle of the world; none clips nothing.
    void SetClip(std::optional<Rect> clip) { m_Clip = clip; }

    Bounds LocalBounds() const override { return m_Mesh->CalculateBounds(); }
    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;

private:
    std::shared_ptr<const Mesh> m_Mesh = Mesh::UnitQuad();
    std::shared_ptr<Mesh> m_OwnMesh;
    std::optional<Rect> m_Clip;
};

} // namespace plumette
