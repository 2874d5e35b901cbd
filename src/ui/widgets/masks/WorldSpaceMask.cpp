#include "ui/widgets/masks/WorldSpaceMask.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

constexpr std::string_view kMaskTex = "_MaskTex";
constexpr std::string_view kMaskAlpha = "_MaskAlpha";

} // namespace

void WorldSpaceMask::Describe(Fields<WorldSpaceMask>& fields) {
    fields.Add("m_Shader", &WorldSpaceMask::m_Shader)
        .Add("m_UseBinaryAlpha", &WorldSpaceMask::m_UseBinaryAlpha);
}

void WorldSpaceMask::SetMask(Transform* anchor, std::shared_ptr<Texture> texture) {
    m_MaskAnchor = anchor;
    m_MaskTexture = std::move(texture);
    GetMaterial()->SetTexture(kMaskTex, m_MaskTexture);
    // A picture may be taken before the frame's end.
    OnLateFrame();
}

void WorldSpaceMask::SetAlpha(float alpha, float fadeDuration) {
    m_Fade.Kill();
    if (m_UseBinaryAlpha && alpha > 0)
        GetMaterial()->SetFloat(kMaskAlpha, 1);
    else if (fadeDuration > 0)
        m_Fade = Tweens::Float(GetMaterial(), std::string(kMaskAlpha), alpha, fadeDuration);
    else
        GetMaterial()->SetFloat(kMaskAlpha, alpha);
}

void WorldSpaceMask::SetIsActive(bool isActive) {
    m_IsActive = isActive;
    GetMaterial()->SetTexture(kMaskTex, isActive ? m_MaskTexture : nullptr);
}

void WorldSpaceMask::OnLateFrame() {
    if (!m_MaskAnchor || !m_MaskTexture)
        return;
    // Read from the anchor's axes as they are drawn, which already hold every mirroring above it.
    const Mat4& anchor = m_MaskAnchor->LocalToWorld();
    const float angle = std::atan2(anchor[0].y, anchor[0].x);
    const Vec2 right{std::cos(angle), std::sin(angle)}, up{-right.y, right.x};
    const Vec2 scale{glm::dot(Vec2(anchor[0]), right), glm::dot(Vec2(anchor[1]), up)};

    Material& material = *GetMaterial();
    material.SetVector("_MaskCenter", Vec4(m_MaskAnchor->Position(), 0));
    material.SetMatrix("_MaskRotationMatrix", Mat4(glm::mat2(right, up)));
    material.SetVector("_MaskSize", Vec4(m_MaskTexture->WorldSize() * scale, 0, 0));
}

const std::shared_ptr<Material>& WorldSpaceMask::GetMaterial() const {
    return GetComponent<Renderer>()->GetMaterial();
}

void WorldSpaceMask::ApplyShader() {
    GetMaterial()->SetShader(m_Shader ? m_Shader : Shader::Find(kDefaultShader));
}

} // namespace plumette
