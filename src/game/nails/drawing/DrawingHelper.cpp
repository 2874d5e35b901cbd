/*
 * Maps world points to texture pixels and brings texture contents to where the CPU can read them.
 */
#include "game/nails/drawing/DrawingHelper.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace plumette::DrawingHelper {

Vec2 WorldPositionToTexturePosition(Vec3 worldPosition, bool& isInsideTexture, Vec2 pixelsAcross,
                                    const Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    // The point takes on the renderer's depth, so only x and y decide whether it is inside.
    worldPosition.z = bounds.center.z;
    isInsideTexture = bounds.Contains(worldPosition);
    const Vec2 local = renderer.GetTransform().InverseTransformPoint(worldPosition);
    // Local -0.5..0.5 becomes 0..1 before scaling: with 200 pixels across, a local x of 0.25 gives
    // 150.
    return glm::floor(glm::clamp(local + 0.5f, 0.0f, 1.0f) * pixelsAcross);
}

std::shared_ptr<Texture> RenderTextureToTexture2D(const RenderTexture& renderTexture) {
    return Texture::Create(renderTexture.ReadPixels());
}

std::shared_ptr<Texture> TextureToTexture2D(const std::shared_ptr<Texture>& texture) {
    // A null texture fails the cast too and is handed back as null.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture.get()))
        return RenderTextureToTexture2D(*drawn);
    return texture;
}

} // namespace plumette::DrawingHelper
