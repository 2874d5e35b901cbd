#include "engine/render/ImageEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace plumette {
namespace {

constexpr int kMostHalvings = 4;
constexpr int kMostIterations = 4;
/// The standard deviation of one pass of the blur shader, in steps.
constexpr float kPassDeviation = 1.64f;
/// A blur wider than this many texels looks the same, and costs far less, at half the size.
constexpr float kWidestDeviation = 2.8f;

} // namespace

void MaterialEffect::Describe(Fields<MaterialEffect>& fields) {
    fields.Add("material", &MaterialEffect::EffectMaterial);
}

void MaterialEffect::Apply(const RenderTexture& source, RenderTexture& target) {
    Graphics::Clear(target, Color::Clear());
    Graphics::Blit(source, target, EffectMaterial ? *EffectMaterial : *Material::Default());
}

void BlurEffect::Describe(Fields<BlurEffect>& fields) {
    fields.Add("downsample", &BlurEffect::Downsample).Add("size", &BlurEffect::BlurSize);
    fields.Add("iterations", &BlurEffect::Iterations);
}

/// The width of the one Gaussian blur that all iterations add up to, in pixels of the full picture.
float BlurEffect::Deviation() const {
    const int texel = 1 << std::clamp(Downsample, 0, kMostHalvings);
    float variance = 0;
    for (int i = 0; i < std::clamp(Iterations, 1, kMostIterations); ++i) {
        const float reach = BlurSize + static_cast<float>(i * texel);
        variance += reach * reach;
    }
    return std::sqrt(variance);
}

void BlurEffect::Apply(const RenderTexture& source, RenderTexture& target) {
    const Texture* picture = &source;
    std::shared_ptr<RenderTexture> held;
    const auto step = [&](IVec2 size, const auto& draw) {
        const std::shared_ptr<RenderTexture> next = Graphics::Temporary(size);
        draw(*picture, *next);
        held = next;
        picture = held.get();
    };

    float deviation = Deviation();
    for (int i = 0; i < std::min(Downsample, kMostHalvings) || deviation > kWidestDeviation; ++i) {
        step((picture->Size() + 1) / 2,
             [](const Texture& from, RenderTexture& to) { Graphics::Blit(from, to); });
        deviation /= 2;
    }

    const float passes = std::ceil(deviation * deviation / (kPassDeviation * kPassDeviation));
    const std::shared_ptr<Material> blur = Material::Create("Effects/Blur");
    for (int pass = 0; pass < static_cast<int>(passes); ++pass) {
        for (const Vec4 direction : {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0)}) {
            blur->SetVector("_Step", direction * deviation / (kPassDeviation * std::sqrt(passes)));
            step(picture->Size(),
                 [&](const Texture& from, RenderTexture& to) { Graphics::Blit(from, to, *blur); });
        }
    }
    Graphics::Blit(*picture, target);
}

} // namespace plumette
