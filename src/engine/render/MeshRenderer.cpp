/*
 * Draws one mesh, which may be shared with others until GetMesh makes a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace plumette {

Mesh& MeshRenderer::GetMesh() {
    // Both pointers then hold the copy, so Draw, which reads m_Mesh, shows edits made through it.
    if (!m_OwnMesh)
        m_Mesh = m_OwnMesh = std::make_shared<Mesh>(*m_Mesh);
    return *m_OwnMesh;
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = mesh ? std::move(mesh) : Mesh::UnitQuad();
    m_OwnMesh = nullptr;
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    list.Add({SharedMaterial().get(), nullptr, m_Clip}, *m_Mesh, GetTransform().LocalToWorld());
}

void MeshRenderer::OnCopied(const Component& source, const CopyMap& copies) {
    Renderer::OnCopied(source, copies);
    const auto& original = static_cast<const MeshRenderer&>(source);
    // Shares the original's mesh first; if that was its own, GetMesh then copies it, so the two
    // can be edited apart.
    SetSharedMesh(original.m_Mesh);
    m_Clip = original.m_Clip;
    if (original.m_OwnMesh)
        GetMesh();
}

} // namespace plumette
