#pragma once

#include "engine/render/Shader.h"

#include <string_view>

namespace plumette {

class Material;

/// The colour and blend helpers of the drawing brushes.
namespace DrawingExtensions {

constexpr std::string_view SRC_BLEND = "_SrcBlend";
constexpr std::string_view DST_BLEND = "_DstBlend";

/// As the GPU blends colours: (r·a, g·a, b·a, a).
Color Premultiply(Color color);
/// For a brush shader that leaves its blend factors to the material.
void SetSrcBlendMode(Material& material, BlendFactor mode);
void SetDstBlendMode(Material& material, BlendFactor mode);

} // namespace DrawingExtensions
} // namespace plumette
