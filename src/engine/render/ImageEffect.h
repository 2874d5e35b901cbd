#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace plumette {

class RenderTexture;

/// While enabled, reworks the picture of the camera on its object.
class ImageEffect : public Component {
public:
    /// Must replace every pixel of `target`, which is as large as `source`.
    virtual void Apply(const RenderTexture& source, RenderTexture& target) = 0;
};

/// Passes the picture through a material, as its main texture.
class MaterialEffect : public ImageEffect {
public:
    static void Describe(Fields<MaterialEffect>& fields);
    void Apply(const RenderTexture& source, RenderTexture& target) override;

    std::shared_ptr<Material> EffectMaterial;
};

/// Blurs the picture, alpha included.
class BlurEffect : public ImageEffect {
public:
    static void Describe(Fields<BlurEffect>& fields);
    void Apply(const RenderTexture& source, RenderTexture& target) override;

    /// How many times the picture is halved first, 0..4.
    int Downsample = 1;
    /// About how far each iteration spreads a pixel, in pixels of the full picture.
    float BlurSize = 3;
    /// 1..4. Each reaches further than the one before.
    int Iterations = 2;

private:
    float Deviation() const;
};

} // namespace plumette
