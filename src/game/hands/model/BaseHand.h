#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/GameEnums.h"

#include <optional>
#include <vector>

namespace plumette {

class NailAnchor;
class SpriteRenderer;

/// The close-up picture of one finger or toe, shown in place of the whole hand while the view is zoomed on
/// it.
class HDExtremity : public Component {
public:
    static void Describe(Fields<HDExtremity>& fields);

    void SetColor(int colorIndex);
    /// Inactive at 0, so that it costs nothing to draw.
    void SetAlpha(float alpha);

private:
    Ref<SpriteRenderer> m_ExtremityRenderer;
    Ref<SpriteRenderer> m_ShadowSprite;
};

/// The root of a hand or foot: it knows where the nails sit, and fades between the whole and one close-up.
class BaseHand : public Component {
public:
    static void Describe(Fields<BaseHand>& fields);

    /// In finger order.
    const std::vector<Ref<NailAnchor>>& NailAnchors() const { return m_NailAnchors; }
    /// Null when there is none for this finger.
    Ref<NailAnchor> GetNailAnchor(eFingerType finger) const;
    void SetModelHandSkinTone(int skinToneMaterialIndex);
    void SwitchToHDFinger(eFingerType finger);
    void SwitchToHandFinger();
    /// Lays every close-up over the hand, so that it stays sharp at any zoom.
    void ShowAllHDFingers(bool show);

private:
    void SetHandAlpha(float alpha);
    void ShowAnchors(std::optional<eFingerType> only);

    std::vector<Ref<NailAnchor>> m_NailAnchors;
    std::vector<Ref<HDExtremity>> m_HDExtremities;
    Ref<SpriteRenderer> m_ExtremityRenderer;
    std::vector<Ref<SpriteRenderer>> m_HandFadingSprites;
    Ref<HDExtremity> m_CurrentHDFinger;
    float m_HandAlpha = 1;
    Tween m_FadeSequence;
};

} // namespace plumette
