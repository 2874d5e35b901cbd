#pragma once

#include "game/GameEnums.h"
#include "game/nails/steps/trays/StepTray.h"
#include "game/trays/stickers/StickerOnStageManager.h"

namespace plumette {

class NailStickersLayer;
class ParticleSystem;
class StickerOnStageInputManager;

/// The current nail's layer for figures or for stickers; null for another activity, or without a nail.
Ref<NailStickersLayer> CurrentStickersLayer(eNailViewActivity activity);

/// The sticker stage of a design step. It borrows the stickers of one layer of the current nail, and gives
/// them back when the step closes. The newest one, or the one touched last, is active: two fingers size it.
class CustomStickerOnStageManager : public StickerOnStageManager {
public:
    static void Describe(Fields<CustomStickerOnStageManager>& fields);

    /// Null when no loaded scene has one.
    static Ref<CustomStickerOnStageManager> Instance();

    void StickersMode() { SetMode(eNailViewActivity::STICKERS); }
    void CharacterMode() { SetMode(eNailViewActivity::CHARACTER); }
    /// SHAPES until a mode is set.
    eNailViewActivity NailViewActivity() const { return m_NailViewActivity; }

    void ChangeToCurrentNailStickers();
    void SaveCurrentStickersToCurrentNail();

    /// Null for an item that is not available. A sticker counts only once its picture has loaded.
    Ref<DroppedItem> AddSticker(const std::string& stickerId, Vec3 position, Vec3 rotation, Vec3 scale,
                                const Parameters& parameters, bool isLoading,
                                const std::string& sheetName) override;
    void RemoveSticker(SceneObject& stickerContainer) override;

    void SetActiveSticker(TransformableController* controller);
    void DisableActiveSticker();

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnCreate() override;
    void OnDroppedItemLoaded(TransformableController* controller) override;

private:
    void SetMode(eNailViewActivity activity);
    /// Makes a sticker that is on the sheet answer to touches.
    void Adopt(TransformableController& controller);
    void MoveSelectionEffect(SceneObject& parent, Vec3 position);

    Ref<ParticleSystem> m_SelectedParticles;
    Ref<StickerOnStageInputManager> m_InputManager;
    /// Shown over the first sticker that is placed.
    Ref<ZQVHint> m_NewStickerHint;

    Ref<NailStickersLayer> m_CurrentLayer;
    eNailViewActivity m_NailViewActivity = eNailViewActivity::SHAPES;
    bool m_StickerAdded = false;
};

/// Puts what is tapped in the tray, or dragged from it, on the nail. Each choice goes to its observers as
/// FeedbackData, whether or not anything was placed.
class CustomStickerItemManager : public SubjectItemManager {
public:
    static void Describe(Fields<CustomStickerItemManager>& fields);

protected:
    void OnCreate() override;
    void OnItemTouchBegin(ItemContainer& slot) override;
    void OnItemTouchTap(ItemContainer& slot) override;
    void OnItemTouchDrag(ItemContainer& slot) override;
    void OnItemTouchDrop(ItemContainer& slot) override;
    void OnItemTouchCancel(ItemContainer& slot) override;
    void OnScrollTouchMove(ScrollTouchController& surface) override;

private:
    void ReportChoice(const ItemContainer& slot);
    /// A touch that scrolled the tray, or ended neither as a tap nor a drop, chose nothing: the ring goes
    /// back to where it was before the finger came down.
    void TakeBackHighlight();

    /// What was highlighted before the touch under way lit its item.
    std::optional<std::string> m_HighlightBeforeTouch;
    eNailViewActivity m_ActivityType = eNailViewActivity::STICKERS;
    bool m_IsItemDragged = false;
};

} // namespace plumette
