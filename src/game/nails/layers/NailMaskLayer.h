#pragma once

#include "game/nails/layers/BaseNailLayer.h"
#include "game/nails/polish/DrawingService.h"

namespace plumette {

class Camera;
class Renderer;

/// A layer with a renderer that is cut to the nail's shape and coloured through a ramp.
class NailMaskLayer : public BaseNailLayer {
public:
    static constexpr std::string_view kShaderPropertyMask = "_SrcTex";

    /// One texture of a renderer's material.
    struct sRendererProperty {
        static void Describe(Fields<sRendererProperty>& fields);

        Ref<plumette::Renderer> Renderer;
        std::string PropertyName;
    };

    static void Describe(Fields<NailMaskLayer>& fields);

    void Initialize() override;
    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;

    /// Colours the whole layer.
    virtual void UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                                const std::shared_ptr<Texture>& baseMask,
                                const std::shared_ptr<Texture>& ramp, std::string_view colorID);

    const Ref<Renderer>& MainRenderer() const { return m_Renderer; }

    /// Has the layer read its pictures, from now on, from the reduced copies that show the same pixels where
    /// `camera` draws them, at most `mostLevels` halvings down: for a nail that is always drawn small, as on
    /// a menu card, so that the larger levels take no memory.
    void ReadReducedCopiesFor(const Camera& camera, int mostLevels);
    /// Where ReadReducedCopiesFor asked for it, has the renderers read the pictures that they have now from
    /// reduced copies. Wanted after every change of a picture or of its scale.
    void ReadReducedCopies();

protected:
    /// Does nothing when either is missing.
    void SetMaskTexture(Renderer* renderer, const std::shared_ptr<Texture>& mask) const;
    static void SetMaskTexture(Renderer* renderer, const std::shared_ptr<Texture>& mask,
                               std::string_view property);
    static void UpdateRendererColorRamp(Renderer& renderer, const std::shared_ptr<Texture>& ramp,
                                        std::string_view colorID);
    static void SetMainTexture(Renderer& renderer, const DrawingService::sTextureInfo& textureInfo);

    Ref<Renderer> m_Renderer;

private:
    bool m_IsColorRamped = true;
    sRendererProperty m_MainTextureTemplate;
    std::vector<sRendererProperty> m_TiledRenderers;
    std::string m_ShaderMaskProperty{kShaderPropertyMask};
    std::vector<sRendererProperty> m_OtherMaskedRenderers;
    Ref<const Camera> m_DrawnBy;
    int m_ReducedCopy = 0;
};

/// The bare nail, in the skin's tone.
class NailShapesLayer : public NailMaskLayer {
public:
    static void Describe(Fields<NailShapesLayer>& fields);

    void UpdateNailTone(int skinTone);
    /// Has a child "ID_Collider" for each shape.
    const Ref<SceneObject>& CollidersContainer() const { return m_CollidersContainer; }

    /// The id of the current shape.
    std::string NailShape;

private:
    Ref<SceneObject> m_CollidersContainer;
};

} // namespace plumette
