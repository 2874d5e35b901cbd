/*
 * Changes the look of a button in use: a color, a sprite or a shaking position. The color and
 * sprite effects note the earlier look, and the shake tracks its current offset so that it can be
 * taken out again.
 */
#include "ui/buttons/LookEffects.h"

#include "engine/scene/Time.h"

namespace plumette {

void PressedButtonEffect::Describe(Fields<PressedButtonEffect>& fields) {
    fields.Inherit<VUIButtonEffect>().Add("m_VUIImage", &PressedButtonEffect::m_VUIImage);
    fields.Add("m_HighlightedColor", &PressedButtonEffect::m_HighlightedColor);
}

// A second press before the release finds the highlight color and returns early. m_WasBlack stays
// set, so the release still restores black.
void PressedButtonEffect::OnButtonPressed(IVUIButton&) {
    if (!m_VUIImage || Color32(m_VUIImage->GetColor()) != Color32(Color::Black()))
        return;
    m_WasBlack = true;
    m_VUIImage->SetColor(m_HighlightedColor);
}

void PressedButtonEffect::OnButtonReleased(IVUIButton&) {
    if (m_VUIImage && m_WasBlack)
        m_VUIImage->SetColor(Color::Black());
}

void PressedImageButtonEffect::Describe(Fields<PressedImageButtonEffect>& fields) {
    fields.Inherit<VUIButtonEffect>().Add("m_Image", &PressedImageButtonEffect::m_Image);
    fields.Add("m_PressedImage", &PressedImageButtonEffect::m_PressedImage);
}

void PressedImageButtonEffect::OnCreate() {
    VUIButtonEffect::OnCreate();
    // Keeps the sprite present at creation; one set later is not picked up here.
    if (m_Image)
        m_OriginalSprite = m_Image->GetSprite();
}

void PressedImageButtonEffect::Show(const std::shared_ptr<Sprite>& sprite) {
    if (m_Image)
        m_Image->SetSprite(sprite);
}

void ShakeButtonEffect::Describe(Fields<ShakeButtonEffect>& fields) {
    using Self = ShakeButtonEffect;
    fields.Inherit<VUIButtonEffect>();
    fields.Add("m_HorizontalShakeDistance", &Self::m_HorizontalShakeDistance);
    fields.Add("m_HorizontalShakeMultiplier", &Self::m_HorizontalShakeMultiplier);
    fields.Add("m_VerticalShakeDistance", &Self::m_VerticalShakeDistance);
    fields.Add("m_VerticalShakeMultiplier", &Self::m_VerticalShakeMultiplier);
}

void ShakeButtonEffect::OnFrame() {
    if (!m_ShakeEnabled)
        return;
    m_Seconds += Time::Delta();
    // The multipliers act as radians per second. With distances of 10 and 5 and both multipliers
    // 2, the offset is near (10, 0) at the start and near (0, 5) after about 0.79 seconds.
    SetOffset({std::cos(m_Seconds * m_HorizontalShakeMultiplier) * m_HorizontalShakeDistance,
               std::sin(m_Seconds * m_VerticalShakeMultiplier) * m_VerticalShakeDistance});
}

void ShakeButtonEffect::OnButtonDeselected(IVUIButton&) {
    m_ShakeEnabled = false;
    // Makes the next shake start from the same point again.
    m_Seconds = 0;
    SetOffset({});
}

// Moves the button by the difference alone: going from offset (3, 0) to (5, 1) shifts it by (2,
// 1), and a zero offset undoes the shake.
void ShakeButtonEffect::SetOffset(Vec2 offset) {
    // Relative, because a layout may move the button meanwhile.
    const Vec2 step = offset - std::exchange(m_Offset, offset);
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(step, 0));
}

} // namespace plumette
