#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

namespace plumette::canvas {

/// Fills its rectangle with a sprite, sliced if that has borders, or else with a plain colour.
///
///     Picture: {sprite: Ui/Panel}
///     Picture: {sprite: Ui/IconHome, preserveAspect: true, hits: false}
///     Picture: {sprite: Ui/SliderFill, shown: [0.4, 1]}
class Picture : public Graphic {
public:
    static void Describe(Fields<Picture>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetForLayout(m_Sprite, sprite); }
    /// Shown in place of the sprite while it is set, as by a pressed control.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_OverrideSprite = std::move(sprite); }

    Extent Measure(Axis axis) override;

    SpriteFill Fill = SpriteFill::Sliced;
    /// Sizes the borders or the tiles.
    float FillScale = 1;
    bool PreserveAspect = false;
    /// The share of its width and height that is drawn, from the bottom left.
    Vec2 Shown{1};

protected:
    void AddGeometry(const DrawContext& context, Color color) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
};

} // namespace plumette::canvas
