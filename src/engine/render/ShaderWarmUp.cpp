#include "engine/render/ShaderWarmUp.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <deque>

namespace plumette {
namespace {

struct Variant {
    std::string shader;
    /// Empty for the shader's defaults.
    std::string keyword;
    /// A mask's texture keeps its alpha alone, which the GPU reads another way.
    bool readsAlphaAlone = false;
};

/// Only the game's thread uses it. Filled once, by the first warm-up of the run.
struct Queue {
    bool isFilled = false;
    std::deque<Variant> variants;
};

Queue& Pending() {
    static Queue queue;
    return queue;
}

void Fill(Queue& queue) {
    if (std::exchange(queue.isFilled, true))
        return;
    for (const std::string& name : Resources::List("shaders", "", ".glsl")) {
        const auto shader = Shader::Find(name);
        if (!shader)
            continue;
        queue.variants.push_back({name});
        queue.variants.push_back({name, "", true});
        for (const std::string& keyword : shader->Keywords())
            queue.variants.push_back({name, keyword});
    }
}

const std::shared_ptr<Texture>& AlphaAlone() {
    static const auto texture = [] {
        auto made = Texture::Create(Image(1, 1, Color::White()));
        made->Format = TextureFormat::Alpha8;
        return made;
    }();
    return texture;
}

void Draw(const Variant& variant) {
    const auto material = Material::Create(variant.shader);
    if (!variant.keyword.empty())
        material->SetKeyword(variant.keyword, true);
    if (variant.readsAlphaAlone)
        material->SetMainTexture(AlphaAlone());
    // Into a texture, and into the screen's corner, which has a format of its own; the frame that follows
    // draws over that pixel.
    static const auto target = RenderTexture::Create(1, 1);
    Graphics::DrawQuad(*target, *material, MakeQuad({0, 0, 1, 1}));
    Graphics::DrawQuad(Screen::Target(), *material, MakeQuad({0, 0, 1, 1}));
}

} // namespace

void ShaderWarmUp::Describe(Fields<ShaderWarmUp>& fields) {
    fields.Add("m_VariantsPerFrame", &ShaderWarmUp::m_VariantsPerFrame);
}

std::size_t ShaderWarmUp::Waiting() {
    return Pending().variants.size();
}

void ShaderWarmUp::OnFrame() {
    // The screen's first frame goes out as soon as it can: the game's first picture is one of them.
    if (!std::exchange(m_HasShownAFrame, true) || !Graphics::IsAvailable())
        return;
    Fill(Pending());
    std::deque<Variant>& variants = Pending().variants;
    for (int drawn = 0; drawn < m_VariantsPerFrame && !variants.empty(); ++drawn) {
        Draw(variants.front());
        variants.pop_front();
    }
}

} // namespace plumette
