/*
 * Redirects a camera into a texture shown by a borrowed renderer, and drives a blur effect with a
 * tween. Activate remembers the renderer and its material so that Cleanup can give both back, and
 * DoBlur only animates the effect's settings. Cleanup can run at any stage, also twice in a row,
 * because it checks its references and clears what it has restored.
 */
#include "game/scene/effects/SceneBlur.h"

#include "engine/render/ImageEffect.h"
#include "engine/scene/Transform.h"
#include "game/scene/cameras/CameraUtilities.h"

namespace plumette {

void SceneBlur::Describe(Fields<SceneBlur>& fields) {
    fields.Add("m_BlurOptimized", &SceneBlur::m_BlurOptimized).Add("m_Camera", &SceneBlur::m_Camera);
    fields.Add("m_MaxDownsample", &SceneBlur::m_MaxDownsample);
    fields.Add("m_MinBlurSize", &SceneBlur::m_MinBlurSize).Add("m_MaxBlurSize", &SceneBlur::m_MaxBlurSize);
    fields.Add("m_MaxBlurIterations", &SceneBlur::m_MaxBlurIterations);
}

void SceneBlur::OnCreate() {
    m_BlurOptimized->SetEnabled(false);
}

void SceneBlur::Activate(Renderer& renderer) {
    // Must come first: it returns an earlier renderer's material before m_Target and m_Original
    // are overwritten.
    Cleanup();
    const float aspect = m_Camera->Aspect();
    const Vec2 view = m_Camera->ViewSize();
    const IVec2 size = CameraUtilities::TextureSizeFor(view);
    CameraUtilities::AssignRenderTexture(m_RenderTexture, "SceneBlur", size.x, size.y);

    m_Target = &renderer;
    m_Original = renderer.SharedMaterial();
    // The clone takes the texture, so other users of the shared material keep theirs.
    renderer.SetMaterial(m_Original->Clone());
    renderer.GetMaterial()->SetMainTexture(m_RenderTexture);
    renderer.GetTransform().SetWorldScale({view, 1});
    renderer.SetEnabled(true);

    m_Camera->TargetTexture = m_RenderTexture;
    m_Camera->SetAspect(aspect);
}

void SceneBlur::DoBlur(float duration, Ease ease) {
    m_BlurSequence.Kill();
    // A run killed halfway leaves its strength on the effect, so the weakest values are set before
    // it is enabled.
    UpdateBlur(-1);
    m_BlurOptimized->SetEnabled(true);
    m_BlurSequence = Tweens::Value(this, -1, 1, duration, [this](float phase) { UpdateBlur(phase); })
                         .SetEase(ease)
                         .OnComplete({this, [this] { m_BlurOptimized->SetEnabled(false); }});
}

void SceneBlur::UpdateBlur(float phase) {
    // With the default limits, phase 0 gives downsample 3, size 8 and 4 iterations; phase -1 or 1
    // gives 0, 0 and 1.
    const float strength = 1 - std::abs(phase);
    m_BlurOptimized->Downsample = std::clamp(RoundToInt(strength * m_MaxDownsample), 0, 4);
    m_BlurOptimized->BlurSize = LerpUnclamped(m_MinBlurSize, m_MaxBlurSize, strength);
    m_BlurOptimized->Iterations = std::clamp(RoundToInt(1 + (m_MaxBlurIterations - 1) * strength), 1, 4);
}

void SceneBlur::Cleanup() {
    m_BlurSequence.Kill();
    if (m_BlurOptimized)
        m_BlurOptimized->SetEnabled(false);
    if (m_Camera)
        m_Camera->TargetTexture = nullptr;
    CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
    if (m_Target) {
        m_Target->SetEnabled(false);
        m_Target->SetSharedMaterial(m_Original);
    }
    m_Target = nullptr;
    m_Original = nullptr;
}

} // namespace plumette
