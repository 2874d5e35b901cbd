/*
 * Runs the screen around a sticker drag and carries the creation between the stage and
 * StickerGameCreationData. A drag goes through BeginStickerDrag, StickerDrag and EndStickerDrag,
 * whether it comes from a sticker on the stage or, through DraggableItemManager, from a tray item.
 * Each ending passes through EndStickerTap, which brings the panels back. Adding, removing and
 * serialising stickers is left to StickerOnStageManager.
 */
#include "game/trays/stickers/StickerGameManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/scene/buttons/IconButtons.h"
#include "game/trays/creations/CreationPersistencyManager.h"
#include "game/trays/stickers/StickerOnStageManager.h"
#include "toolkit/helpers/ImageManager.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

void StickerGameManager::Describe(Fields<StickerGameManager>& fields) {
    fields.Add("m_DeletionAreaColliders", &StickerGameManager::m_DeletionAreaColliders);
    fields.Add("m_DeleteButton", &StickerGameManager::m_DeleteButton);
    fields.Add("m_UIPanels", &StickerGameManager::m_UIPanels);
    fields.Add("m_Background", &StickerGameManager::m_Background);
    fields.Add("m_BackgroundMaterial", &StickerGameManager::m_BackgroundMaterial);
    fields.Add("m_CreationCamera", &StickerGameManager::m_CreationCamera);
}

void StickerGameManager::OnStart() {
    if (m_BackgroundMaterial)
        m_Background->SetSharedMaterial(m_BackgroundMaterial);
}

Ref<StickerGameManager> StickerGameManager::Instance() {
    // The scenes are searched only while no instance is known. OnCreate overwrites the instance,
    // so the manager created last is the one returned.
    if (!m_Instance)
        m_Instance = Scenes::FindComponent<StickerGameManager>();
    return m_Instance;
}

bool StickerGameManager::IsInDeletionArea(Vec3 touchPosition) const {
    return std::ranges::any_of(m_DeletionAreaColliders, [touchPosition](const Ref<Collider>& area) {
        const Bounds bounds = area->WorldBounds();
        // The area's own centre depth replaces the touch's z, so only x and y decide. The test
        // uses the collider's world bounds, so the empty corners around a round area count as
        // inside.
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
    // Runs on every move, so the highlight also goes off again when the finger leaves the area.
    HighlightBinButton(IsInDeletionArea(touchPosition));
}

void StickerGameManager::EndStickerDrag(SceneObject& stickerContainer, Vec3 touchPosition) {
    // Deleting destroys the container, so it must not be used after this step. The panels and the
    // bin are restored whether or not anything was deleted.
    if (IsInDeletionArea(touchPosition))
        DeleteSticker(stickerContainer);
    EndStickerTap();
}

// Also called after a plain tap, when no BeginStickerDrag has hidden the panels, so it must work
// from either state.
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

void StickerGameManager::LoadScene() {
    LoadCreationFromXML();
    LoadBackground();
}

void StickerGameManager::LoadCreationFromXML() {
    // With no saved text the stage is left untouched; nothing is cleared.
    if (const std::string& text = StickerGameCreationData::Current().CreationAsXML; !text.empty())
        StickerOnStageManager::Instance()->XMLToCreation(text);
}

void StickerGameManager::LoadBackground() {
    // A background whose material has no main texture property keeps its look, and a screen
    // without a background skips the step.
    if (m_Background && m_Background->SharedMaterial()->HasProperty(Material::kMainTexture))
        m_Background->GetMaterial()->SetMainTexture(StickerGameCreationData::Current().BackgroundTexture);
}

void StickerGameManager::SaveScene() {
    SaveCreationAsTexture();
    SaveCreationAsXML();
}

void StickerGameManager::SaveCreationAsTexture() {
    using namespace CreationPersistencyManager;
    // The width follows from the height, and both are rounded to whole pixels. With a ratio of
    // 1.5, for example, a height of 100 would give 150 by 100, and a thumbnail factor of 0.2 would
    // give 30 by 20.
    const auto render = [this](float height) {
        return ImageManager::RenderToTexture(m_CreationCamera,
                                             RoundToInt(height * CREATION_BACKGROUND_WIDTH_RATIO),
                                             RoundToInt(height), {.respectAspect = true});
    };
    StickerGameCreationData& creation = StickerGameCreationData::Current();
    creation.CreationAsTexture = render(CREATION_BACKGROUND_HEIGHT);
    creation.CreationThumbnailAsTexture = render(CREATION_BACKGROUND_HEIGHT * CREATION_THUMBNAIL_FACTOR);
    // The thumbnail may be null here, so it is tested before the flag is set.
    if (creation.CreationThumbnailAsTexture)
        creation.CreationThumbnailAsTexture->AllowsMipmaps = true;
}

void StickerGameManager::SaveCreationAsXML() {
    StickerGameCreationData::Current().CreationAsXML = StickerOnStageManager::Instance()->CreationToXML();
}

void DraggableItemManager::OnItemTouchTap(ItemContainer& slot) {
    StickerOnStageManager& stage = *StickerOnStageManager::Instance();
    // CanAddStickers tells the stage's observers when it refuses, so ask it once for each attempt.
    if (stage.CanAddStickers())
        stage.AddStickerFromTap(slot.ItemId());
    else
        OnSceneFull();
    StickerGameManager::Instance()->EndStickerTap();
    m_IsItemDragged = false;
}

void DraggableItemManager::OnItemTouchDrag(ItemContainer& slot) {
    StickerGameManager& screen = *StickerGameManager::Instance();
    // The exchange is false only on the first move of a drag, so the panels are hidden once; later
    // moves only update the bin. A tap or a drop resets the flag for the next drag.
    if (!std::exchange(m_IsItemDragged, true))
        screen.BeginStickerDrag();
    screen.StickerDrag(slot.Object(), slot.CurrentTouchedPosition());
}

void DraggableItemManager::OnItemTouchDrop(ItemContainer& slot) {
    StickerGameManager& screen = *StickerGameManager::Instance();
    StickerOnStageManager& stage = *StickerOnStageManager::Instance();
    // The deletion area is tested first, so a drop on the bin does not reach CanAddStickers and
    // raises no limit notice. OnSceneFull therefore runs for a drop on the bin as well as for a
    // full stage.
    if (!screen.IsInDeletionArea(slot.CurrentTouchedPosition()) && stage.CanAddStickers())
        stage.AddStickerDragged(slot);
    else
        OnSceneFull();
    screen.EndStickerDrag(slot.Object(), slot.CurrentTouchedPosition());
    m_IsItemDragged = false;
}

} // namespace plumette
