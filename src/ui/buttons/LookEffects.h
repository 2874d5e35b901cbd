#pragma once

// The effects that change how a button looks.

#include "ui/buttons/VUIButtonEffect.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

/// Tints a picture while pressed, but only one that is opaque black.
class PressedButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<PressedButtonEffect>& fields);

protected:
    void OnButtonPressed(IVUIButton&) override;
    void OnButtonReleased(IVUIButton&) override;
    void OnButtonDeselected(IVUIButton& button) override { OnButtonReleased(button); }

private:
    Ref<VUIImage> m_VUIImage;
    Color m_HighlightedColor = Color::FromBytes(53, 53, 53);
    bool m_WasBlack = false;
};

/// Swaps a picture while pressed.
class PressedImageButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<PressedImageButtonEffect>& fields);

protected:
    void OnCreate() override;
    void OnButtonPressed(IVUIButton&) override { Show(m_PressedImage); }
    void OnButtonReleased(IVUIButton&) override { Show(m_OriginalSprite); }
    void OnButtonDeselected(IVUIButton&) override { Show(m_OriginalSprite); }

private:
    void Show(const std::shared_ptr<Sprite>& sprite);

    Ref<VUIImage> m_Image;
    std::shared_ptr<Sprite> m_PressedImage;
    std::shared_ptr<Sprite> m_OriginalSprite;
};

/// Circles its button around its place while it is selected.
class ShakeButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<ShakeButtonEffect>& fields);

protected:
    void OnFrame() override;
    void OnButtonSelected(IVUIButton&) override { m_ShakeEnabled = true; }
    void OnButtonDeselected(IVUIButton&) override;

private:
    void SetOffset(Vec2 offset);

    float m_HorizontalShakeDistance = 2;
    float m_HorizontalShakeMultiplier = 15;
    float m_VerticalShakeDistance = 2;
    float m_VerticalShakeMultiplier = 15;

    bool m_ShakeEnabled = false;
    float m_Seconds = 0;
    Vec2 m_Offset{};
};

} // namespace plumette
