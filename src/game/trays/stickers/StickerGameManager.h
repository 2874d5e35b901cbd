#pragma once

#include "engine/input/Collider.h"
#include "game/trays/ItemManager.h"

namespace plumette {

class HighlightableButton;
class Material;
class Renderer;
class UIPanel;

/// What a sticker screen does while a sticker is dragged: it hides its panels, lights the bin over a
/// deletion area, and deletes what is dropped there. It also moves the screen's creation to and from
/// StickerGameCreationData.
class StickerGameManager : public Component {
public:
    static void Describe(Fields<StickerGameManager>& fields);

    /// Null when no loaded scene has one.
    static Ref<StickerGameManager> Instance();

    // Positions are in the world; their z plays no part.
    bool IsInDeletionArea(Vec3 touchPosition) const;
    void BeginStickerDrag();
    void StickerDrag(SceneObject& stickerContainer, Vec3 touchPosition);
    virtual void EndStickerDrag(SceneObject& stickerContainer, Vec3 touchPosition);
    void EndStickerTap();
    void HighlightBinButton(bool highlight);
    void DeleteSticker(SceneObject& stickerContainer);

    void LoadScene();
    void LoadCreationFromXML();
    void LoadBackground();
    void SaveScene();
    void SaveCreationAsTexture();
    void SaveCreationAsXML();

protected:
    void OnCreate() override { m_Instance = this; }
    void OnStart() override;

private:
    static inline Ref<StickerGameManager> m_Instance;

    std::vector<Ref<Collider>> m_DeletionAreaColliders;
    Ref<HighlightableButton> m_DeleteButton;
    std::vector<Ref<UIPanel>> m_UIPanels;
    Ref<Renderer> m_Background;
    std::shared_ptr<Material> m_BackgroundMaterial;
    Ref<Camera> m_CreationCamera;
};

/// Turns taps and drops of a tray's items into stickers on the stage's default sheet.
class DraggableItemManager : public ItemManager {
protected:
    void OnItemTouchTap(ItemContainer& slot) override;
    void OnItemTouchDrag(ItemContainer& slot) override;
    void OnItemTouchDrop(ItemContainer& slot) override;
    /// Nothing was placed.
    virtual void OnSceneFull() {}

private:
    bool m_IsItemDragged = false;
};

} // namespace plumette
