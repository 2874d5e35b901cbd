#include "game/trays/stickers/StickerGameManager.h"

#include "engine/scene/Scenes.h"
#include "game/scene/buttons/IconButtons.h"
#include "game/trays/stickers/StickerOnStageManager.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

void StickerGameManager::Describe(Fields<StickerGameManager>& fields) {
    fields.Add("m_DeletionAreaColliders", &StickerGameManager::m_DeletionAreaColliders);
    fields.Add("m_DeleteButton", &StickerGameManager::m_DeleteButton);
    fields.Add("m_UIPanels", &StickerGameManager::m_UIPanels);
}

Ref<StickerGameManager> StickerGameManager::Instance() {
    if (!m_Instance)
        m_Instance = Scenes::FindComponent<StickerGameManager>();
    return m_Instance;
}

bool StickerGameManager::IsInDeletionArea(Vec3 touchPosition) const {
    return std::ranges::any_of(m_DeletionAreaColliders, [touchPosition](const Ref<Collider>& area) {
        const Bounds bounds = area->WorldBounds();
        return bounds.Contains({Vec2(touchPosition), bounds.center.z});
    });
}

void StickerGameManager::BeginStickerDrag() {
    for (UIPanel* panel : m_UIPanels) {
        if (panel)
            panel->Hide();
    }
}

void StickerGameManager::StickerDrag(SceneObject& /*stickerContainer*/, Vec3 touchPosition) {
    HighlightBinButton(IsInDeletionArea(touchPosition));
}

void StickerGameManager::EndStickerDrag(SceneObject& stickerContainer, Vec3 touchPosition) {
    if (IsInDeletionArea(touchPosition))
        DeleteSticker(stickerContainer);
    EndStickerTap();
}

void StickerGameManager::EndStickerTap() {
    HighlightBinButton(false);
    for (UIPanel* panel : m_UIPanels) {
        if (panel)
            panel->Show();
    }
}

void StickerGameManager::HighlightBinButton(bool highlight) {
    if (m_DeleteButton)
        m_DeleteButton->SetHighlight(highlight);
}

void StickerGameManager::DeleteSticker(SceneObject& stickerContainer) {
    StickerOnStageManager::Instance()->RemoveSticker(stickerContainer);
}

void DraggableItemManager::OnItemTouchTap(ItemContainer& slot) {
    StickerOnStageManager& stage = *StickerOnStageManager::Instance();
    if (stage.CanAddStickers())
        stage.AddStickerFromTap(slot.ItemId());
    else
        OnSceneFull();
    StickerGameManager::Instance()->EndStickerTap();
    m_IsItemDragged = false;
}

void DraggableItemManager::OnItemTouchDrag(ItemContainer& slot) {
    StickerGameManager& screen = *StickerGameManager::Instance();
    if (!std::exchange(m_IsItemDragged, true))
        screen.BeginStickerDrag();
    screen.StickerDrag(slot.Object(), slot.CurrentTouchedPosition());
}

void DraggableItemManager::OnItemTouchDrop(ItemContainer& slot) {
    StickerGameManager& screen = *StickerGameManager::Instance();
    StickerOnStageManager& stage = *StickerOnStageManager::Instance();
    if (!screen.IsInDeletionArea(slot.CurrentTouchedPosition()) && stage.CanAddStickers())
        stage.AddStickerDragged(slot);
    else
        OnSceneFull();
    screen.EndStickerDrag(slot.Object(), slot.CurrentTouchedPosition());
    m_IsItemDragged = false;
}

} // namespace plumette
