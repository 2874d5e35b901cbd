#pragma once

// A placed sticker is one container object with a Sticker and a DroppedItem, and its picture as a child.

#include "content/assets/AssetLoader.h"
#include "game/trays/stickers/TransformableController.h"

namespace plumette {

constexpr const char* DEFAULT_SHEET_NAME = "DefaultSheet";

/// Says which item a container holds, and on which sheet it lies.
class Sticker : public Component {
public:
    static void Describe(Fields<Sticker>& fields);

    std::string SheetName() const { return m_SheetName.empty() ? DEFAULT_SHEET_NAME : m_SheetName; }
    void SetSheetName(std::string name) { m_SheetName = std::move(name); }

    std::string StickerId;

private:
    std::string m_SheetName;
};

/// Loads an item into its container, and makes the container touchable in the item's shape.
class DroppedItem : public Component {
public:
    static void Describe(Fields<DroppedItem>& fields);

    DroppedItem() = default;
    /// A container destroyed before it was ever active has had no OnDestroy, and still holds its item.
    ~DroppedItem() override;

    const std::string& ItemId() const { return m_ItemId; }
    /// Null until it has loaded.
    Ref<SceneObject> DropItem() const { return m_DropItem; }

    /// Calls back on a later frame. An item that fails to load destroys the container; an empty id does
    /// nothing.
    void LoadDropItem(const std::string& itemId, Callback<TransformableController*> onDropItemLoaded = {});
    void UnloadDropItem();

    // Handed to the container's TransformableController.
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnd;
    TouchHandler::Priority TouchPriority = TouchHandler::Priority::High;

protected:
    void OnDestroy() override { UnloadDropItem(); }

private:
    void OnItemLoaded(IAssetHandle& handle);
    void CopyColliderOf(const SceneObject& item);

    std::string m_ItemId;
    Ref<SceneObject> m_DropItem;
    AssetHandlePtr m_Handle;
    Callback<TransformableController*> m_OnDropItemLoaded;
};

/// Marks an area in scene data.
class StickerDeletionArea : public Component {};

} // namespace plumette
