/*
 * Fades a list of graphics together and steps a picture through sprites. FadeIn and FadeOut both
 * go through CrossFadeAlpha, whose tween writes each step with SetAlpha and whose completion turns
 * hits on or off. OnStart brings a fader that begins hidden to the same state as a finished
 * FadeOut.
 */
#include "ui/utilities/GraphicHelpers.h"

#include "engine/motion/Tween.h"

namespace plumette {

void GraphicFader::Describe(Fields<GraphicFader>& fields) {
    using Self = GraphicFader;
    fields.Add("m_TargetGraphics", &Self::m_TargetGraphics);
    fields.Add("m_EaseInType", &Self::m_EaseInType).Add("m_EaseInDuration", &Self::m_EaseInDuration);
    fields.Add("m_EaseOutType", &Self::m_EaseOutType).Add("m_EaseOutDuration", &Self::m_EaseOutDuration);
    fields.Add("m_IsVisibleOnAwake", &Self::m_IsVisibleOnAwake);
    fields.Add("m_ToggleRaycastTarget", &Self::m_ToggleRaycastTarget);
    fields.Add("m_MaxAlpha", &Self::m_MaxAlpha).Add("m_MinAlpha", &Self::m_MinAlpha);
    fields.Method("FadeIn", &Self::FadeIn).Method("FadeOut", &Self::FadeOut);
}

float GraphicFader::GetAlpha() const {
    return m_TargetGraphics.empty() ? 0 : m_TargetGraphics.front()->Alpha();
}

void GraphicFader::SetAlpha(float alpha) {
    for (const auto& graphic : m_TargetGraphics)
        graphic->SetAlpha(alpha);
}

void GraphicFader::FadeIn() {
    // Hits change only when the fade has ended: graphics that were hidden stay untouchable while
    // they appear, and in FadeOut they can still be touched until they are gone.
    CrossFadeAlpha(m_MaxAlpha, m_EaseInDuration, m_EaseInType, [this] { SetTakesHits(true); });
}

void GraphicFader::FadeOut() {
    CrossFadeAlpha(m_MinAlpha, m_EaseOutDuration, m_EaseOutType, [this] { SetTakesHits(false); });
}

void GraphicFader::CrossFadeAlpha(float target, float duration, Ease ease, Callback<> completion) {
    Tweens::Kill(this);
    // The fade starts from the first graphic's alpha, so the others take on that value. A FadeOut
    // begun at 0.5 runs from there, still over its full duration.
    Tweens::Value(this, GetAlpha(), target, duration, [this](float alpha) { SetAlpha(alpha); })
        .SetEase(ease)
        .OnComplete(std::move(completion));
}

void GraphicFader::OnStart() {
    if (m_IsVisibleOnAwake)
        return;
    SetAlpha(m_MinAlpha);
    SetTakesHits(false);
}

void GraphicFader::SetTakesHits(bool takesHits) {
    // With the option off, each graphic keeps its own hit setting.
    if (!m_ToggleRaycastTarget)
        return;
    for (const auto& graphic : m_TargetGraphics)
        graphic->TakesHits = takesHits;
}

void SpriteSwapper::Describe(Fields<SpriteSwapper>& fields) {
    fields.Add("m_Image", &SpriteSwapper::m_Image).Add("m_Sprites", &SpriteSwapper::m_Sprites);
    fields.Method("Next", &SpriteSwapper::Next).Method("Previous", &SpriteSwapper::Previous);
}

void SpriteSwapper::Step(int by) {
    const int count = static_cast<int>(m_Sprites.size());
    if (count == 0)
        return;
    // Adding the count keeps the left side from going negative, which the remainder would
    // preserve. With 3 sprites at index 0, a step of -1 gives (0 - 1 + 3) % 3 = 2.
    m_Index = (m_Index + by + count) % count;
    // An empty slot still takes up a step, but the picture keeps its former sprite.
    if (m_Image && m_Sprites[m_Index])
        m_Image->SetSprite(m_Sprites[m_Index]);
}

} // namespace plumette
