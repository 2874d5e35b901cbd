/*
 * Fits a video into the place where it is drawn: a camera plane, a render texture or a renderer's
 * material. Resize measures the room with GetTargetSize, lets FitVideo apply the aspect rule, and
 * hands the result to SetScaledSize, both supplied by the concrete target. Connect separately
 * gives the player the object to draw on.
 */
#include "media/video/VideoTargets.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void VideoTarget::Resize(Vec2 sourceSize, VideoAspectRatio aspectRatio) {
    // Both values are recorded before the target changes, because a render texture raises Modified
    // while it is being resized and listeners may read them.
    m_AspectRatio = aspectRatio;
    m_Size = sourceSize;
    // The range test relies on the order of the enum: every fitting rule has to lie between
    // NoScaling and Stretch.
    if (aspectRatio >= VideoAspectRatio::NoScaling && aspectRatio <= VideoAspectRatio::Stretch)
        SetScaledSize(FitVideo(sourceSize, GetTargetSize(), aspectRatio));
}

void CameraVideoTarget::Describe(Fields<CameraVideoTarget>& fields) {
    using Self = CameraVideoTarget;
    fields.Add("m_Camera", &Self::m_Camera).Add("m_CameraAlpha", &Self::m_CameraAlpha);
    fields.Add("m_CameraPlane", &Self::m_CameraPlane);
}

// While a CameraManager exists, m_Camera is not considered here, even if the manager has no GUI
// camera; a null from either source falls back to the main camera.
Ref<Camera> CameraVideoTarget::TargetCamera() const {
    const Ref<Camera> camera =
        CameraManager::IsInstanceNull() ? m_Camera : CameraManager::Instance().GUICamera();
    return camera ? camera : Camera::Main();
}

VideoRenderMode CameraVideoTarget::RenderMode() const {
    return m_CameraPlane == eCameraPlane::FarClip ? VideoRenderMode::CameraFarPlane
                                                  : VideoRenderMode::CameraNearPlane;
}

void CameraVideoTarget::Connect(VideoPlayer& player) const {
    player.TargetCamera = TargetCamera();
    player.TargetCameraAlpha = m_CameraAlpha;
}

Vec2 CameraVideoTarget::GetTargetSize() const {
    return m_Camera ? Vec2(2, 1) * m_Camera->OrthographicSize : Vec2();
}

void CameraVideoTarget::SetScaledSize(Vec2 size) {
    if (m_Camera)
        m_Camera->OrthographicSize = size.y;
}

void RenderTextureVideoTarget::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    m_Texture = std::move(texture);
    // Raised after the new texture is in place, so a listener that connects the player again
    // passes on the new one.
    Modified();
}

Vec2 RenderTextureVideoTarget::GetTargetSize() const {
    return m_Texture ? Vec2(m_Texture->Size()) : Vec2();
}

void RenderTextureVideoTarget::SetScaledSize(Vec2 size) {
    // The conversion cuts off fractions and the maximum keeps each side at one pixel or more:
    // 639.8 by 0.4 becomes 639 by 1. An equal size keeps the texture and raises no event.
    const IVec2 pixels = glm::max(IVec2(size), IVec2(1));
    if (!m_Texture || m_Texture->Size() == pixels)
        return;
    m_Texture->Release();
    SetTargetTexture(RenderTexture::Create(pixels.x, pixels.y));
}

void RendererVideoTarget::Describe(Fields<RendererVideoTarget>& fields) {
    using Self = RendererVideoTarget;
    fields.Add("m_Renderer", &Self::m_Renderer).Add("m_PropertyName", &Self::m_PropertyName);
}

void RendererVideoTarget::Connect(VideoPlayer& player) const {
    player.TargetRenderer = m_Renderer;
    player.TargetProperty = m_PropertyName;
}

Vec2 MeshRendererVideoTarget::GetTargetSize() const {
    return m_Renderer ? Vec2(m_Renderer->GetTransform().LocalScale()) : Vec2();
}

void MeshRendererVideoTarget::SetScaledSize(Vec2 size) {
    // Only width and height change; the depth scale is carried over.
    if (m_Renderer)
        m_Renderer->GetTransform().SetLocalScale({size, m_Renderer->GetTransform().LocalScale().z});
}

void SpriteRendererVideoTarget::OnCreate() {
    if (!m_Renderer)
        return;
    // Scale 0 hides the picture until SetScaledSize sets a real one. That method needs the same
    // rectangle, so without one the scale must not be zeroed here, or nothing would bring it back.
    if (m_Renderer->GetComponent<canvas::AnchoredRect>())
        m_Renderer->GetTransform().SetLocalScale(Vec3(0));
    // Without a sprite it is a square of one unit that shows its material's texture.
    if (auto* renderer = dynamic_cast<SpriteRenderer*>(m_Renderer.Get())) {
        renderer->SetSprite(nullptr);
        renderer->SetSize(Vec2(1));
    }
}

Vec2 SpriteRendererVideoTarget::GetTargetSize() const {
    const auto rect = m_Renderer ? m_Renderer->GetComponent<canvas::AnchoredRect>() : nullptr;
    return rect ? rect->Size() : Vec2();
}

void SpriteRendererVideoTarget::SetScaledSize(Vec2 size) {
    if (m_Renderer && m_Renderer->GetComponent<canvas::AnchoredRect>())
        m_Renderer->GetTransform().SetLocalScale({size, 0});
}

} // namespace plumette
