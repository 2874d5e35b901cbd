/*
 * Prepares colours and blend factors for the brush materials.
 */
#include "game/nails/drawing/DrawingExtensions.h"

#include "engine/render/Material.h"

namespace plumette::DrawingExtensions {

// Half-transparent white (1, 1, 1, 0.5) becomes (0.5, 0.5, 0.5, 0.5).
Color Premultiply(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

void SetSrcBlendMode(Material& material, BlendFactor mode) {
    material.SetInt(SRC_BLEND, static_cast<int>(mode));
}

void SetDstBlendMode(Material& material, BlendFactor mode) {
    material.SetInt(DST_BLEND, static_cast<int>(mode));
}

} // namespace plumette::DrawingExtensions
