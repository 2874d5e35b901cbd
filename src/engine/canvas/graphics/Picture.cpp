/*
 * Measures a picture from its sprite and draws it as one mesh, or as a plain quad when there is no
 * sprite. Measuring looks at the sprite that was set and ignores the override, so swapping the
 * override in and out does not move the layout.
 */
#include "engine/canvas/graphics/Picture.h"

namespace plumette::canvas {

void Picture::Describe(Fields<Picture>& fields) {
    fields.Inherit<Graphic>();
    fields.Property("sprite", &Picture::GetSprite, &Picture::SetSprite);
    fields.Add("fill", &Picture::Fill).Add("fillScale", &Picture::FillScale);
    fields.Add("preserveAspect", &Picture::PreserveAspect).Add("shown", &Picture::Shown);
}

Extent Picture::Measure(Axis axis) {
    if (!m_Sprite)
        return {};
    // A sliced sprite can stretch between its borders, so it only asks for these: 10 and 10 at a
    // FillScale of 2 make 40.
    if (const Sprite::Border& border = m_Sprite->border; border != Sprite::Border() && !PreserveAspect)
        return {.preferred = Vec2(border.left + border.right, border.top + border.bottom)[axis] * FillScale};
    // In a rectangle 100 wide, a sprite of 200 by 100 asks for a height of 50; in one 400 wide it
    // still asks for 100.
    const bool narrows = PreserveAspect && axis == kVertical;
    return {.preferred =
                m_Sprite->size[axis] * (narrows ? Clamp01(GetRect().Width() / m_Sprite->size.x) : 1)};
}

void Picture::AddGeometry(const DrawContext& given, Color color) {
    const AnchoredRect& rect = GetRect();
    Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    const Sprite* sprite = m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get();
    if (sprite && PreserveAspect)
        size = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
    // The pivot is the origin, so a picture made smaller to keep its aspect shrinks towards the
    // pivot.
    const Rect area = Rect::FromMinMax(-rect.Pivot() * size, (1.0f - rect.Pivot()) * size);

    DrawContext context = given;
    // Clipping hides the rest without squashing the sprite: 0.4 of a width of 200 shows the left
    // 80.
    if (Shown != Vec2(1)) {
        const Rect world = rect.WorldArea();
        context.ClipTo(Rect::FromMinMax(world.Min(), world.Min() + world.Size() * Shown));
    }
    // One mesh serves all pictures, so it must be cleared first, and two pictures must not be
    // drawn at the same time.
    static Mesh mesh;
    mesh.Clear();
    if (sprite) {
        sprite->AddTo(mesh, area, PreserveAspect ? SpriteFill::Stretched : Fill, color, FillScale);
        context.state.texture = sprite->texture.get();
    } else {
        mesh.AddQuad(MakeQuad(area, kWholeTexture, color));
    }
    context.list.Add(context.state, mesh, GetTransform().LocalToWorld());
}

} // namespace plumette::canvas
