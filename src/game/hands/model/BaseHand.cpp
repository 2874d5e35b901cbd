/*
 * Fades between the picture of a whole hand and the close-up of one finger, and shows the nail
 * anchors that belong to the current view. SwitchToHDFinger and SwitchToHandFinger each replace
 * the sequence in m_FadeSequence, and the hand's part starts from m_HandAlpha, so a switch halfway
 * through a fade does not make the hand jump. Anchors and close-ups are looked up by the finger's
 * enum value, so both lists must be in that order.
 */
#include "game/hands/model/BaseHand.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"

namespace plumette {
namespace {

constexpr float kFadeInDelay = 0.5f;
constexpr float kFadeOutDelay = 0.2f;
constexpr float kHandFadeDuration = 0.1f;

template <class T>
Ref<T> OfFinger(const std::vector<Ref<T>>& list, eFingerType finger) {
    // A list that is too short for the finger gives null instead of an access past its end.
    const auto index = static_cast<std::size_t>(finger);
    return index < list.size() ? list[index] : nullptr;
}

Tween Fade(HDExtremity& finger, float from, float to) {
    // The callback holds a plain reference, so the close-up has to outlive the tween.
    return Tweens::Value(finger, from, to, kHandFadeDuration,
                         [&finger](float alpha) { finger.SetAlpha(alpha); });
}

} // namespace

void HDExtremity::Describe(Fields<HDExtremity>& fields) {
    fields.Add("m_ExtremityRenderer", &HDExtremity::m_ExtremityRenderer)
        .Add("m_ShadowSprite", &HDExtremity::m_ShadowSprite);
}

void HDExtremity::SetColor(int colorIndex) {
    ColorUtilities::SetExtremitiesRampColor(*m_ExtremityRenderer, colorIndex);
}

void HDExtremity::SetAlpha(float alpha) {
    Object().SetActive(alpha > 0);
    m_ExtremityRenderer->SetAlpha(alpha);
    // The shadow is optional, but the main renderer must be set.
    if (m_ShadowSprite)
        m_ShadowSprite->SetAlpha(alpha);
}

void BaseHand::Describe(Fields<BaseHand>& fields) {
    fields.Add("m_NailAnchors", &BaseHand::m_NailAnchors)
        .Add("m_HDExtremities", &BaseHand::m_HDExtremities)
        .Add("m_ExtremityRenderer", &BaseHand::m_ExtremityRenderer)
        .Add("m_HandFadingSprites", &BaseHand::m_HandFadingSprites);
}

Ref<NailAnchor> BaseHand::GetNailAnchor(eFingerType finger) const {
    return OfFinger(m_NailAnchors, finger);
}

void BaseHand::SetModelHandSkinTone(int skinToneMaterialIndex) {
    for (const auto& finger : m_HDExtremities)
        finger->SetColor(skinToneMaterialIndex);
    if (m_ExtremityRenderer)
        ColorUtilities::SetExtremitiesRampColor(*m_ExtremityRenderer, skinToneMaterialIndex);
}

void BaseHand::SwitchToHDFinger(eFingerType finger) {
    m_CurrentHDFinger = OfFinger(m_HDExtremities, finger);
    // Without a close-up the method leaves the picture and any running fade untouched.
    if (!m_CurrentHDFinger)
        return;
    m_FadeSequence.Kill();
    // Clears a close-up that the killed sequence may have left half visible.
    ShowAllHDFingers(false);
    // The hand starts to fade after the close-up is opaque, so no gap shows between them. The
    // whole takes 0.5 + 0.1 + 0.1 = 0.7 seconds.
    m_FadeSequence = Tweens::Sequence(this)
                         .AppendInterval(kFadeInDelay)
                         .AppendCallback([this, finger] { ShowAnchors(finger); })
                         .Append(Fade(*m_CurrentHDFinger, 0, 1))
                         .Append(Tweens::Value(this, m_HandAlpha, 0, kHandFadeDuration,
                                               [this](float a) { SetHandAlpha(a); }));
}

void BaseHand::SwitchToHandFinger() {
    m_FadeSequence.Kill();
    auto sequence = Tweens::Sequence(this);
    // The reverse order: the hand is back in full before the close-up goes, after 0.2 + 0.1 + 0.1
    // = 0.4 seconds.
    sequence.AppendInterval(kFadeOutDelay)
        .AppendCallback([this] { ShowAnchors(std::nullopt); })
        .Append(Tweens::Value(this, m_HandAlpha, 1, kHandFadeDuration, [this](float a) { SetHandAlpha(a); }));
    // Emptying the field means a second call does not fade the same close-up out again from full
    // alpha.
    if (const auto finger = std::exchange(m_CurrentHDFinger, nullptr))
        sequence.Append(Fade(*finger, 1, 0));
    m_FadeSequence = sequence;
}

void BaseHand::ShowAllHDFingers(bool show) {
    for (const auto& finger : m_HDExtremities)
        finger->SetAlpha(show ? 1 : 0);
}

void BaseHand::SetHandAlpha(float alpha) {
    m_HandAlpha = alpha;
    for (const auto& sprite : m_HandFadingSprites) {
        sprite->SetAlpha(alpha);
        sprite->SetEnabled(alpha > 0);
    }
}

void BaseHand::ShowAnchors(std::optional<eFingerType> only) {
    // Without a finger all anchors show. For a finger that has no anchor the comparison is with
    // null, so they are all hidden.
    for (const auto& anchor : m_NailAnchors)
        anchor->SetActive(!only || anchor == GetNailAnchor(*only));
}

} // namespace plumette
