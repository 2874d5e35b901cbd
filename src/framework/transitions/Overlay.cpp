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
    quad.SetLocalScale({CameraManager::Instance().GUICamera()->ViewSize() + SCALE_BUFFER, 0});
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
    m_IsFading = true;
}

void Overlay::OnFrame() {
    if (!m_IsFading)
        return;
    m_IsFading = m_CurrentFadeTime < m_TotalFadeTime;
    const float t = m_IsFading ? m_CurrentFadeTime / m_TotalFadeTime : 1;
    Material& material = *m_Overlay->GetMaterial();
    material.SetColor(
        material.GetColor().WithAlpha(EasedValue(m_StartAlpha, m_EndAlpha, t, m_FadeInEaseType)));
    m_CurrentFadeTime += Time::Delta();
    if (m_IsFading)
        return;
    // A clear sheet would still cost a whole screen of blending in every frame.
    m_Overlay->SetEnabled(!Approximately(m_EndAlpha, 0));
    std::exchange(m_OnDone, nullptr)();
}

} // namespace plumette
