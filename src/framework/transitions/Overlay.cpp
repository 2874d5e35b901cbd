/*
 * Fades the alpha of one screen-sized renderer. FadeTo records the start, the end and the
 * duration, OnFrame moves the clock and writes the eased alpha, and FadeEnd hands over to the
 * callback. The scaling is static because the circle transition sizes its mask with it too.
 */
#include "framework/transitions/Overlay.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void Overlay::Describe(Fields<Overlay>& fields) {
    fields.Add("m_Overlay", &Overlay::m_Overlay).Add("m_FadeInEaseType", &Overlay::m_FadeInEaseType);
}

void Overlay::ScaleToScreen(Transform& quad) {
    constexpr float SCALE_BUFFER = 10;
    // The buffer is shared by both sides: a view of 16 by 10 gives a quad of 26 by 20, which
    // overhangs by 5 at each edge.
    const Vec3 scale(CameraManager::Instance().GUICamera()->ViewSize() + SCALE_BUFFER, 0);
    if (quad.LocalScale() != scale)
        quad.SetLocalScale(scale);
}

void Overlay::FadeTo(float targetAlpha, float fadeTime, float depth, Callback<> onDone) {
    if (!m_Overlay)
        return;
    m_Overlay->GetTransform().SetLocalPosition({0, 0, depth});
    ScaleToScreen(m_Overlay->GetTransform());
    m_Overlay->SetEnabled(true);
    m_OnDone = std::move(onDone);
    m_StartAlpha = m_Overlay->GetMaterial()->GetColor().a;
    m_EndAlpha = targetAlpha;
    m_CurrentFadeTime = 0;
    m_TotalFadeTime = fadeTime;
    m_State = eTransitionState::FADING;
}

void Overlay::OnFrame() {
    // A sheet that shows covers the screen at whatever size the window now has.
    if (m_Overlay && m_Overlay->IsEnabled())
        ScaleToScreen(m_Overlay->GetTransform());
    if (m_State != eTransitionState::FADING)
        return;
    if (m_CurrentFadeTime < m_TotalFadeTime) {
        if (m_CurrentFadeTime >= 0)
            ApplyAlpha();
        // Clamped to the total, so the frame that ends the fade draws t = 1 and lands on the
        // target alpha.
        m_CurrentFadeTime = std::min(m_CurrentFadeTime + Time::Delta(), m_TotalFadeTime);
        return;
    }
    ApplyAlpha();
    // Stable first, so that the callback may start the next fade.
    m_State = eTransitionState::STABLE;
    FadeEnd();
}

void Overlay::ApplyAlpha() {
    // A fade time of 0 counts as complete, which avoids dividing 0 by 0.
    const float t = m_TotalFadeTime > 0 ? m_CurrentFadeTime / m_TotalFadeTime : 1;
    Material& material = *m_Overlay->GetMaterial();
    material.SetColor(
        material.GetColor().WithAlpha(EasedValue(m_StartAlpha, m_EndAlpha, t, m_FadeInEaseType)));
}

void Overlay::FadeEnd() {
    if (!m_OnDone)
        return;
    std::exchange(m_OnDone, nullptr)();
    // Checked again because the callback may have started another fade, which needs the renderer
    // on even while its alpha is still 0.
    if (m_State == eTransitionState::STABLE && m_Overlay &&
        Approximately(m_Overlay->GetMaterial()->GetColor().a, 0))
        m_Overlay->SetEnabled(false);
}

} // namespace plumette
