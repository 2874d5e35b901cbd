/*
 * Draws a graphic in its own colour times a tint that can fade, or adds its shape to a mask. Both
 * ways work on a copy of the context, so what one graphic sets does not reach the next, and both
 * leave the shape itself to AddGeometry.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/scene/Time.h"

namespace plumette::canvas {

void DrawContext::ClipTo(const Rect& worldArea) {
    const Rect outer = state.clip.value_or(worldArea);
    const Vec2 min = glm::max(outer.Min(), worldArea.Min());
    // Areas that do not meet, as 0 to 10 and 20 to 30, give an empty clip at 20, not one whose max
    // lies below its min.
    state.clip = Rect::FromMinMax(min, glm::max(min, glm::min(outer.Max(), worldArea.Max())));
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color).Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    fields.Add("material", &Graphic::m_Material).Add("hits", &Graphic::TakesHits);
}

void Graphic::CrossFade(Color tint, float seconds) {
    m_WantedTint = tint;
    m_FadeSecondsLeft = IsActiveAndEnabled() ? seconds : 0;
    if (m_FadeSecondsLeft <= 0)
        m_Tint = tint;
}

void Graphic::Draw(const DrawContext& context) {
    Color color = m_Color * m_Tint;
    color.a *= context.alpha;
    if (color.a <= 0)
        return;
    if (const auto& clip = context.state.clip) {
        const Rect area = GetRect().WorldArea();
        if (glm::any(glm::greaterThan(area.Min(), clip->Max())) ||
            glm::any(glm::lessThan(area.Max(), clip->Min())))
            return;
    }
    DrawContext own = context;
    own.state.material = (m_Material ? m_Material : Material::Default()).get();
    AddGeometry(own, color);
}

void Graphic::DrawAsMask(const DrawContext& context, MaskUse use) {
    DrawContext own = context;
    own.state.material = Material::Default().get();
    own.state.mask = use;
    AddGeometry(own, Color::White());
}

void Graphic::OnFrame() {
    if (m_FadeSecondsLeft <= 0)
        return;
    // Dividing by the time left keeps the speed even: with 1 s left, steps of 0.25 s cover 1/4,
    // then 1/3 of what remains.
    const float share = Time::UnscaledDelta() / m_FadeSecondsLeft;
    m_Tint = share >= 1 ? m_WantedTint : Lerp(m_Tint, m_WantedTint, share);
    m_FadeSecondsLeft -= Time::UnscaledDelta();
}

void Graphic::OnDisable() {
    Element::OnDisable();
    // Ends a running fade at its target, so the graphic does not come back half tinted.
    CrossFade(m_WantedTint, 0);
}

} // namespace plumette::canvas
