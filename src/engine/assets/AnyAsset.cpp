/*
 * Preloads the texture behind a sprite or texture asset, and wraps templates as assets.
 */
#include "engine/assets/AnyAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"

namespace plumette {

bool AnyAsset::StartDecoding() const {
    const auto sprite = As<Sprite>();
    const auto texture = sprite ? sprite->texture : As<Texture>();
    if (texture)
        texture->Preload();
    return texture != nullptr;
}

AnyAsset AnyAsset::LoadTemplate(std::string_view path) {
    const auto loaded = Resources::Load<Template>(path);
    // Points at the root but shares ownership of the whole template, which so lives as long as the
    // asset.
    return loaded ? AnyAsset(std::shared_ptr<SceneObject>(loaded, &loaded->Root())) : AnyAsset();
}

} // namespace plumette
