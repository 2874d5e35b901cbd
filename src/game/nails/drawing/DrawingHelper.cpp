#include "game/nails/drawing/DrawingHelper.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace plumette::DrawingHelper {

Vec2 WorldPositionToTexturePosition(Vec3 worldPosition, bool& isInsideTexture, Vec2 pixelsAcross,
                                    const Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    worldPosition.z = bounds.center.z;
    isInsideTexture = bounds.Contains(worldPosition);
    const Vec2 local = renderer.GetTransform().InverseTransformPoint(worldPosition);
    return glm::floor(glm::clamp(local + 0.5f, 0.0f, 1.0f) * pixelsAcross);
}

} // namespace plumette::DrawingHelper
