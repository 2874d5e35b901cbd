/*
 * Ties painting to zones, told apart by the green channel of a zone texture. A stroke takes the
 * green value under the finger when it lands, and UpdateZoneBrush passes it to the brush material.
 * The evaluation stores a green value with each checkpoint and accepts hits only in the canvas's
 * current zone. The autofill goes through the collected values and fills the canvas once for each.
 */
#include "game/nails/drawing/ZoneCanvas.h"

#include "engine/render/Renderer.h"
#include "game/nails/drawing/CanvasCamera.h"

namespace plumette {
namespace {

constexpr std::string_view kSourceTexture = "_SrcTex";
/// Just under one level of 255.
constexpr float kZoneGreenValueEpsilon = 0.0038f;

float GreenAt(const Texture& zones, IVec2 pixel) {
    return zones.GetPixel(pixel.x, pixel.y).g;
}

} // namespace

void ZoneCanvas::Describe(Fields<ZoneCanvas>& fields) {
    fields.Inherit<TouchableCanvas>().Add("m_Zones", &ZoneCanvas::m_Zones);
    fields.Add("m_ZonesRenderer", &ZoneCanvas::m_ZonesRenderer)
        .Add("m_OutlineShader", &ZoneCanvas::m_OutlineShader);
}

// The zones go to three places: the outline renderer, if there is one, the canvas's own material
// and the brush. With null zones UpdateZoneBrush returns early, and the brush keeps its former
// texture.
void ZoneCanvas::SetDrawingZones(std::shared_ptr<Texture> zones) {
    m_Zones = std::move(zones);
    if (m_ZonesRenderer) {
        m_ZonesRenderer->SetMaterial(std::make_shared<Material>(m_OutlineShader));
        m_ZonesRenderer->GetMaterial()->SetMainTexture(m_Zones);
    }
    m_Renderer->GetMaterial()->SetTexture(kSourceTexture, m_Zones);
    UpdateZoneBrush();
}

void ZoneCanvas::SetCurrentZoneGreenValue(float green) {
    m_CurrentZoneGreenValue = green;
    UpdateZoneBrush();
}

// Shares the source's texture and renderer without touching the brush; the next
// SetCurrentZoneGreenValue passes the zones on. A source of another kind leaves these fields
// alone.
void ZoneCanvas::ApplyCanvasProperties(drawing::Canvas& original) {
    TouchableCanvas::ApplyCanvasProperties(original);
    if (const auto* source = dynamic_cast<const ZoneCanvas*>(&original)) {
        m_Zones = source->m_Zones;
        m_ZonesRenderer = source->m_ZonesRenderer;
        m_OutlineShader = source->m_OutlineShader;
    }
}

// Read only at the start, so a stroke keeps its zone when the finger slides into the next one.
void ZoneCanvas::OnStrokeBegan(Vec2 position) {
    if (m_Zones)
        SetCurrentZoneGreenValue(GreenAt(*m_Zones, position));
}

void ZoneCanvas::UpdateZoneBrush() {
    // A value set too early is not lost: it stays in m_CurrentZoneGreenValue and goes out with a
    // later call.
    if (!m_CanvasCamera || !m_Zones)
        return;
    Material& brush = *m_CanvasCamera->BrushMaterial;
    brush.SetTexture(kSourceTexture, m_Zones);
    brush.SetInt("_TexWidth", m_Zones->Width());
    brush.SetInt("_TexHeight", m_Zones->Height());
    brush.SetFloat("_CurrentZone", m_CurrentZoneGreenValue);
}

std::shared_ptr<Texture> ZoneCanvasEvaluation::ZoneTexture() const {
    const auto texture =
        m_TextureRenderer ? m_TextureRenderer->SharedMaterial()->GetTexture(m_TextureName) : nullptr;
    // A render texture counts as no zones, since its pixels are on the GPU. Its checkpoints then
    // get no green value and are valid in any zone.
    return dynamic_cast<const RenderTexture*>(texture.get()) ? nullptr : texture;
}

CheckpointGrid::Checkpoint ZoneCanvasEvaluation::CreateCheckpoint(Vec2 worldPosition, Vec2 textureCoord) {
    Checkpoint checkpoint = CanvasEvaluation::CreateCheckpoint(worldPosition, textureCoord);
    if (const std::shared_ptr<Texture> zones = ZoneTexture()) {
        const float green = GreenAt(*zones, textureCoord);
        checkpoint.ZoneGreenValue = green;
        // Keeps each distinct value once, in the order found, by exact comparison.
        if (std::ranges::count(m_AllZoneGreenValues, green) == 0)
            m_AllZoneGreenValues.push_back(green);
    }
    return checkpoint;
}

// Neighbouring levels such as 100 and 101 of 255 differ by about 0.0039, just over the tolerance,
// so they stay separate zones.
bool ZoneCanvasEvaluation::IsCheckpointAValidHit(const Checkpoint& checkpoint) const {
    const Ref<ZoneCanvas> canvas = GetCanvas().As<ZoneCanvas>();
    return !canvas || !checkpoint.ZoneGreenValue ||
           std::abs(*checkpoint.ZoneGreenValue - canvas->CurrentZoneGreenValue()) < kZoneGreenValueEpsilon;
}

void ZoneCanvasProgressionHelper::SimulateDrawing() {
    const Ref<ZoneCanvas> canvas = AutofillCanvas().As<ZoneCanvas>();
    const auto* zones = dynamic_cast<const ZoneCanvasEvaluation*>(&Evaluation());
    if (!canvas || !zones || zones->AllZoneGreenValues().empty()) {
        FillCanvas();
        return;
    }
    // Three zones mean three full passes, and the last value stays current afterwards.
    for (const float green : zones->AllZoneGreenValues()) {
        canvas->SetCurrentZoneGreenValue(green);
        FillCanvas();
    }
}

} // namespace plumette
