/*
 * Feeds the materials of a layer's renderers: a mask for the nail's shape, a ramp index for the
 * colour, and a main picture whose scale keeps its proportions. Initialize settles what stays
 * fixed, OnShapeSet changes the masks, and UpdateRenderer changes colour and picture. The static
 * helpers do the material work and also serve the derived layers on renderers of their own.
 * Reading from reduced copies is optional and starts once ReadReducedCopiesFor has stored a camera
 * and a positive level.
 */
#include "game/nails/layers/NailMaskLayer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReducedCopies.h"
#include "game/nails/ColorUtilities.h"

namespace plumette {
namespace {

constexpr std::string_view kColorRampShader = "Velto Studios/Mask Color Ramp Multi";

/// Repeats the texture less often along one side, so that it is not stretched.
void KeepAspect(Renderer& renderer, std::string_view property) {
    Material& material = *renderer.GetMaterial();
    const std::shared_ptr<Texture>& texture = material.GetTexture(property);
    const Vec2 size = texture ? Vec2(texture->Size()) : Vec2(1);
    const Vec3 scale = renderer.GetTransform().WorldScale();
    // A square texture on a renderer 1 wide and 2 high gives 0.5, so the scale is (0.5, 1). At 2
    // wide and 1 high it gives 2, and the scale is (1, 0.5). Neither side exceeds 1, so at most
    // one copy of the texture is spread along a side. A missing texture counts as square.
    const float stretch = (scale.x / scale.y) * (size.y / size.x);
    material.SetTextureScale(property, stretch < 1 ? Vec2(stretch, 1) : Vec2(1, 1 / stretch));
}

} // namespace

void NailMaskLayer::sRendererProperty::Describe(Fields<sRendererProperty>& fields) {
    fields.Add("Renderer", &sRendererProperty::Renderer)
        .Add("PropertyName", &sRendererProperty::PropertyName);
}

void NailMaskLayer::Describe(Fields<NailMaskLayer>& fields) {
    fields.Inherit<BaseNailLayer>();
    fields.Add("m_IsColorRamped", &NailMaskLayer::m_IsColorRamped)
        .Add("m_MainTextureTemplate", &NailMaskLayer::m_MainTextureTemplate)
        .Add("m_TiledRenderers", &NailMaskLayer::m_TiledRenderers)
        .Add("m_Renderer", &NailMaskLayer::m_Renderer)
        .Add("m_ShaderMaskProperty", &NailMaskLayer::m_ShaderMaskProperty)
        .Add("m_OtherMaskedRenderers", &NailMaskLayer::m_OtherMaskedRenderers);
}

void NailMaskLayer::Initialize() {
    for (const auto& [renderer, property] : m_TiledRenderers)
        KeepAspect(*renderer, property);

    // The main picture can be borrowed from another renderer's material. Its scale and offset are
    // stored per texture property, so they are copied along with it.
    if (const auto& [renderer, property] = m_MainTextureTemplate; renderer && m_Renderer) {
        const Material& source = *renderer->SharedMaterial();
        Material& material = *m_Renderer->GetMaterial();
        material.SetMainTexture(source.GetTexture(property));
        material.SetTextureScale(Material::kMainTexture, source.GetTextureScale(property));
        material.SetTextureOffset(Material::kMainTexture, source.GetTextureOffset(property));
    }
    ReadReducedCopies();
}

// Both values are stored before the pass, so this works before or after Initialize, which runs the
// same pass at its end. With `mostLevels` 2, a picture 1024 wide is read at 256 at the smallest. A
// level of 0 or less makes the pass do nothing.
void NailMaskLayer::ReadReducedCopiesFor(const Camera& camera, int mostLevels) {
    m_DrawnBy = &camera;
    m_ReducedCopy = mostLevels;
    ReadReducedCopies();
}

void NailMaskLayer::ReadReducedCopies() {
    if (!m_DrawnBy || m_ReducedCopy <= 0)
        return;
    // Inactive children are included, so that parts shown later are covered too. The call names
    // the namespace because this member hides the free function of the same name.
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        plumette::ReadReducedCopies(*renderer, *m_DrawnBy, m_ReducedCopy);
}

void NailMaskLayer::OnShapeSet(const std::shared_ptr<Texture>& mask) {
    SetMaskTexture(m_Renderer, mask);
    // Each of these renderers names its own mask property, while the main one uses
    // m_ShaderMaskProperty.
    for (const auto& [renderer, property] : m_OtherMaskedRenderers)
        SetMaskTexture(renderer, mask, property);
}

void NailMaskLayer::UpdateRenderer(const DrawingService::sTextureInfo& textureInfo,
                                   const std::shared_ptr<Texture>&, const std::shared_ptr<Texture>& ramp,
                                   std::string_view colorID) {
    if (!m_Renderer)
        return;
    // A layer that is not ramped keeps its shader and takes only the picture.
    if (m_IsColorRamped)
        UpdateRendererColorRamp(*m_Renderer, ramp, colorID);
    SetMainTexture(*m_Renderer, textureInfo);
}

void NailMaskLayer::SetMaskTexture(Renderer* renderer, const std::shared_ptr<Texture>& mask) const {
    SetMaskTexture(renderer, mask, m_ShaderMaskProperty);
}

void NailMaskLayer::SetMaskTexture(Renderer* renderer, const std::shared_ptr<Texture>& mask,
                                   std::string_view property) {
    // Skipping a null mask means that an unknown shape keeps the last mask instead of removing it.
    if (renderer && mask)
        renderer->GetMaterial()->SetTexture(property, mask);
}

void NailMaskLayer::UpdateRendererColorRamp(Renderer& renderer, const std::shared_ptr<Texture>& ramp,
                                            std::string_view colorID) {
    Material& material = *renderer.GetMaterial();
    // Set on each call, so a material that started with another shader is ramped from its first
    // colour on.
    material.SetShader(Shader::Find(kColorRampShader));
    material.SetTexture(ColorUtilities::kRampTexture, ramp);
    material.SetFloat(ColorUtilities::kRampIndex, ColorUtilities::GetRampTextureValue(colorID));
}

void NailMaskLayer::SetMainTexture(Renderer& renderer, const DrawingService::sTextureInfo& textureInfo) {
    const Vec3 scale = renderer.GetTransform().LocalScale();
    // A picture with aspect 1 on a renderer 1 wide and 2 high gives 1 / 0.5 = 2, so the nail's
    // height spans two picture heights. The local scale is used, so scaling by a parent has no
    // effect here.
    const float tiling = textureInfo.ApplyAspect ? textureInfo.AspectRatio / (scale.x / scale.y) : 1;
    renderer.GetMaterial()->SetMainTexture(textureInfo.Texture);
    // Written even when the tiling is 1, or the scale of the previous picture would remain.
    renderer.GetMaterial()->SetTextureScale(Material::kMainTexture, {1, tiling});
}

void NailShapesLayer::Describe(Fields<NailShapesLayer>& fields) {
    fields.Inherit<NailMaskLayer>().Add("m_CollidersContainer", &NailShapesLayer::m_CollidersContainer);
}

void NailShapesLayer::UpdateNailTone(int skinTone) {
    // Needs the main renderer to be set, unlike OnShapeSet and UpdateRenderer, which do without
    // it.
    ColorUtilities::SetExtremitiesRampColor(*m_Renderer, skinTone);
}

} // namespace plumette
