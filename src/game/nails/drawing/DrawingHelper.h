#pragma once

#include "base/Math.h"

#include <memory>

namespace plumette {

class Renderer;
class RenderTexture;
class Texture;

namespace DrawingHelper {

/// The pixel under a world point, on a renderer that is a unit quad with `pixelsAcross` of its texture on it.
/// A point outside the renderer's bounds is clamped onto the border.
Vec2 WorldPositionToTexturePosition(Vec3 worldPosition, bool& isInsideTexture, Vec2 pixelsAcross,
                                    const Renderer& renderer);

/// A copy in main memory of what the GPU holds, which the caller owns.
std::shared_ptr<Texture> RenderTextureToTexture2D(const RenderTexture& renderTexture);
/// The texture itself when its pixels are in main memory already, a copy of a render texture, or null.
std::shared_ptr<Texture> TextureToTexture2D(const std::shared_ptr<Texture>& texture);

/// Evenly spaced points at most `step` apart, from `start` up to but without `end`. At least one.
template <class Visit>
void ForEachStep(Vec2 start, Vec2 end, float step, Visit visit) {
    const float count = std::max(std::ceil(glm::distance(start, end) / std::max(step, 1.0f)), 1.0f);
    for (float i = 0; i < count; ++i)
        visit(start + (end - start) * (i / count));
}

} // namespace DrawingHelper
} // namespace plumette
