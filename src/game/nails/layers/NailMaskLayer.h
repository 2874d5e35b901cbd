#pragma once

#include "game/nails/layers/BaseNailLayer.h"
#include "game/nails/polish/DrawingService.h"

namespace plumette {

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
