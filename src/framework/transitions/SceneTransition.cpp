/*
 * Closes and opens an iris by driving the shader's _Ratio, where 1 is open and 0 is closed.
 * StartCutout places the hole and starts the clock, OnFrame eases the ratio, and Finish jumps to
 * the end state and calls back. Until then m_IsScreenHidden holds the state that the cut-out
 * started from, and OnFrame reads the direction from it. The touch blocker is on only while a
 * cut-out runs.
 */
#include "framework/transitions/SceneTransition.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void SceneTransition::Describe(Fields<SceneTransition>& fields) {
    fields.Add("m_ShowSFX", &SceneTransition::m_ShowSFX).Add("m_HideSFX", &SceneTransition::m_HideSFX);
    fields.Add("m_EaseOnHide", &SceneTransition::m_EaseOnHide)
        .Add("m_EaseOnShow", &SceneTransition::m_EaseOnShow);
    fields.Add("m_TouchBlocker", &SceneTransition::m_TouchBlocker);
    fields.Add("m_CutoutBlackTransitionRenderer", &SceneTransition::m_CutoutBlackTransitionRenderer);
    fields.Add("m_CutoutWhiteTransitionRenderer", &SceneTransition::m_CutoutWhiteTransitionRenderer);
}

void SceneTransition::OnCreate() {
    m_CutoutTransitionRenderer = m_CutoutBlackTransitionRenderer;
    const Vec3 scale = GetTransform().LocalScale();
    for (const auto& quad : {m_CutoutBlackTransitionRenderer, m_CutoutWhiteTransitionRenderer}) {
        quad->GetMaterial()->SetFloat("_ScreenRatio", scale.y / scale.x);
        quad->SetEnabled(false);
    }
    m_TouchBlocker->SetEnabled(false);
}

void SceneTransition::UseWhite(bool white) {
    // Switched off even when the colour stays the same, so StartCutout or JumpTo has to follow
    // before anything shows.
    m_CutoutTransitionRenderer->SetEnabled(false);
    m_CutoutTransitionRenderer = white ? m_CutoutWhiteTransitionRenderer : m_CutoutBlackTransitionRenderer;
}

void SceneTransition::StartCutout(bool hide, Vec3 position, float seconds, Callback<> onDone) {
    m_OnTransitionComplete = std::move(onDone);
    // While a hide runs the flag is still false, so a show request at that moment ends here and
    // snaps the screen open.
    if (hide == m_IsScreenHidden) {
        Finish(hide);
        return;
    }
    const Vec3 scale = GetTransform().LocalScale();
    Material& material = *m_CutoutTransitionRenderer->GetMaterial();
    material.SetFloat("_Ratio", hide ? 1 : 0);
    // Turns a distance from the centre into a fraction of the covered area: with a width of 20, x
    // = -5 gives 0.25.
    material.SetFloat("_XRatio", position.x / scale.x + 0.5f);
    material.SetFloat("_YRatio", position.y / scale.y + 0.5f);
    m_CutoutTransitionRenderer->SetEnabled(true);
    m_TouchBlocker->SetEnabled(true);
    m_IsRunning = true;
    m_CurrentTime = 0;
    m_TotalTransitionTime = seconds;
    if (const AudioClipPtr& sound = hide ? m_HideSFX : m_ShowSFX)
        AudioManager::Instance().PlaySFX(sound);
}

void SceneTransition::JumpTo(bool hidden) {
    m_IsScreenHidden = hidden;
    m_IsRunning = false;
    m_TouchBlocker->SetEnabled(false);
    m_CutoutTransitionRenderer->SetEnabled(hidden);
    m_CutoutTransitionRenderer->GetMaterial()->SetFloat("_Ratio", hidden ? 0 : 1);
}

void SceneTransition::OnFrame() {
    if (!m_IsRunning)
        return;
    m_CurrentTime += Time::Delta();
    if (m_CurrentTime > m_TotalTransitionTime) {
        Finish(!m_IsScreenHidden);
        return;
    }
    const float t = InverseLerp(0, m_TotalTransitionTime, m_CurrentTime);
    // With the default eases, both directions stand at 0.875 halfway through: a hide as 1 - 0.125,
    // a show directly. The iris therefore moves slowly near open and fast near closed.
    const float opening = m_IsScreenHidden ? Eased(m_EaseOnShow, t) : 1 - Eased(m_EaseOnHide, t);
    m_CutoutTransitionRenderer->GetMaterial()->SetFloat("_Ratio", opening);
}

void SceneTransition::Finish(bool hidden) {
    JumpTo(hidden);
    // Emptied before the call, so that a callback can start the next cut-out and store its own.
    std::exchange(m_OnTransitionComplete, nullptr)();
}

} // namespace plumette
