/*
 * Builds a quad for each brush stamp, collects the quads in one mesh, and draws that mesh with the
 * brush material. Setting a colour also picks the shader that understands it, unless the brush is
 * a custom one. AddStamp only gathers; nothing reaches the target until DrawStamps, which empties
 * the mesh for the next line.
 */
#include "game/nails/drawing/CanvasCamera.h"

#include "engine/render/Graphics.h"
#include "game/nails/drawing/DrawingExtensions.h"

#include <numbers>

namespace plumette {
namespace {

using DrawingExtensions::Premultiply;

constexpr std::string_view kDrawingBrushShader = "Velto Studios/Drawing Brushes/Standard";
constexpr std::string_view kGlitterBrushShader = "Velto Studios/Drawing Brushes/Highlighted Color";

/// Looks random, but is the same each time for the same place.
float AngleAt(Vec2 position) {
    // The sine plus 1 runs from 0 to 2, so the angle covers a whole turn, from 0 to 2 pi.
    return (std::sin(glm::dot(position, {12.9898f, 78.233f})) + 1) * std::numbers::pi_v<float>;
}

} // namespace

CanvasCamera::CanvasCamera(const std::shared_ptr<Material>& customBrush)
    : BrushMaterial(customBrush ? customBrush->Clone() : Material::Create(kDrawingBrushShader)),
      m_HasCustomBrush(customBrush != nullptr) {}

void CanvasCamera::UseShader(std::string_view name) {
    if (!m_HasCustomBrush)
        BrushMaterial->SetShader(Shader::Find(name));
}

void CanvasCamera::UpdateBrushColor(Color color) {
    UseShader(kDrawingBrushShader);
    BrushMaterial->SetColor(color);
}

void CanvasCamera::UpdateGlitterColor(Color highlightColor, Color baseColor, Color outlineColor) {
    UseShader(kGlitterBrushShader);
    BrushMaterial->SetColor("_HighlightColor", Premultiply(highlightColor));
    BrushMaterial->SetColor("_BaseColor", Premultiply(baseColor));
    BrushMaterial->SetColor("_OutlineColor", Premultiply(outlineColor));
}

void CanvasCamera::SetErasing(bool erasing) {
    // With a source factor of Zero the stamp adds no colour of its own, and only its effect on
    // what is already there remains.
    DrawingExtensions::SetSrcBlendMode(*BrushMaterial, erasing ? BlendFactor::Zero : BlendFactor::One);
}

Vec2 CanvasCamera::Size(float scale) {
    if (BrushMaterial && BrushMaterial->MainTexture())
        m_Size = Vec2(BrushMaterial->MainTexture()->Size()) * scale;
    return m_Size;
}

void CanvasCamera::AddStamp(Vec2 position, Vec2 size, Vec2 squeeze) {
    // A brush that does not turn is still drawn at half a turn, not at 0.
    const float angle = RotateBrush ? AngleAt(position) : std::numbers::pi_v<float>;
    const glm::mat2 turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    Quad quad = MakeQuad(Rect::FromMinMax(-size / 2.0f, size / 2.0f));
    // The squeeze follows the turn because it belongs to the target's axes. Applied first, it
    // would turn along with the stamp, which would then look round at some angles only.
    for (Vertex& corner : quad)
        corner.position = Vec3(position + squeeze * (turn * Vec2(corner.position)), 0);
    m_Stamps.AddQuad(quad);
}

void CanvasCamera::DrawStamps() {
    if (Target && BrushMaterial)
        Graphics::DrawMesh(*Target, *BrushMaterial, m_Stamps);
    // Also without a target, or the stamps would pile up and all appear once there is one.
    m_Stamps.Clear();
}

void CanvasCamera::Clear(Color color) {
    if (Target)
        Graphics::Clear(*Target, color);
}

} // namespace plumette
