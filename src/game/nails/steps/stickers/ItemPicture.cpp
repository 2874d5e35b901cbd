#include "game/nails/steps/stickers/ItemPicture.h"

#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <numbers>

namespace plumette {
namespace {

using Outline = std::vector<Vec2>;

/// The opaque point that lies furthest out in each of several directions: a convex outline, anticlockwise.
Outline Trace(const Sprite& sprite, const Image& page) {
    constexpr int kDirections = 16, kOpaque = 128;
    const IVec2 origin = glm::round(sprite.uv.Min() * Vec2(page.Size()));
    const IVec2 size = glm::round(sprite.uv.Size() * Vec2(page.Size()));

    // Only the two ends of a row can lie furthest out.
    Outline edge;
    for (int y = 0; y < size.y; ++y) {
        const auto isClear = [&](int x) { return page.At(origin.x + x, origin.y + y).a < kOpaque; };
        int left = 0, right = size.x - 1;
        while (left < right && isClear(left))
            ++left;
        while (left < right && isClear(right))
            --right;
        if (isClear(left))
            continue;
        for (const int x : {left, right})
            edge.push_back(sprite.Area().Min() + (Vec2(x, y) + 0.5f) / Vec2(size) * sprite.size);
    }

    Outline outline;
    for (int i = 0; i < kDirections && !edge.empty(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDirections;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        outline.push_back(
            std::ranges::max(edge, {}, [direction](Vec2 point) { return glm::dot(point, direction); }));
    }
    outline.erase(std::ranges::unique(outline).begin(), outline.end());
    return outline;
}

/// A whole atlas is traced at once, so that its pages are decoded once in a run and not kept.
const Outline& OutlineOf(const VeltoSpriteAtlasData& atlas, const std::string& spriteName) {
    static std::map<std::string, std::map<std::string, Outline>> traced;
    auto& outlines = traced[atlas.AtlasName()];
    if (outlines.empty()) {
        std::map<const Texture*, Image> pages;
        for (const auto& [name, sprite] : atlas.Resolutions().back().SpriteDataList) {
            Image& page = pages[sprite->texture.get()];
            if (page.IsEmpty())
                page = sprite->texture->GetDecoder()().value();
            outlines[name] = Trace(*sprite, page);
        }
    }
    return outlines.at(spriteName);
}

} // namespace

void ItemPicture::Describe(Fields<ItemPicture>& fields) {
    fields.Add("m_PictureByName", &ItemPicture::m_PictureByName);
}

void ItemPicture::OnLoaded() {
    // Copies take the sprite and the collider over from the template.
    VeltoSprite& sprite = *GetComponent<VeltoSprite>();
    if (std::exchange(m_PictureByName, false) && sprite.AtlasData()->Contains(Object().Name())) {
        sprite.SwitchSprite(Object().Name());
        FitCollider();
    }
}

void ItemPicture::FitCollider() {
    const VeltoSprite& sprite = *GetComponent<VeltoSprite>();
    GetComponent<PolygonCollider2D>()->Points = OutlineOf(*sprite.AtlasData(), sprite.CurrentSprite());
}

} // namespace plumette
