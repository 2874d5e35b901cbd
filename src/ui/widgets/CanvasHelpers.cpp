/*
 * Adjusts canvas elements at run time: a fade routine for a picture, a one-time margin change for
 * a scroll view, and an underline measured from its label. Each component works on the references
 * that its data supplies.
 */
#include "ui/widgets/CanvasHelpers.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"

namespace plumette {

void UIImageAlpha::Describe(Fields<UIImageAlpha>& fields) {
    fields.Add("m_TargetImage", &UIImageAlpha::m_TargetImage);
}

void UIImageAlpha::OnCreate() {
    m_Color = m_TargetImage->GetColor();
}

// Stopping the routine first keeps it from writing a half-faded alpha over the restored colour.
void UIImageAlpha::OnDisable() {
    StopAllRoutines();
    if (m_TargetImage)
        m_TargetImage->SetColor(m_Color);
}

void UIImageAlpha::StartFadeIn() {
    // Sampled before the first step of the fade, since this colour supplies the tint for every
    // step and is what OnDisable puts back.
    m_Color = m_TargetImage->GetColor();
    StartRoutine(FadeIn());
}

Routine UIImageAlpha::FadeIn() {
    constexpr float kSlowness = 3;
    for (float alpha = 0; alpha < 1;) {
        // Closes a share of the remaining gap each frame: at 0.03 s per frame the share is about
        // 0.01, so alpha goes 0, 0.01, 0.0199.
        alpha += (1 - alpha) * std::sin(Time::Delta() / kSlowness);
        m_TargetImage->SetColor(m_Color.WithAlpha(alpha));
        co_await NextFrame{};
    }
}

void UIResizeScrollRect::Describe(Fields<UIResizeScrollRect>& fields) {
    fields.Add("m_ScrollRect", &UIResizeScrollRect::m_ScrollRect);
}

void UIResizeScrollRect::OnStart() {
    constexpr float kLoweredBottom = -275;
    // The count includes this object, so below 2 means that it has no siblings.
    if (Object().Parent()->ChildCount() < 2)
        return;
    canvas::Insets margin = m_ScrollRect->Margin();
    margin.low.y = kLoweredBottom;
    m_ScrollRect->SetMargin(margin);
}

void UnderlineResizer::Describe(Fields<UnderlineResizer>& fields) {
    fields.Add("m_Text", &UnderlineResizer::m_Text)
        .Add("m_UnderlineRenderer", &UnderlineResizer::m_UnderlineRenderer);
}

void UnderlineResizer::OnRectChanged() {
    constexpr float kOverhang = 1.15f;
    float advances = 0;
    for (const TextLayout::Character& character : m_Text->Layout().Characters())
        advances += character.advance;
    // Advances of 100 in a rectangle 200 wide give 115 / 2 = 57.5 each way; advances of 300 are
    // capped at 200 / 2 = 100.
    const float half = std::min(m_Text->GetRect().Width(), kOverhang * advances) / 2;
    m_UnderlineRenderer->Points = {{-half, 5, -1}, {half, 5, -1}};
}

} // namespace plumette
