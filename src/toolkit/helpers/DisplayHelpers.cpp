/*
 * Sets up how things are shown: screen rotation, texture tiling, shader replacement, a frame rate
 * readout and the removal of authoring objects. The components work independently, each driven by
 * its own create, start or frame callbacks. OrientationSetup writes to the application's one
 * shared rotation state, so with several of them the last update decides the allowed directions.
 */
#include "toolkit/helpers/DisplayHelpers.h"

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "framework/extensions/SceneExtensions.h"

namespace plumette {
namespace {

/// The first is the one to fall back on.
std::vector<ScreenOrientation> OrientationsOf(OrientationSetup::Orientation allowed) {
    using enum ScreenOrientation;
    using Allowed = OrientationSetup::Orientation;
    switch (allowed) {
    case Allowed::LandscapeBoth: return {LandscapeLeft, LandscapeRight};
    case Allowed::PortraitBoth: return {Portrait, PortraitUpsideDown};
    case Allowed::LandscapeLeft: return {LandscapeLeft};
    case Allowed::LandscapeRight: return {LandscapeRight};
    case Allowed::Portrait: return {Portrait};
    case Allowed::PortraitUpsideDown: return {PortraitUpsideDown};
    case Allowed::All: break;
    }
    // Reached for All, and for a value outside the enum.
    return {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown};
}

} // namespace

void OrientationSetup::Describe(Fields<OrientationSetup>& fields) {
    fields.Add("m_AllowedOrientation", &OrientationSetup::m_AllowedOrientation);
}

ScreenOrientation OrientationSetup::GetScreenOrientation() {
    return Application::Rotation().screen;
}

void OrientationSetup::SetAllowedOrientation(Orientation allowedOrientation) {
    m_AllowedOrientation = allowedOrientation;
    UpdateOrientation();
}

void OrientationSetup::UpdateOrientation() {
    // Cancels a restore still pending from an earlier call, which would otherwise end the new
    // waiting time early.
    m_Restore.Stop();
    ScreenRotation& rotation = Application::Rotation();
    rotation.allowed = OrientationsOf(m_AllowedOrientation);
    const auto isAllowed = [&](ScreenOrientation way) {
        return std::ranges::count(rotation.allowed, way) > 0;
    };
    // Automatic turning stays on if the screen is already in an allowed direction. If not, it goes
    // off and a direction is set: with LandscapeBoth, and both screen and device in Portrait, that
    // is LandscapeLeft.
    rotation.isAutomatic = isAllowed(rotation.screen);
    if (!rotation.isAutomatic)
        rotation.screen = isAllowed(rotation.device) ? rotation.device : rotation.allowed.front();
    m_Restore = StartRoutine(RestoreAutoRotation());
}

Routine OrientationSetup::RestoreAutoRotation() {
    // A forced direction holds for two seconds before automatic turning resumes. The wait also
    // runs when turning was never switched off, and then changes nothing.
    co_await Seconds{2};
    Application::Rotation().isAutomatic = true;
}

void RendererRatioToUV::Describe(Fields<RendererRatioToUV>& fields) {
    fields.Add("m_TexturePropertyName", &RendererRatioToUV::m_TexturePropertyName)
        .Add("m_UseScaleInsteadOfBounds", &RendererRatioToUV::m_UseScaleInsteadOfBounds);
}

void RendererRatioToUV::ApplyTiling() {
    if (m_TexturePropertyName.empty())
        return;
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    const Vec2 size = m_UseScaleInsteadOfBounds ? GetTransform().WorldScale() : renderer->WorldBounds().size;
    // The longer side gets a scale of 1 and the other its share, so a 4 by 2 surface gets (1,
    // 0.5). A zero size is skipped because it would be the divisor.
    if (const float longer = std::max(size.x, size.y); longer != 0)
        renderer->GetMaterial()->SetTextureScale(m_TexturePropertyName, size / longer);
}

void ShaderSwitcher::Describe(Fields<ShaderSwitcher>& fields) {
    fields.Add("m_OriginalShaderName", &ShaderSwitcher::m_OriginalShaderName)
        .Add("m_NewShaderName", &ShaderSwitcher::m_NewShaderName)
        .Add("m_MainColor", &ShaderSwitcher::m_MainColor);
}

void ShaderSwitcher::SwitchShader() {
    ReplaceShader(Object(), Shader::Find(m_OriginalShaderName), Shader::Find(m_NewShaderName));
    ChangeShaderMainColor(Object(), m_MainColor);
}

void ShaderSwitcher::OnLateFrame() {
    // Needs a renderer with a material on this very object, as both are dereferenced unchecked.
    // That one material is what gets compared, yet a mismatch reapplies shader and colour through
    // SwitchShader as a whole.
    const Material& material = *GetComponent<Renderer>()->SharedMaterial();
    if (material.GetShader()->Name() != m_NewShaderName || material.GetColor() != m_MainColor)
        SwitchShader();
}

void ShowFPS::Describe(Fields<ShowFPS>& fields) {
    fields.Add("m_ShowFPS", &ShowFPS::m_ShowFPS);
}

void ShowFPS::OnFrame() {
    // The sums hold rates, not times, so the result is the mean of per-frame rates: frames of 0.01
    // s and 0.03 s give about 66.67, where frames over time would give 50.
    const double rate = 1.0 / Time::UnscaledDelta();
    m_AccumulatedTime += rate;
    m_TotalAccumulated += rate;
    ++m_Frames;
    ++m_TotalFrames;
    // The interval runs on Delta while the rate uses UnscaledDelta, so if Delta is 0 the text is
    // not renewed.
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft > 0)
        return;

    m_OutputText = fmt::format("{:.2f} fps {:.2f} avg fps", m_AccumulatedTime / m_Frames,
                               m_TotalAccumulated / m_TotalFrames);
    // Just the interval's sums start over; the totals go on, for the average since the component
    // began.
    m_AccumulatedTime = 0;
    m_Frames = 0;
    m_TimeLeft = kUpdateInterval;
    if (const auto label = GetComponent<TextMesh>(); label && m_ShowFPS)
        label->Text = m_OutputText;
}

void EditorOnly::OnCreate() {
    // Takes the whole object with it, not just this component.
    DestroyNow(&Object());
}

} // namespace plumette
