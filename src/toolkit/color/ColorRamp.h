#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/motion/Curve.h"
#include "engine/render/Renderer.h"

namespace plumette {

/// A gradient as a texture, for shaders that look colours up in a ramp.
class ColorRampResource : public SettingsAsset {
public:
    static void Describe(Fields<ColorRampResource>& fields);

    /// Column i is the gradient at i / Width. Redraws on every call; null without a gradient.
    std::shared_ptr<Texture> GetTexture();

    Gradient m_Gradient;
    int Width = 256, Height = 1;

private:
    std::shared_ptr<Texture> m_Texture;
};

/// Gives a renderer a copy of its material with a ramp in it, until this component is first disabled.
class DynamicColorRamp : public Component {
public:
    static void Describe(Fields<DynamicColorRamp>& fields);

    const std::shared_ptr<ColorRampResource>& Resource() const { return m_Resource; }
    std::shared_ptr<Texture> GetTexture() const { return m_Resource ? m_Resource->GetTexture() : nullptr; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::shared_ptr<ColorRampResource> m_Resource;
    std::string m_TexturePropertyName = "_RampTex";
    Ref<Renderer> m_Renderer;
    std::shared_ptr<Material> m_SourceMaterial;
};

} // namespace plumette
