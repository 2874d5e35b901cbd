/*
 * Shows a nail's polish in two ways: a colour applied whole goes on the main renderer, while
 * painting goes into a canvas whose render texture is made at the first reset. A reset clears the
 * canvas and hides the main renderer, and the next applied colour shows it again. The glitter
 * layer runs each of these steps on its base first, then brings the fleck renderer and the glitter
 * mask canvas into line. The hint is a separate pulse on its own renderer.
 */
#include "game/nails/layers/NailCanvasLayer.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ShaderClock.h"

namespace plumette {
namespace {

// One direction of the pulse: up in 1.5 seconds and back in another 1.5, so a full pulse takes 3.
constexpr float kHalfCanvasHintTime = 1.5f;
constexpr float kHintAlpha = 0.5f;
/// White would not show on the bare nail.
constexpr Color kHintForWhite{0.68f, 0.68f, 0.68f};
/// Pearl shows only this much of the glitter's flecks.
constexpr float kPearlFleckAlpha = 0.35f;

} // namespace

void NailCanvasLayer::Describe(Fields<NailCanvasLayer>& fields) {
    fields.Inherit<NailMaskLayer>();
    fields.Add("m_Canvas", &NailCanvasLayer::m_Canvas)
        .Add("m_HintRenderer", &NailCanvasLayer::m_HintRenderer);
}

// The canvas has a renderer of its own, which the base does not know, so it is masked here. A null
// mask leaves the previous one in place.
void NailCanvasLayer::OnShapeSet(const std::shared_ptr<Texture>& mask) {
    NailMaskLayer::OnShapeSet(mask);
    if (m_Canvas)
        SetMaskTexture(m_Canvas->GetRenderer(), mask);
}

void NailCanvasLayer::ResetLayer(bool notify) {
    NailMaskLayer::ResetLayer(notify);
    SetEmptyCanvas(m_Canvas);
    // UpdateRenderer switches it on again with the next colour that is applied whole.
    if (m_Renderer)
        m_Renderer->SetEnabled(false);
}

void NailCanvasLayer::SetEmptyCanvas(drawing::Canvas* canvas) {
    if (!canvas)
        return;
    // Made on first use at the canvas's size and kept afterwards, so later resets only clear it.
    if (!canvas->CanvasTexture())
        canvas->SetCanvasTexture(RenderTexture::Create(canvas->CanvasSize().x, canvas->CanvasSize().y));
    canvas->Clear();
}

void NailCanvasLayer::UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                                     const std::shared_ptr<Texture>& baseMask,
                                     const std::shared_ptr<Texture>& ramp, std::string_view colorID) {
    NailMaskLayer::UpdateRenderer(textureInfo, baseMask, ramp, colorID);
    if (m_Renderer)
        m_Renderer->SetEnabled(true);
    // Without a picture the canvas keeps what it has, though the main renderer is already on. The
    // canvas takes the ramp whether or not the layer itself is marked as ramped.
    if (m_Canvas && textureInfo.Texture) {
        UpdateRendererColorRamp(*m_Canvas->GetRenderer(), ramp, colorID);
        m_Canvas->SetRenderTextureFromTexture(*textureInfo.Texture);
    }
}

void NailCanvasLayer::UpdateCanvas(const std::string& forcedCheckpointID) {
    if (m_Canvas)
        m_Canvas->SetForcedCheckpointID(forcedCheckpointID);
}

void NailCanvasLayer::PlayCanvasHint(std::string_view colorID) {
    if (!m_HintRenderer)
        return;
    m_HintRenderer->SetEnabled(true);
    // A white glitter does not count as white here and keeps the plain white tint.
    const bool isWhite =
        ColorUtilities::IsConsideredWhite(colorID) && !ColorUtilities::IsConsideredGlitter(colorID);
    const std::shared_ptr<Material>& material = m_HintRenderer->GetMaterial();
    // The alpha starts at 0 because the fade runs from the present value to kHintAlpha and back:
    // 0, 0.5, 0 and so on.
    material->SetColor((isWhite ? kHintForWhite : Color::White()).WithAlpha(0));
    material->SetFloat(ColorUtilities::kRampIndex, ColorUtilities::GetRampTextureValue(colorID));
    SetMainTexture(*m_HintRenderer, DrawingService::GetDefaultTexture(colorID, false));

    // An earlier pulse has to end first, or two would drive the alpha of the same material. The
    // new one has no end of its own and runs until StopCanvasHint or the next hint.
    m_HintSequence.Kill();
    m_HintSequence = Tweens::Fade(material, kHintAlpha, kHalfCanvasHintTime)
                         .SetEase(Ease::InOutQuad)
                         .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void NailCanvasLayer::StopCanvasHint() {
    m_HintSequence.Kill();
    if (m_HintRenderer)
        m_HintRenderer->SetEnabled(false);
}

void NailsGlitterLayer::Describe(Fields<NailsGlitterLayer>& fields) {
    fields.Inherit<NailCanvasLayer>();
    fields.Add("m_GlitterRenderer", &NailsGlitterLayer::m_GlitterRenderer);
    fields.Add("m_GlitterMaskCanvas", &NailsGlitterLayer::m_GlitterMaskCanvas);
}

void NailsGlitterLayer::OnShapeSet(const std::shared_ptr<Texture>& mask) {
    NailCanvasLayer::OnShapeSet(mask);
    // With a mask canvas, the shape cuts that canvas's renderer; without one, it cuts the flecks
    // directly.
    SetMaskTexture(m_GlitterMaskCanvas ? m_GlitterMaskCanvas->GetRenderer() : m_GlitterRenderer, mask);
}

void NailsGlitterLayer::ResetLayer(bool notify) {
    NailCanvasLayer::ResetLayer(notify);
    SetEmptyCanvas(m_GlitterMaskCanvas);
    if (m_GlitterRenderer)
        m_GlitterRenderer->Object().SetActive(false);
}

void NailsGlitterLayer::UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                                       const std::shared_ptr<Texture>& baseMask,
                                       const std::shared_ptr<Texture>& ramp, std::string_view colorID) {
    NailCanvasLayer::UpdateRenderer(textureInfo, baseMask, ramp, colorID);
    // Of polish applied whole, only a pearl shifts with time. Any other looks the same from frame to frame,
    // and a running clock would have it drawn again each frame for nothing.
    if (m_Renderer)
        if (const Ref<ShaderClock> clock = m_Renderer->GetComponent<ShaderClock>())
            clock->SetEnabled(ColorUtilities::IsPearlescent(colorID));
    // This test also decides whether the flecks are shown at all. It is wider than IsGlitter
    // below, which only picks their strength.
    const bool sparkles = ColorUtilities::IsConsideredGlitter(colorID);
    // A colour applied whole sparkles everywhere or nowhere, so the mask is filled evenly: white
    // for sparkle, otherwise the canvas's own colour.
    if (m_GlitterMaskCanvas)
        m_GlitterMaskCanvas->Clear(sparkles ? Color::White() : m_GlitterMaskCanvas->CanvasColor());
    if (m_GlitterRenderer) {
        m_GlitterRenderer->GetMaterial()->SetMainTexture(baseMask);
        // The zero duration sets the alpha at once: 1 for a glitter, 0.35 for another colour that
        // sparkles.
        ColorUtilities::Fade(*m_GlitterRenderer, ColorUtilities::IsGlitter(colorID) ? 1 : kPearlFleckAlpha,
                             0);
        m_GlitterRenderer->Object().SetActive(sparkles);
    }
}

} // namespace plumette
