/*
 * An outline frames its target renderers with its own camera, renders them into a texture and
 * shows that on a tinted quad. Initialize collects the targets and can draw at once; otherwise
 * Refresh does it later, first the quad and then the shadows, which are children of the quad and
 * take over its material and scale. SpriteOutline gathers the renderers of a group and passes the
 * same list to several outlines, with a callback that may tune their blur.
 */
#include "game/scene/effects/Outline.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraUtilities.h"

namespace plumette {
namespace {

constexpr std::string_view kOutlineLayerName = "GrabPass";
constexpr Vec3 kCameraOffset{0, 0, -5};
// With the camera 5 units in front of the centre, a far plane at 10 reaches 5 units behind it.
constexpr float kCameraFarClipping = 10;
constexpr int kLeastTextureSize = 128;

// Appends to the list, so that SpriteOutline can add whole objects to renderers it already holds.
void AddRenderers(std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<SceneObject>>& objects,
                  bool includeChildren) {
    for (const Ref<SceneObject>& object : objects) {
        const auto found =
            includeChildren ? object->GetComponentsInChildren<Renderer>() : object->GetComponents<Renderer>();
        renderers.insert(renderers.end(), found.begin(), found.end());
    }
}

} // namespace

void Outline::Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("m_ShadowColor", &Shadow::m_ShadowColor).Add("m_ShadowOffset", &Shadow::m_ShadowOffset);
    fields.Add("m_ShadowScale", &Shadow::m_ShadowScale);
}

Outline::Shadow::Shadow(Color shadowColor, Vec3 offset, Vec3 scale)
    : m_ShadowColor(shadowColor), m_ShadowOffset(offset), m_ShadowScale(scale) {}

// The object is made on the first call only, as a child of the quad. Later calls bring its
// material, offset, scale and colour up to date.
void Outline::Shadow::CreateShadow(int index, const MeshRenderer& rendererTemplate) {
    if (!m_ShadowRenderer) {
        const std::string name = fmt::format("OutlineShadow_{:02}", index + 1);
        m_ShadowRenderer =
            SceneObject::Create(name, &rendererTemplate.Object())->AddComponent<MeshRenderer>();
        m_ShadowRenderer->SetSharedMesh(rendererTemplate.SharedMesh());
        m_ShadowRenderer->SetSortingOrder(rendererTemplate.SortingOrder());
    }
    m_ShadowRenderer->SetSharedMaterial(rendererTemplate.SharedMaterial());

    const Vec3 parentScale = rendererTemplate.GetTransform().WorldScale();
    // The offset is in world units but the quad's scale multiplies a child's position, so it is
    // divided out: 0.1 under a quad 2 wide becomes 0.05. A zero component counts as 1 to avoid
    // dividing by zero, so (2, 0, 1) becomes (2, 1, 1).
    const Vec3 safeScale = glm::mix(parentScale, Vec3(1), glm::equal(parentScale, Vec3(0)));
    m_ShadowRenderer->GetTransform().SetLocalPosition(m_ShadowOffset / safeScale);
    m_ShadowRenderer->GetTransform().SetLocalScale(m_ShadowScale);
    Recolor();
}

void Outline::Shadow::UpdateShadowColor(Color newColor) {
    m_ShadowColor = newColor;
    // The new alpha also becomes the base for later ratios.
    m_InitialAlpha = newColor.a;
    Recolor();
}

void Outline::Shadow::UpdateShadowAlpha(float alphaRatio) {
    // The first call keeps the alpha as given, so ratios do not pile up: 0.5 applied twice to 0.8
    // gives 0.4 both times, not 0.2.
    m_InitialAlpha = m_InitialAlpha.value_or(m_ShadowColor.a);
    m_ShadowColor.a = *m_InitialAlpha * alphaRatio;
    Recolor();
}

Ref<SceneObject> Outline::Shadow::ShadowObject() const {
    return m_ShadowRenderer ? &m_ShadowRenderer->Object() : nullptr;
}

void Outline::Shadow::Clean() {
    Destroy(ShadowObject());
    m_ShadowRenderer = nullptr;
}

void Outline::Shadow::Recolor() {
    // Before the object exists the colour is only stored; CreateShadow applies it at its end.
    if (m_ShadowRenderer)
        m_ShadowRenderer->GetMesh().SetColor(m_ShadowColor);
}

void Outline::Describe(Fields<Outline>& fields) {
    fields.Add("m_OutlineCamera", &Outline::m_OutlineCamera)
        .Add("m_OutlineRenderer", &Outline::m_OutlineRenderer);
    fields.Add("m_RendererOffset", &Outline::m_RendererOffset).Add("m_Shadows", &Outline::m_Shadows);
    fields.Property("m_OutlineColor", &Outline::OutlineColor, &Outline::SetOutlineColor);
    fields.Add("m_PaddingPerAxis", &Outline::m_PaddingPerAxis).Add("m_Padding", &Outline::m_Padding);
    fields.Add("m_AxisPadding", &Outline::m_AxisPadding);
}

Outline::Outline() = default;
Outline::~Outline() = default;

// The shadow's renderer is not among the fields that Describe lists, so each copied shadow is
// pointed here at the copy of its source's object.
void Outline::OnCopied(const Component& source, const CopyMap& copies) {
    // The shadows' objects have been copied too, and must not be made a second time.
    for (size_t i = 0; i < m_Shadows.size(); ++i)
        m_Shadows[i].m_ShadowRenderer =
            CopyOf(static_cast<const Outline&>(source).m_Shadows[i].m_ShadowRenderer, copies);
}

void Outline::OnCreate() {
    m_OutlineCamera->TargetTexture = nullptr;
}

void Outline::ToggleTestMode() {
    if (m_TargetRenderers.empty()) {
        Log::Warning("Outline not initialized with valid target");
        return;
    }
    // Holding the temporary layer is what marks the test mode as on; dropping it ends the mode.
    const bool isOn = m_TestModeLayers == nullptr;
    m_TestModeLayers =
        isOn ? std::make_unique<TemporaryLayer>(m_TargetRenderers, Layers::FromName(kOutlineLayerName))
             : nullptr;
    m_OutlineCamera->TargetTexture = isOn ? m_RenderTexture : nullptr;
    m_OutlineCamera->SetEnabled(isOn);
}

void Outline::OnDestroy() {
    m_TestModeLayers = nullptr;
    CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
    for (Shadow& shadow : m_Shadows)
        shadow.Clean();
}

void Outline::Initialize(SceneObject& target, bool includeChildren, bool createOutline,
                         UpdateBlurValues updateBlurValues) {
    Initialize({Ref(&target)}, includeChildren, createOutline, std::move(updateBlurValues));
}

void Outline::Initialize(const std::vector<Ref<SceneObject>>& targets, bool includeChildren,
                         bool createOutline, UpdateBlurValues updateBlurValues) {
    std::vector<Ref<Renderer>> renderers;
    AddRenderers(renderers, targets, includeChildren);
    Initialize(std::move(renderers), createOutline, std::move(updateBlurValues));
}

// The other two overloads end here. Without `createOutline` the targets are only stored, and
// nothing is drawn until Refresh.
void Outline::Initialize(std::vector<Ref<Renderer>> targets, bool createOutline,
                         UpdateBlurValues updateBlurValues) {
    m_TargetRenderers = std::move(targets);
    // An outline below its own target is no part of the picture.
    std::erase_if(m_TargetRenderers, [this](const Ref<Renderer>& renderer) {
        // Empty references pass this test and stay in the list; CreateOutline drops them.
        return renderer && m_OutlineRenderer && renderer->Object().IsUnder(m_OutlineRenderer->Object());
    });
    m_Blur = GetComponentInChildren<BlurEffect>(Search::IncludeInactive);
    m_UpdateBlurValues = std::move(updateBlurValues);
    if (createOutline)
        Refresh();
}

void Outline::Refresh() {
    if (!m_OutlineRenderer)
        return;
    // Must come before the shadows, which read the quad's material and world scale.
    CreateOutline();
    for (int i = 0; i < std::ssize(m_Shadows); ++i)
        m_Shadows[i].CreateShadow(i, *m_OutlineRenderer);
}

void Outline::SetOutlineColor(Color color) {
    m_OutlineColor = color;
    // A texture exists only once CreateOutline has got past its size check, so the quad is known
    // to be there. Until then the colour is just kept for it.
    if (m_RenderTexture)
        m_OutlineRenderer->GetMesh().SetColor(color);
}

void Outline::CreateOutline() {
    // Done at each refresh, since a target may have gone since the last one.
    std::erase(m_TargetRenderers, nullptr);
    const Bounds bounds = CameraUtilities::GetBounds(m_TargetRenderers);
    // Targets of 2 by 1 with a padding of 0.1 give 2.2 by 1.1, a margin of 0.1 at the left and
    // right and 0.05 above and below. Without an area the method stops before the aspect is
    // divided by the height, and the quad keeps what it showed.
    const Vec2 size = Vec2(bounds.size) * (1.0f + (m_PaddingPerAxis ? m_AxisPadding : Vec2(m_Padding)));
    if (size.x <= 0 || size.y <= 0)
        return;

    const IVec2 texels = CameraUtilities::TextureSizeFor(size, kLeastTextureSize);
    CameraUtilities::AssignRenderTexture(m_RenderTexture, "Outline", texels.x, texels.y);
    m_OutlineRenderer->GetMaterial()->SetMainTexture(m_RenderTexture);
    m_OutlineRenderer->GetMesh().SetColor(m_OutlineColor);
    m_OutlineRenderer->GetTransform().SetPosition(bounds.center + m_RendererOffset);
    m_OutlineRenderer->GetTransform().SetWorldScale({size, 1});
    Photograph(bounds.center, size);
}

void Outline::Photograph(Vec3 centre, Vec2 size) {
    const int layer = Layers::FromName(kOutlineLayerName);
    // Lives until the method returns, so the targets are on the layer for either render below; the
    // culling mask keeps everything else out of the picture.
    const TemporaryLayer onOutlineLayer(m_TargetRenderers, layer);
    Camera& camera = *m_OutlineCamera;
    camera.GetTransform().SetPosition(centre + kCameraOffset);
    camera.FarClip = kCameraFarClipping;
    // The orthographic size is half the height, so the view covers just the area of the quad: 2.2
    // by 1.1 gives 0.55 and an aspect of 2.
    camera.OrthographicSize = size.y / 2;
    camera.SetAspect(size.x / size.y);
    camera.CullingMask = LayerMask::Only(layer);

    if (!m_Blur) {
        CameraUtilities::RenderInto(camera, m_RenderTexture);
        return;
    }
    auto settings = std::tie(m_Blur->Downsample, m_Blur->BlurSize, m_Blur->Iterations);
    // `settings` holds references to the blur's fields, while this spelled-out type copies their
    // values. With `auto` it would be references too, and the assignment at the end would restore
    // nothing. The restoring keeps the callback's tuning to one photograph.
    const std::tuple<int, float, int> defaults = settings;
    m_UpdateBlurValues(*m_Blur, static_cast<float>(m_RenderTexture->Width()));
    CameraUtilities::RenderInto(camera, m_RenderTexture);
    settings = defaults;
}

void SpriteOutline::Describe(Fields<SpriteOutline>& fields) {
    fields.Add("m_OutlineAnchor", &SpriteOutline::m_OutlineAnchor)
        .Add("m_Outlines", &SpriteOutline::m_Outlines);
    fields.Add("m_Targets", &SpriteOutline::m_Targets);
    fields.Add("m_IndividualRenderers", &SpriteOutline::m_IndividualRenderers);
    fields.Add("m_UseLocalBlurValues", &SpriteOutline::m_UseLocalBlurValues);
    fields.Add("m_DownSample", &SpriteOutline::m_DownSample).Add("m_Size", &SpriteOutline::m_Size);
    fields.Add("m_Iterations", &SpriteOutline::m_Iterations);
    fields.Method("CreateOutline", &SpriteOutline::CreateOutline);
}

void SpriteOutline::CreateOutline() {
    // The parent comes first, because the world rotation and scale set below are worked out
    // against it. They cancel any turn or scale of this object for the outlines under the anchor.
    m_OutlineAnchor->SetParent(&GetTransform());
    m_OutlineAnchor->SetLocalPosition({});
    m_OutlineAnchor->SetEulerAngles({});
    m_OutlineAnchor->SetWorldScale(Vec3(1));

    // A copy, so that repeated calls do not make the member list grow.
    std::vector<Ref<Renderer>> targets = m_IndividualRenderers;
    AddRenderers(targets, m_Targets, true);
    // With nothing listed, the renderers on this object itself are used, without those of its
    // children.
    if (targets.empty())
        targets = Object().GetComponents<Renderer>();
    for (const Ref<Outline>& outline : m_Outlines)
        outline->Initialize(targets, true, {this, &SpriteOutline::UpdateBlurValues});
}

void SpriteOutline::UpdateBlurValues(BlurEffect& blur, float) {
    // Leaves the blur with its own settings, which Photograph has just saved.
    if (!m_UseLocalBlurValues)
        return;
    blur.Downsample = m_DownSample;
    blur.BlurSize = m_Size;
    blur.Iterations = m_Iterations;
}

} // namespace plumette
