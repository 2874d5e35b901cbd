#pragma once

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DistinctEvent.h"
#include "game/GameEnums.h"
#include "game/nails/polish/DrawingService.h"

namespace plumette {

class BaseNailLayer;
class Camera;
class GrabPass;
class NailPatternsLayer;
class NailsGlitterLayer;
class NailShapesLayer;
class NailStickersLayer;
class NailTopCoatLayer;
class PolygonCollider2D;

/// One nail: a stack of layers, cut to a shape. Whoever makes one sets its finger, then calls Initialize.
class Nail : public Component {
public:
    static void Describe(Fields<Nail>& fields);

    /// Empty for an index that the finger lacks.
    static std::string GetNailShape(eExtremityType extremity, eFingerType finger, int shapeIndex);
    static void SetMaterialAlpha(Material& material, float alpha);

    void Initialize();
    void ResetNailLayers();

    eFingerType NailType() const { return m_NailType; }
    void SetNailType(eFingerType finger) { m_NailType = finger; }

    const Ref<NailShapesLayer>& GetNailShapesLayer() const { return m_NailShapesLayer; }
    const Ref<NailsGlitterLayer>& NailGlitterLayer() const { return m_NailGlitterLayer; }
    const Ref<NailPatternsLayer>& NailPatternLayer() const { return m_NailPatternLayer; }
    const Ref<NailStickersLayer>& NailCharacterLayer() const { return m_NailCharacterLayer; }
    const Ref<NailStickersLayer>& GetNailStickersLayer() const { return m_NailStickersLayer; }

    const Ref<PolygonCollider2D>& ShapeCollider() const { return m_CurrentShapeCollider; }
    Vec3 CenterPosition() const;
    /// Where a sticker that is tapped in the tray lands.
    const Ref<Transform>& StickerOnTapPosition() const { return m_StickerOnTapPosition; }

    /// A shape of the extremity that is being designed.
    void SetShape(int shapeIndex);
    /// For a nail that shows another design, such as the one on a menu card.
    void SetShape(int shapeIndex, eExtremityType extremity);
    void SetShapeCollider(const std::string& shapeId);
    void SetTone(int skinTone);

    /// An id that no top coat has takes it off.
    void SetTopCoat(std::string_view topCoatId);
    std::string GetActiveTopCoatId() const;

    /// Colours the whole nail without painting.
    void UpdateRenderers(const DrawingService::sTextureInfo& textureInfo,
                         const std::shared_ptr<Texture>& baseMask, const std::shared_ptr<Texture>& colorRamp,
                         const std::string& colorID);

    /// For a nail that is always drawn small by `camera`, as on a menu card: has its layers read their
    /// pictures, from now on, from the reduced copies that show the same pixels there, at most
    /// m_ReducedCopy halvings down.
    void ReadReducedCopiesFor(const Camera& camera);

    void OnNailSelected();
    void OnNailUnselected();
    void ActivateNailPayoff();
    void StopNailPayoff(ParticleStop behaviour);

    // The placement on a photo: the parent's position, turn and scale, and the nail's own width.
    std::string PlacementKey(eExtremityType extremity) const;
    void Save() const;
    void Load(eExtremityType extremity);
    void ResetTransform();
    /// Scales the parent. Figures and stickers follow it without taking the nail's width.
    void SetScale(float scale);

    /// With the shape's id.
    DistinctEvent<const std::string&, PolygonCollider2D*> OnShapeUpdatedCallback;

private:
    /// Hands the layers that do not draw the shape themselves, such as the figures and stickers, the shape
    /// to cut what lies on them to, in the copy that the bed reads.
    void CutPlacedLayers(const std::shared_ptr<Texture>& mask);

    Ref<NailShapesLayer> m_NailShapesLayer;
    Ref<NailsGlitterLayer> m_NailGlitterLayer;
    Ref<NailPatternsLayer> m_NailPatternLayer;
    Ref<NailStickersLayer> m_NailCharacterLayer;
    Ref<NailStickersLayer> m_NailStickersLayer;
    std::vector<Ref<NailTopCoatLayer>> m_TopCoats;
    Ref<GrabPass> m_GrabPass;
    eFingerType m_NailType = eFingerType::THUMB;
    Ref<PolygonCollider2D> m_CurrentShapeCollider;
    Ref<Transform> m_StickerOnTapPosition;
    Ref<ParticleSystem> m_NailCompletionParticleSystem;
    /// For a nail that is always drawn small: how many halvings smaller its figures and stickers are read,
    /// and the most by which its layers' pictures may be.
    int m_ReducedCopy = 0;
    std::vector<Ref<BaseNailLayer>> m_Layers;
};

/// How far the work on one finger has come.
struct NailData {
    bool IsModified = false;
    bool IsCompleted = false;

    void ResetToDefaults() { *this = {}; }
};

/// Where a nail sits on a hand, with the objects that are shown and hidden along with it.
class NailAnchor : public Component {
public:
    static void Describe(Fields<NailAnchor>& fields);

    void AddActiveObject(SceneObject& object) { m_ActivatedObjects.emplace_back(&object); }
    void ClearActiveObjects() { m_ActivatedObjects.clear(); }
    void SetActive(bool active);

private:
    std::vector<Ref<SceneObject>> m_ActivatedObjects;
};

} // namespace plumette
