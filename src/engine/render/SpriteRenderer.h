#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace plumette {

/// Draws a picture, with its pivot on the object. Most scenery is one of these.
///
///     SpriteRenderer: {sprite: Salon/Shelf}
///     SpriteRenderer: {sprite: Panels/Paper, size: [600, 400]}        # sliced, if it has borders
///     SpriteRenderer: {sprite: Icons/Star, size: [0, 60]}             # 0 keeps the proportions
///     SpriteRenderer: {sprite: Backdrops/Dots, size: [1792, 768], fill: Tiled}
///     SpriteRenderer: {size: [1792, 768], color: "#5B3A6B80"}         # no sprite: a plain rectangle
///
/// Also `pivot` (0..1 from the bottom left), `flipX`, `flipY`, `fillScale`, `material` and `order`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    /// The tint. It is a vertex colour, so it needs no material of its own.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// As drawn, in local units.
    Vec2 Size() const;
    /// Zero stands for the sprite's own size.
    void SetSize(Vec2 size) { m_Size = size; }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;
    void PreloadPictures() const override;

    SpriteFill Fill = SpriteFill::Sliced;
    /// Sizes the borders or the tiles.
    float FillScale = 1;
    /// Replaces the sprite's.
    std::optional<Vec2> Pivot;
    bool FlipX = false;
    bool FlipY = false;

private:
    Rect Area() const;
    Mat4 Flip() const;

    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color;
    Vec2 m_Size{};
};

} // namespace plumette
