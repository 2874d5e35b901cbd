#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/GameEnums.h"

#include <vector>

namespace plumette {

class NailAnchor;
class Renderer;
class SpriteRenderer;

/// The close-up picture of one finger or toe, shown in place of the whole hand while the view is zoomed on
/// it.
class HDExtremity : public Component {
public:
    static void Describe(Fields<HDExtremity>& fields);

    void SetColor(int colorIndex);
    /// For the caller to keep, or to add to a sequence.
    Tween Fade(float targetAlpha, float fadeTime);
    /// Present, but still fully transparent.
    void Activate();
    void Deactivate();

private:
    Ref<Renderer> m_ExtremityRenderer;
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

private:
    Ref<HDExtremity> CurrentHDFinger() const;
    Tween FadeHand(float alpha);

    std::vector<Ref<NailAnchor>> m_NailAnchors;
    std::vector<Ref<HDExtremity>> m_HDExtremities;
    Ref<Renderer> m_ExtremityRenderer;
    std::vector<Ref<Renderer>> m_HandFadingRenderers;
    std::vector<Ref<SpriteRenderer>> m_HandFadingSprites;
    int m_CurrentHDIndex = -1;
    Tween m_FadeSequence;
};

} // namespace plumette
