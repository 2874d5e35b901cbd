#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"

namespace plumette {

class TemporaryLayer;

/// A soft glow around some renderers: a blurred photograph of them, tinted, on a quad just behind.
/// It is a still picture until it is refreshed. Start from the template "Prefabs/Effects/Outline".
class Outline : public Component {
public:
    /// Tunes the blur for one photograph; the second argument is the width of the texture.
    using UpdateBlurValues = Callback<BlurEffect&, float>;

    /// The same glow again, offset and in another colour.
    class Shadow {
    public:
        static void Describe(Fields<Shadow>& fields);

        Shadow() = default;
        Shadow(Color shadowColor, Vec3 offset, Vec3 scale);

        void CreateShadow(int index, const MeshRenderer& rendererTemplate);
        void UpdateShadowColor(Color newColor);
        /// Relative to the alpha of the colour as it was given.
        void UpdateShadowAlpha(float alphaRatio);
        Ref<SceneObject> ShadowObject() const;
        void Clean();

    private:
        friend Outline;

        void Recolor();

        Color m_ShadowColor = Color::Black();
        std::optional<float> m_InitialAlpha;
        /// In world units.
        Vec3 m_ShadowOffset{0, 0, 0.002f};
        Vec3 m_ShadowScale{1};
        Ref<MeshRenderer> m_ShadowRenderer;
    };

    static void Describe(Fields<Outline>& fields);

    Outline();
    ~Outline() override;

    void Initialize(SceneObject& target, bool includeChildren, bool createOutline,
                    UpdateBlurValues updateBlurValues = {});
    void Initialize(const std::vector<Ref<SceneObject>>& targets, bool includeChildren, bool createOutline,
                    UpdateBlurValues updateBlurValues = {});
    void Initialize(std::vector<Ref<Renderer>> targets, bool createOutline,
                    UpdateBlurValues updateBlurValues = {});
    void Refresh();

    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color);
    std::span<Shadow> Shadows() { return m_Shadows; }

    /// For looking at the capture itself: the camera renders into the texture in every frame, with the
    /// targets on its layer, until this is called again.
    void ToggleTestMode();

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateOutline();
    void Photograph(Vec3 centre, Vec2 size);

    Ref<Camera> m_OutlineCamera;
    Ref<MeshRenderer> m_OutlineRenderer;
    Vec3 m_RendererOffset{0, 0, 0.001f};
    Color m_OutlineColor;
    bool m_PaddingPerAxis = false;
    /// How much larger than the targets the quad is, as a fraction of their size.
    float m_Padding = 0.1f;
    Vec2 m_AxisPadding{0.1f};
    std::vector<Shadow> m_Shadows;

    std::vector<Ref<Renderer>> m_TargetRenderers;
    Ref<BlurEffect> m_Blur;
    UpdateBlurValues m_UpdateBlurValues;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    std::unique_ptr<TemporaryLayer> m_TestModeLayers;
};

/// Sets up the outlines under an anchor for a group of sprites.
class SpriteOutline : public Component {
public:
    static void Describe(Fields<SpriteOutline>& fields);

    Ref<Transform> OutlineAnchor() const { return m_OutlineAnchor; }
    virtual void CreateOutline();

private:
    void UpdateBlurValues(BlurEffect& blur, float textureWidth);

    Ref<Transform> m_OutlineAnchor;
    std::vector<Ref<Outline>> m_Outlines;
    std::vector<Ref<SceneObject>> m_Targets;
    std::vector<Ref<Renderer>> m_IndividualRenderers;
    bool m_UseLocalBlurValues = false;
    int m_DownSample = 0;
    float m_Size = 1;
    int m_Iterations = 1;
};

} // namespace plumette
