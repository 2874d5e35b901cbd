#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace plumette {

/// Does a canvas's drawing: it gathers the stamps of a line and draws them into the target in one call.
class CanvasCamera {
public:
    /// It draws with a copy of `customBrush`, and never changes that one's shader. Null for the standard
    /// brush.
    explicit CanvasCamera(const std::shared_ptr<Material>& customBrush);

    void UpdateBrushColor(Color color);
    void UpdateGlitterColor(Color highlightColor, Color baseColor, Color outlineColor);
    /// An erasing stamp takes away as much as it would cover.
    void SetErasing(bool erasing);

    /// In pixels: that of the brush material's main texture, times `scale`. Without a texture, the size last
    /// found, or (0, 0).
    Vec2 Size(float scale);
    /// `squeeze` scales the stamp along the target's axes after it has been turned.
    void AddStamp(Vec2 position, Vec2 size, Vec2 squeeze);
    /// Draws nothing without a target or a brush material, and forgets the stamps either way.
    void DrawStamps();
    void Clear(Color color);

    std::shared_ptr<RenderTexture> Target;
    std::shared_ptr<Material> BrushMaterial;
    /// Turns each stamp by an angle that depends on its position.
    bool RotateBrush = false;

private:
    void UseShader(std::string_view name);

    bool m_HasCustomBrush;
    Vec2 m_Size{0};
    /// Kept between lines, so that painting does not allocate.
    Mesh m_Stamps;
};

} // namespace plumette
