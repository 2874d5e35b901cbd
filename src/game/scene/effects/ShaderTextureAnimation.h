#pragma once

#include "engine/render/Renderer.h"

namespace plumette {

/// Flips one texture of a material through a list, at a steady rate.
class ShaderTextureAnimation : public Component {
public:
    static void Describe(Fields<ShaderTextureAnimation>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowCurrent();

    std::vector<std::shared_ptr<Texture>> m_Textures;
    Ref<Renderer> m_Renderer;
    std::string m_TextureName{Material::kMainTexture};
    int m_FramePerSecond = 10;
    size_t m_TextureIndex = 0;
    float m_Accumulator = 0;
};

} // namespace plumette
