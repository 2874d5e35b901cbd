/*
 * Keeps the layers of one nail in step with its shape, skin tone and top coat, and saves and
 * restores its placement. Initialize must come first, since it gathers the layers that later calls
 * walk through. SetShape then drives the rest: it picks the collider, trims the layers' meshes to
 * its outline, and hands the mask to the masked layers and after them to the placed ones.
 * Placement is split between two transforms: the parent holds position, angle and overall scale,
 * and the nail itself holds its width.
 */
#include "game/nails/Nail.h"

#include "base/Log.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/extensions/Lookups.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/layers/NailTopCoatLayer.h"
#include "game/scene/cameras/GrabPass.h"

namespace plumette {
namespace {

constexpr const char* kMaskTexturePath = "Nails/Textures/NailMasks/";

// Keys within the saved placement. If one is renamed, Load no longer finds the stored value and
// uses its fallback.
constexpr const char* kPositionX = "POSITION_X";
constexpr const char* kPositionY = "POSITION_Y";
constexpr const char* kRotation = "ROTATION";
constexpr const char* kScale = "SCALE";
constexpr const char* kScaleWidth = "SCALE_WIDTH";

/// The unit quad of `layer`, cut down to an octagon around an outline in nail space. The layers' shaders are
/// costly on a software rasteriser, and this spares them a third of their pixels.
std::shared_ptr<const Mesh> TrimmedQuad(const Transform& layer, const std::vector<Vec2>& outline) {
    constexpr float kMargin = 16;
    const std::array<Vec2, 8> sides{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    // How far the outline extends towards `side`, plus the margin. Diagonal sides are not unit
    // vectors, so the margin is multiplied by their length to stay 16 units wide. Starting at 0
    // keeps the origin inside the octagon.
    const auto reach = [&outline](Vec2 side) {
        float farthest = 0;
        for (const Vec2 point : outline)
            farthest = std::max(farthest, glm::dot(point, side));
        return farthest + kMargin * glm::length(side);
    };

    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t i = 0; i < sides.size(); ++i) {
        const Vec2 a = sides[i], b = sides[(i + 1) % sides.size()];
        // Solves dot(p, a) = reach(a) and dot(p, b) = reach(b) for the point where two
        // neighbouring edges meet. For a square outline of ±50, the sides (1, 0) and (1, 1) reach
        // 66 and about 122.6, so the corner is at (66, 56.6).
        const Vec2 corner = Vec2(reach(a), reach(b)) * glm::inverse(glm::mat2(a, b));
        // Moves the corner from nail space into the unit quad. The clamp keeps it within the quad
        // where the outline and margin extend beyond the layer.
        const Vec2 at =
            glm::clamp((corner - Vec2(layer.LocalPosition())) / Vec2(layer.LocalScale()), -0.5f, 0.5f);
        // The texture coordinate is the position shifted by a half, as on the full quad, so
        // trimming does not move or stretch the picture.
        mesh->vertices.push_back({{at, 0}, at + 0.5f});
        // A fan around vertex 0: from the third corner on, each adds one triangle, six in all.
        if (i >= 2)
            mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    }
    // Not drawn: these keep the bounds, which say where a canvas can be painted.
    mesh->vertices.insert(mesh->vertices.end(), {{{-0.5f, -0.5f, 0}}, {{0.5f, 0.5f, 0}}});
    return mesh;
}

void TrimLayers(const Nail& nail) {
    // The bed's transform stands for all the masked layers, so they must share its position and
    // scale for the one mesh to fit.
    const Transform& bed = nail.GetNailShapesLayer()->MainRenderer()->GetTransform();
    const auto mesh = TrimmedQuad(bed, nail.ShapeCollider()->Points);
    // Inactive layers are included, or a top coat that is switched on later would still have the
    // mesh of an earlier shape.
    for (const Ref<MeshRenderer>& renderer :
         nail.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->SharedMaterial()->HasProperty(NailMaskLayer::kShaderPropertyMask))
            renderer->SetSharedMesh(mesh);
}

} // namespace

void Nail::Describe(Fields<Nail>& fields) {
    fields.Add("m_NailShapesLayer", &Nail::m_NailShapesLayer)
        .Add("m_NailGlitterLayer", &Nail::m_NailGlitterLayer)
        .Add("m_NailPatternLayer", &Nail::m_NailPatternLayer)
        .Add("m_NailCharacterLayer", &Nail::m_NailCharacterLayer)
        .Add("m_NailStickersLayer", &Nail::m_NailStickersLayer)
        .Add("m_TopCoats", &Nail::m_TopCoats)
        .Add("m_GrabPass", &Nail::m_GrabPass)
        .Add("m_NailType", &Nail::m_NailType)
        .Add("m_CurrentShapeCollider", &Nail::m_CurrentShapeCollider)
        .Add("m_StickerOnTapPosition", &Nail::m_StickerOnTapPosition)
        .Add("m_NailCompletionParticleSystem", &Nail::m_NailCompletionParticleSystem)
        .Add("m_ReducedCopy", &Nail::m_ReducedCopy);
}

std::string Nail::GetNailShape(eExtremityType extremity, eFingerType finger, int shapeIndex) {
    return ExtremityUtilities::NailShapeId(extremity, finger, shapeIndex);
}

void Nail::SetMaterialAlpha(Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

void Nail::Initialize() {
    // A layer that is added afterwards is not seen by the other methods until this runs again.
    m_Layers = GetComponentsInChildren<BaseNailLayer>(Search::IncludeInactive);
    for (const Ref<BaseNailLayer>& layer : m_Layers) {
        layer->Initialize();
        layer->OnObjectAddedCallback.AddOnce(m_GrabPass, &GrabPass::AddTarget);
        layer->OnObjectRemovedCallback.AddOnce(m_GrabPass, &GrabPass::RemoveTarget);
    }
    // Either of these layers may be absent from a nail.
    for (const Ref<NailStickersLayer>& layer : {m_NailCharacterLayer, m_NailStickersLayer}) {
        if (layer)
            layer->ReducedCopy = m_ReducedCopy;
    }
}

void Nail::ResetNailLayers() {
    for (const Ref<BaseNailLayer>& layer : m_Layers)
        layer->ResetLayer(true);
}

Vec3 Nail::CenterPosition() const {
    // Needs a collider, so a shape must have been set if none was assigned beforehand.
    return m_CurrentShapeCollider->WorldBounds().center;
}

void Nail::SetShape(int shapeIndex) {
    SetShape(shapeIndex, PersistantObjectManager::Instance().ExtrimityType());
}

void Nail::SetShape(int shapeIndex, eExtremityType extremity) {
    const std::string shapeId = GetNailShape(extremity, m_NailType, shapeIndex);
    // The id, extremity and index are stored before any layer hears of the new mask, so a layer
    // can rely on them in OnShapeSet.
    m_NailShapesLayer->NailShape = shapeId;
    m_NailPatternLayer->ExtremityType = extremity;
    m_NailPatternLayer->NailShapeIndex = shapeIndex;
    // Observers of OnShapeUpdatedCallback are told in here, before the layers have the new mask.
    SetShapeCollider(shapeId);

    // An index that the extremity lacks gives an empty id; nothing is loaded then, and the layers
    // are passed a null mask.
    const auto mask = shapeId.empty() ? nullptr : Resources::Load<Texture>(kMaskTexturePath + shapeId);
    for (const Ref<BaseNailLayer>& layer : m_Layers) {
        if (const Ref<NailMaskLayer> masked = layer.As<NailMaskLayer>()) {
            masked->OnShapeSet(mask);
            masked->ReadReducedCopies();
        }
    }
    // Has to follow the loop: it looks at the mask on the bed's material, which until then may
    // still belong to the previous shape.
    CutPlacedLayers(mask);
    if (m_GrabPass)
        m_GrabPass->RenderOnShot();
}

void Nail::SetShapeCollider(const std::string& shapeId) {
    const Ref<SceneObject> container = m_NailShapesLayer->CollidersContainer();
    // Looks for a child such as "FingerNail_03_Collider". If there is none, the previous collider
    // stays enabled, the meshes stay as they are and observers hear nothing.
    if (const Ref<SceneObject> shape = container ? container->Find(shapeId + "_Collider") : nullptr) {
        // The outlines overlap, and only the one that shows may be touched.
        if (m_CurrentShapeCollider)
            m_CurrentShapeCollider->SetEnabled(false);
        m_CurrentShapeCollider = shape->GetComponent<PolygonCollider2D>();
        // Enabling comes after disabling so that setting the same shape again leaves its collider
        // on.
        m_CurrentShapeCollider->SetEnabled(true);
        // Follows the swap, because the trimming takes its outline from the nail's shape collider.
        TrimLayers(*this);
        OnShapeUpdatedCallback(shapeId, m_CurrentShapeCollider);
    }
}

void Nail::SetTone(int skinTone) {
    m_NailShapesLayer->UpdateNailTone(skinTone);
    if (m_GrabPass)
        m_GrabPass->RenderOnShot();
}

void Nail::SetTopCoat(std::string_view topCoatId) {
    // Every top coat gets the id and settles for itself whether it applies.
    for (const Ref<NailTopCoatLayer>& topCoat : m_TopCoats)
        topCoat->ToggleLayer(topCoatId);
}

std::string Nail::GetActiveTopCoatId() const {
    // The first active one in list order wins; with none active the id is empty.
    for (const Ref<NailTopCoatLayer>& topCoat : m_TopCoats)
        if (topCoat->Object().IsActive())
            return topCoat->TopCoatId();
    return "";
}

void Nail::UpdateRenderers(const DrawingService::sTextureInfo& textureInfo,
                           const std::shared_ptr<Texture>& baseMask,
                           const std::shared_ptr<Texture>& colorRamp, const std::string& colorID) {
    m_NailGlitterLayer->UpdateCanvas(colorID);
    m_NailGlitterLayer->UpdateRenderer(textureInfo, baseMask, colorRamp, colorID);
    // Comes last, as in SetShape, so that the copies are read after the new textures are in place.
    m_NailGlitterLayer->ReadReducedCopies();
}

void Nail::ReadReducedCopiesFor(const Camera& camera) {
    for (const Ref<NailMaskLayer>& layer : GetComponentsInChildren<NailMaskLayer>(Search::IncludeInactive))
        layer->ReadReducedCopiesFor(camera, m_ReducedCopy);
    // The step above may have changed the texture on the bed's material, so the placed layers are
    // cut again with the one it holds now. Without a shape there is nothing to cut.
    if (const auto& bed = m_NailShapesLayer->MainRenderer(); bed && !m_NailShapesLayer->NailShape.empty())
        CutPlacedLayers(bed->SharedMaterial()->GetTexture(NailMaskLayer::kShaderPropertyMask));
}

void Nail::CutPlacedLayers(const std::shared_ptr<Texture>& mask) {
    // The bed covers the same nail at the same size, so the copy of the shape that it reads cuts them where
    // the nail's own edge shows: a nail drawn small need not keep the whole shape for them alone.
    std::shared_ptr<Texture> cut = mask;
    if (const auto& bed = m_NailShapesLayer->MainRenderer(); bed && mask) {
        const auto& read = bed->SharedMaterial()->GetTexture(NailMaskLayer::kShaderPropertyMask);
        // Equal paths mean that the bed's texture comes from the same mask. Otherwise it belongs
        // to another shape, and the full mask is used instead.
        if (read && read->ResourcePath == mask->ResourcePath)
            cut = read;
    }
    // Layers that are not NailMaskLayers are the placed ones; the masked ones get their mask in
    // SetShape.
    for (const Ref<BaseNailLayer>& layer : m_Layers)
        if (!layer.As<NailMaskLayer>())
            layer->OnShapeSet(cut);
}

void Nail::OnNailSelected() {
    // While selected, the nail has its grab pass render continuously; otherwise SetShape and
    // SetTone ask for a render when they change something.
    if (m_GrabPass)
        m_GrabPass->ContinuousRendering(true);
}

void Nail::OnNailUnselected() {
    if (m_GrabPass)
        m_GrabPass->ContinuousRendering(false);
}

void Nail::ActivateNailPayoff() {
    if (m_NailCompletionParticleSystem)
        m_NailCompletionParticleSystem->Play();
}

void Nail::StopNailPayoff(ParticleStop behaviour) {
    if (m_NailCompletionParticleSystem)
        m_NailCompletionParticleSystem->Stop(true, behaviour);
}

std::string Nail::PlacementKey(eExtremityType extremity) const {
    // Each finger of each extremity has a record of its own, for example
    // "NAIL_TRANSFORM_HAND_THUMB".
    return fmt::format("NAIL_TRANSFORM_{}_{}", EnumName(extremity), EnumName(m_NailType));
}

void Nail::Save() const {
    // Needs a parent, as do Load, ResetTransform and SetScale. Only the parent's x scale is
    // stored, and Load applies it to all three axes.
    const Transform& parent = *GetTransform().Parent();
    const ValueTable placement{{kPositionX, parent.Position().x},
                               {kPositionY, parent.Position().y},
                               {kRotation, parent.LocalAngle()},
                               {kScale, parent.WorldScale().x},
                               {kScaleWidth, GetTransform().WorldScale().x}};
    SaveManager& saves = SaveManager::Instance();
    saves.Save(PlacementKey(PersistantObjectManager::Instance().ExtrimityType()),
               VeltoJson::toJson(placement));
    saves.Save();
}

void Nail::Load(eExtremityType extremity) {
    const std::string stored = SaveManager::Instance().Load(PlacementKey(extremity), "");
    // Nothing stored is a normal case: the nail goes back to its neutral placement.
    if (stored.empty()) {
        Log::Message("No saved nail for {} found!", EnumName(m_NailType));
        ResetTransform();
        return;
    }
    const ValueTable placement = VeltoJson::hashtableFromJson(stored);
    const auto read = [&](const char* key, float fallback) {
        return GetValueOrDefault(placement, key, fallback);
    };

    Transform& parent = *GetTransform().Parent();
    // Depth is not saved, so the parent keeps its current z.
    parent.SetPosition({read(kPositionX, 0), read(kPositionY, 0), parent.Position().z});
    parent.SetLocalAngle(read(kRotation, 0));
    // The parent must be scaled before the nail's width is set, since its scale carries over to
    // the nail. With a saved scale of 2 and width of 3, the nail ends at a world width of 3; in
    // the other order the parent would change that width again.
    parent.SetWorldScale(Vec3(read(kScale, 1)));
    const Vec3 scale = GetTransform().WorldScale();
    GetTransform().SetWorldScale({read(kScaleWidth, 1), scale.y, scale.z});
}

void Nail::ResetTransform() {
    Transform& parent = *GetTransform().Parent();
    // Works in local space, unlike Load, and also leaves the depth alone.
    parent.SetLocalPosition({0, 0, parent.LocalPosition().z});
    parent.SetLocalAngle(0);
    parent.SetLocalScale(Vec3(1));
    const Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({1, scale.y, scale.z});
}

void Nail::SetScale(float scale) {
    const std::array placedLayers{&m_NailCharacterLayer->Object(), &m_NailStickersLayer->Object()};
    Transform& parent = *GetTransform().Parent();
    // Both placed layers must exist here. They hang from the parent while it is scaled and return
    // to the nail at the end.
    for (SceneObject* layer : placedLayers)
        layer->SetParent(&parent.Object());
    parent.SetLocalScale({scale, scale, parent.LocalScale().z});
    for (SceneObject* layer : placedLayers)
        layer->SetParent(&Object());
}

void NailAnchor::Describe(Fields<NailAnchor>& fields) {
    fields.Add("m_ActivatedObjects", &NailAnchor::m_ActivatedObjects);
}

void NailAnchor::SetActive(bool active) {
    // Entries in the list may be null and are skipped.
    for (const Ref<SceneObject>& object : m_ActivatedObjects)
        if (object)
            object->SetActive(active);
}

} // namespace plumette
