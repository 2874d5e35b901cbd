/*
 * Takes the camera's frames while m_Feed exists, crops each to the quad's proportions and keeps
 * the last one in m_Shown, from which Capture makes a separate texture after switching the feed
 * off.
 */
#include "game/hands/photo/CameraPreview.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/DeviceInfo.h"

namespace plumette {
void CameraPreview::Describe(Fields<CameraPreview>& fields) {
    fields.Add("m_Renderer", &CameraPreview::m_Renderer);
}

void CameraPreview::Play() {
    Object().SetActive(true);
    m_Feed.emplace(DeviceInfo::CameraSource());
}

void CameraPreview::OnFrame() {
    const std::optional<Image> frame = m_Feed ? m_Feed->TakeFrame() : std::nullopt;
    if (!frame)
        return;
    m_Shown = CropToQuad(*frame);
    m_Shown.MakeOpaque();
    if (m_Texture)
        return m_Texture->SetPixels(m_Shown);
    m_Texture = Texture::Create(m_Shown);
    m_Renderer->GetMaterial()->SetMainTexture(m_Texture);
    m_Renderer->GetMaterial()->SetColor(Color::White());
}

Image CameraPreview::CropToQuad(const Image& frame) const {
    const Vec2 quad = m_Renderer->GetTransform().LocalScale();
    const Vec2 fit = Vec2(frame.Size()) / quad;
    // For a 1920 by 1080 frame on a 4 by 3 quad the fits are 480 and 360; the smaller gives 1440
    // by 1080, cut 240 in from the side.
    const IVec2 size = glm::max(IVec2(glm::round(quad * std::min(fit.x, fit.y))), 1);
    return frame.Cropped((frame.Size() - size) / 2, size);
}

std::shared_ptr<Texture> CameraPreview::Capture() {
    m_Feed.reset();
    if (m_Shown.IsEmpty())
        return nullptr;
    return Texture::Create(Image(m_Shown));
}

} // namespace plumette
