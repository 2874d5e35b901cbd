/*
 * Keeps the last picture on screen while scenes change, in one of two ways. In CAMERA mode OnShown
 * stops the cameras and OnHidden starts them again. In RENDER_TEXTURE mode an extra camera copies
 * one frame into a texture and draws it back on later frames until Hide disables it.
 */
#include "framework/flow/ScreenBufferLoadingScreen.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/timing/DelayCall.h"

namespace plumette {

void ScreenBufferLoadingScreen::Describe(Fields<ScreenBufferLoadingScreen>& fields) {
    fields.Inherit<LoadingScreen>();
    fields.Add("m_Mode", &ScreenBufferLoadingScreen::m_Mode);
    fields.Add("m_TextureSize", &ScreenBufferLoadingScreen::m_TextureSize);
}

void ScreenBufferLoadingScreen::OnCreate() {
    // The same object is shown again and again, so it must be neither destroyed nor deactivated
    // after hiding.
    m_DestroyOnHidden = m_DeactivateAfterLoading = false;
    if (m_Mode != eMode::RENDER_TEXTURE)
        return;
    constexpr float kAfterAllOthers = 100;
    m_RenderTexture = RenderTexture::Create(m_TextureSize.x, m_TextureSize.y);
    m_Camera = Object().AddComponent<Camera>();
    m_Camera->Clear = ClearMode::Nothing;
    m_Camera->Depth = kAfterAllOthers;
    // This camera draws no objects and clears nothing; it is there for its Rendered event.
    m_Camera->CullingMask = LayerMask::Nothing();
    m_Camera->Rendered.Add(this, &ScreenBufferLoadingScreen::OnRendered);
    m_Camera->SetEnabled(false);
}

void ScreenBufferLoadingScreen::Show(Callback<> onShown, const ValueTable& flowParameters) {
    // The base Show runs a frame later, so the busy flag is set here already; otherwise the screen
    // would look idle during that frame.
    m_IsBusy = m_IsRenderingToTexture = true;
    if (m_Camera)
        m_Camera->SetEnabled(true);
    DelayCall::ByOneFrame({this, [=, this] { LoadingScreen::Show(onShown, flowParameters); }});
}

void ScreenBufferLoadingScreen::Hide(Callback<> onHidden) {
    if (m_Camera)
        m_Camera->SetEnabled(false);
    LoadingScreen::Hide(std::move(onHidden));
}

void ScreenBufferLoadingScreen::OnRendered(RenderTexture& screen) {
    // The first call after Show saves the frame and clears the flag; each later call draws the
    // saved frame.
    if (std::exchange(m_IsRenderingToTexture, false))
        Graphics::Blit(screen, *m_RenderTexture);
    else
        Graphics::Blit(*m_RenderTexture, screen);
}

void ScreenBufferLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    if (m_Mode != eMode::CAMERA)
        return;
    // The screen keeps its picture for as long as nothing draws on it or clears it.
    for (const auto& camera : Camera::All()) {
        // The clear mode must be saved before it is overwritten below, since OnHidden restores it
        // from here.
        m_StoppedCameras.push_back({camera, camera->Clear});
        camera->SetEnabled(false);
        camera->Clear = ClearMode::Nothing;
        camera->Render();
    }
}

void ScreenBufferLoadingScreen::OnHidden() {
    LoadingScreen::OnHidden();
    for (const auto& [camera, clear] : std::exchange(m_StoppedCameras, {})) {
        // A camera may have gone with its scene while the screen was up.
        if (!camera)
            continue;
        // Draws once before the old clear mode returns, so this frame goes over the frozen picture
        // without clearing it.
        camera->Render();
        camera->Clear = clear;
        camera->SetEnabled(true);
    }
}

} // namespace plumette
