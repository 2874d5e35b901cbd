#pragma once

#include "engine/motion/Tween.h"
#include "game/nails/layers/BaseNailLayer.h"

namespace plumette {

class BoundedText;
class Sticker;
class TransformableController;

/// Holds the figures or the stickers that lie on a nail, and the outlines where a club design wants them.
class NailStickersLayer : public BaseNailLayer {
public:
    /// An outline, and how many placed objects have been matched to it.
    struct OutlineCount {
        Ref<SceneObject> outline;
        int count = 0;
    };
    struct OutlinePair {
        Ref<SceneObject> sticker;
        Ref<SceneObject> outline;
    };

    static void Describe(Fields<NailStickersLayer>& fields);

    /// `maskAlpha` is how much of it shows beyond the nail's edge.
    virtual void AddSticker(SceneObject* sticker, float maskAlpha, bool enableForLowEnd, bool fadeIn);
    /// The caller destroys the object.
    virtual void RemoveSticker(SceneObject* sticker);
    void UpdateStickerMasks(SceneObject& sticker, float maskAlpha, bool enableForLowEnd);

    // For the items of a stored design, as they arrive.
    void OnStickerLoaded(TransformableController* sticker);
    void OnStickerOutlineLoaded(TransformableController* outline);
    void OnStickerUnavailable(const std::string& itemId);

    void AddStickerOutline(SceneObject& outline);
    virtual void RemoveStickerOutlines();
    float MaxOutlineScale() const { return m_MaxOutlineScale; }
    /// Counts a placed object towards an outline, in place of any that it was matched to before.
    void PairWithOutline(SceneObject& sticker, SceneObject& outline);
    void UnpairFromOutline(const SceneObject& sticker);

    void SetWorldSpaceMaskWidth(float width);
    void SetWorldSpaceMaskAlpha(float alpha);
    void SetOutlineWorldSpaceMaskAlpha(float alpha);

    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;
    void ResetLayer(bool notify) override;
    void SetEnabled(bool enabled) override;

    /// How many halvings smaller than whole the pictures of what arrives are read, for a nail that is always
    /// drawn at least that much smaller: the larger levels would take memory that nothing reads.
    int ReducedCopy = 0;
    /// In the order of placing.
    std::vector<Ref<Sticker>> StickersOnNail;
    std::vector<OutlineCount> StickerOutlines;
    std::vector<OutlinePair> StickerOutlinePairs;

private:
    Ref<Transform> m_WorldSpaceMaskAnchor;
    std::shared_ptr<Texture> m_Mask;
    Ref<BoundedText> m_UnavailableStickers;
    float m_MaxOutlineScale = 1;
    /// Deactivates the layer once its objects have faded out.
    Tween m_Hiding;
};

} // namespace plumette
