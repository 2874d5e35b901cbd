/*
 * Draws a set of target objects into a texture that GrabPassRenderers show through their
 * materials. BeginCapture makes the texture if needed, puts the targets on a layer of their own
 * and aims the camera; EndCapture detaches the camera and restores the layers. RenderOnShot does
 * both around a single draw, while ContinuousRendering leaves the camera on between them. During a
 * capture m_PreviousLayers[i] is the former layer of m_Targets[i]; when idle the list is empty.
 */
#include "game/scene/cameras/GrabPass.h"

#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraUtilities.h"

namespace plumette {
namespace {

constexpr int kLeastTextureSize = 128;

} // namespace

void GrabPassRenderer::Describe(Fields<GrabPassRenderer>& fields) {
    fields.Add("m_Renderer", &GrabPassRenderer::m_Renderer);
    fields.Add("m_ShaderProperty", &GrabPassRenderer::m_ShaderProperty);
}

void GrabPassRenderer::AssignTexture(std::shared_ptr<Texture> grabpass) {
    if (!m_ShaderProperty.empty())
        m_Renderer->GetMaterial()->SetTexture(m_ShaderProperty, std::move(grabpass));
}

void GrabPass::Describe(Fields<GrabPass>& fields) {
    fields.Add("m_Camera", &GrabPass::m_Camera).Add("m_Bounds", &GrabPass::m_Bounds);
    fields.Add("m_Renderers", &GrabPass::m_Renderers).Add("m_Targets", &GrabPass::m_Targets);
}

void GrabPass::OnCopied(const Component& source, const CopyMap&) {
    // Not a described field, so it is handed over here: EndCapture in OnCreate needs it to return
    // the copy's targets to their layers.
    m_PreviousLayers = static_cast<const GrabPass&>(source).m_PreviousLayers;
}

void GrabPass::OnCreate() {
    // The copy of a nail in mid-capture starts idle: its camera, having no target, would draw on the screen.
    EndCapture();
}

void GrabPass::OnLateFrame() {
    if (m_Camera->IsEnabled())
        UpdateCameraSize();
}

void GrabPass::RenderOnShot() {
    if (m_Camera->IsEnabled() || !Object().IsActiveInHierarchy() || !BeginCapture())
        return;
    m_Camera->Render();
    EndCapture();
}

void GrabPass::ContinuousRendering(bool isEnabled) {
    if (m_Camera->IsEnabled() == isEnabled || !Object().IsActiveInHierarchy())
        return;
    if (!isEnabled)
        EndCapture();
    else if (BeginCapture())
        m_Camera->SetEnabled(true);
}

void GrabPass::AddTarget(SceneObject& target) {
    if (std::ranges::count(m_Targets, &target) > 0)
        return;
    m_Targets.emplace_back(&target);
    // During a capture a new target must join both lists at the same index and change layer at
    // once.
    if (m_Camera->IsEnabled()) {
        m_PreviousLayers.push_back(target.Layer());
        target.SetLayerRecursively(Layers::FromName(kTargetLayerName));
    }
}

void GrabPass::RemoveTarget(SceneObject& target) {
    const auto found = std::ranges::find(m_Targets, &target);
    if (found == m_Targets.end())
        return;
    // The index test fails when idle, because m_PreviousLayers is then empty.
    if (const auto index = found - m_Targets.begin(); index < std::ssize(m_PreviousLayers))
        m_PreviousLayers.erase(m_PreviousLayers.begin() + index);
    m_Targets.erase(found);
}

const std::shared_ptr<RenderTexture>& GrabPass::GetRenderTexture() {
    CreateRenderTexture();
    return m_RenderTexture;
}

void GrabPass::Clean() {
    CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
}

void GrabPass::CreateRenderTexture() {
    const Vec2 box = m_Bounds->WorldBounds().size;
    // The texture keeps its size until Clean, even if the collider changes. A box without area
    // gives none, and BeginCapture then fails.
    if (m_RenderTexture || box.x <= 0 || box.y <= 0)
        return;
    // A box of 300 by 90 gets 256 by 128, as 90 is raised from 64 to the least size.
    const IVec2 size = CameraUtilities::TextureSizeFor(box, kLeastTextureSize);
    CameraUtilities::AssignRenderTexture(m_RenderTexture, "GrabPass", size.x, size.y);
    for (const Ref<GrabPassRenderer>& receiver : m_Renderers)
        receiver->AssignTexture(m_RenderTexture);
}

bool GrabPass::BeginCapture() {
    if (!GetRenderTexture())
        return false;
    SetRenderLayer();
    m_Camera->TargetTexture = m_RenderTexture;
    m_Camera->SetAspect(m_Bounds->Size.x / m_Bounds->Size.y);
    UpdateCameraSize();
    return true;
}

void GrabPass::EndCapture() {
    m_Camera->TargetTexture = nullptr;
    m_Camera->SetEnabled(false);
    ResetTargetLayers();
}

void GrabPass::SetRenderLayer() {
    // Destroyed targets are dropped first, so that the two lists line up.
    std::erase(m_Targets, nullptr);
    m_PreviousLayers.clear();
    // All are noted before any is moved, because one target may lie below another.
    for (const Ref<SceneObject>& target : m_Targets)
        m_PreviousLayers.push_back(target->Layer());
    for (const Ref<SceneObject>& target : m_Targets)
        target->SetLayerRecursively(Layers::FromName(kTargetLayerName));
}

void GrabPass::ResetTargetLayers() {
    // The shorter list sets the limit, so an idle call, with no layers noted, changes nothing.
    for (size_t i = 0; i < std::min(m_Targets.size(), m_PreviousLayers.size()); ++i)
        if (m_Targets[i])
            m_Targets[i]->SetLayerRecursively(m_PreviousLayers[i]);
    m_PreviousLayers.clear();
}

void GrabPass::UpdateCameraSize() {
    // Half the height in world units: a collider 200 by 100 at scale 1.5 gives 75, and with the
    // aspect of 2 the view is 300 by 150.
    m_Camera->OrthographicSize = m_Bounds->Size.y * m_Bounds->GetTransform().WorldScale().y / 2;
}

} // namespace plumette
