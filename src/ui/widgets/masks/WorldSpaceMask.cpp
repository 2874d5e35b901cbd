#include "ui/widgets/masks/WorldSpaceMask.h"

#include "engine/motion/Tweens.h"
#include "engine/render/MeshRenderer.h"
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
    OnLateFrame();
}

void WorldSpaceMask::SetIsActive(bool isActive) {
    m_IsActive = isActive;
    GetMaterial()->SetTexture(kMaskTex, isActive ? m_MaskTexture : nullptr);
    OnLateFrame();
}

void WorldSpaceMask::OnLateFrame() {
    const auto mesh = GetComponent<MeshRenderer>();
    if (mesh)
        mesh->SetClip(std::nullopt);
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
    const Vec2 size = m_MaskTexture->WorldSize() * scale;
    material.SetVector("_MaskSize", Vec4(size, 0, 0));

    // Where nothing shows outside the mask, as on a card's picture much larger than its face, the picture
    // is drawn only over the mask's box: the pixels beside it would be shaded to nothing. That is the
    // default shader's rule; another may draw outside.
    if (mesh && m_IsActive && material.GetShader()->Name() == kDefaultShader &&
        material.GetFloat(kMaskAlpha) <= 0) {
        // A unit of the world beyond the mask's edge, against rounding: about a pixel on the screen.
        constexpr float kMargin = 1;
        const Vec2 reach = glm::abs(right) * std::abs(size.x) / 2.0f + glm::abs(up) * std::abs(size.y) / 2.0f;
        const Vec2 center(m_MaskAnchor->Position());
        mesh->SetClip(Rect::FromMinMax(center - reach - kMargin, center + reach + kMargin));
    }
}

const std::shared_ptr<Material>& WorldSpaceMask::GetMaterial() const {
    return GetComponent<Renderer>()->GetMaterial();
}

void WorldSpaceMask::ApplyShader() {
    GetMaterial()->SetShader(m_Shader ? m_Shader : Shader::Find(kDefaultShader));
}

} // namespace plumette
