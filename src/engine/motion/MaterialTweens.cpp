/*
 * Builds tweens for a material's alpha, colour or one named number by handing `To` a reader, a
 * writer, the end value and the time. Fading reads the colour afresh at each write and replaces
 * its alpha alone, so a change of hue made meanwhile is kept.
 */
#include "engine/motion/Tweens.h"

#include "engine/render/Material.h"

// The tweens hold plain pointers, so that they do not keep their material alive.
namespace plumette::Tweens {

Tween Fade(const std::shared_ptr<Material>& material, float to, float seconds) {
    Material* target = material.get();
    return To<float>(
        material, [target] { return target->GetColor().a; },
        [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); }, to, seconds);
}

Tween Tint(const std::shared_ptr<Material>& material, Color to, float seconds) {
    Material* target = material.get();
    return To<Color>(
        material, [target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); },
        to, seconds);
}

Tween Float(const std::shared_ptr<Material>& material, std::string property, float to, float seconds) {
    Material* target = material.get();
    // Both lambdas copy the name, because they run after this call has returned.
    return To<float>(
        material, [target, property] { return target->GetFloat(property); },
        [target, property](float value) { target->SetFloat(property, value); }, to, seconds);
}

} // namespace plumette::Tweens
