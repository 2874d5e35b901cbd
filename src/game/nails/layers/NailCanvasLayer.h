#pragma once

#include "engine/motion/Tween.h"
#include "game/nails/layers/NailMaskLayer.h"
#include "game/nails/polish/NailCanvas.h"

namespace plumette {

/// A layer that can be painted on. A colour that is applied without painting shows on the main renderer,
/// under the cleared canvas.
class NailCanvasLayer : public NailMaskLayer {
public:
    static void Describe(Fields<NailCanvasLayer>& fields);

    const Ref<NailCanvas>& GetCanvas() const { return m_Canvas; }

    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;
    void ResetLayer(bool notify) override;
    void UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                        const std::shared_ptr<Texture>& baseMask, const std::shared_ptr<Texture>& ramp,
                        std::string_view colorID) override;
    void UpdateCanvas(const std::string& forcedCheckpointID);

    /// Pulses the colour that a club design asks for.
    void PlayCanvasHint(std::string_view colorID);
    void StopCanvasHint();

protected:
    static void SetEmptyCanvas(drawing::Canvas* canvas);

private:
    Ref<NailCanvas> m_Canvas;
    Ref<Renderer> m_HintRenderer;
    Tween m_HintSequence;
};

/// The polish: the canvas, and a second one that records where it sparkles.
class NailsGlitterLayer : public NailCanvasLayer {
public:
    static void Describe(Fields<NailsGlitterLayer>& fields);

    /// Empty on nails that cannot be painted.
    const Ref<CustomTouchableCanvas>& GlitterMaskCanvas() const { return m_GlitterMaskCanvas; }

    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;
    void ResetLayer(bool notify) override;
    void UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                        const std::shared_ptr<Texture>& baseMask, const std::shared_ptr<Texture>& ramp,
                        std::string_view colorID) override;

private:
    Ref<Renderer> m_GlitterRenderer;
    Ref<CustomTouchableCanvas> m_GlitterMaskCanvas;
};

} // namespace plumette
