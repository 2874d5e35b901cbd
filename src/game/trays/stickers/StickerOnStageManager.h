#pragma once

#include "game/trays/stickers/Sticker.h"

namespace plumette {

class ItemContainer;

/// A named pile of stickers.
class StickerSheet {
public:
    explicit StickerSheet(std::string name = "") : m_SheetName(std::move(name)) {}

    const std::string& SheetName() const { return m_SheetName; }
    /// Topmost first, without those that have been destroyed.
    const std::vector<Ref<Sticker>>& Stickers();
    int Count() { return static_cast<int>(Stickers().size()); }

    /// Puts it on top, also when it is in the pile already.
    void AddSticker(Sticker& sticker);
    void RemoveSticker(Sticker& sticker);

private:
    std::string m_SheetName;
    std::vector<Ref<Sticker>> m_Stickers;
};

/// Owns the stickers placed on a surface: adds and removes them, keeps each sheet in depth order and within
/// its limit. Observers get the id after an addition, and an eStickerOnStageEvents otherwise.
/// Its screen must also have a StickerGameManager.
class StickerOnStageManager : public SubjectObserver {
public:
    enum class eStickerOnStageEvents { StickerRemoved, StickerLimitHit };
    using Parameters = OrderedMap<std::string, std::string>;

    static constexpr const char* ICON_SUFFFIX = "_Icon";

    static void Describe(Fields<StickerOnStageManager>& fields);

    /// Null when no loaded scene has one.
    static Ref<StickerOnStageManager> Instance();
    static bool IsInstanceNull() { return !m_Instance; }
    /// On the object or below it, else above it.
    static Ref<Sticker> GetStickerComponent(const SceneObject& object);

    /// When not, observers are told that the limit was hit.
    bool CanAddStickers(const std::string& sheetName = DEFAULT_SHEET_NAME);
    /// Near the tap anchor.
    virtual Ref<DroppedItem> AddStickerFromTap(const std::string& itemId,
                                               const std::string& sheetName = DEFAULT_SHEET_NAME);
    /// Where the slot is, turned and sized like it.
    virtual Ref<DroppedItem> AddStickerDragged(ItemContainer& slot,
                                               const std::string& sheetName = DEFAULT_SHEET_NAME);
    /// The container exists at once, and its picture follows. Depth comes from the sheet, not from
    /// `position`.
    virtual Ref<DroppedItem> AddSticker(const std::string& stickerId, Vec3 position, Vec3 rotation,
                                        Vec3 scale, const Parameters& parameters = {}, bool isLoading = false,
                                        const std::string& sheetName = DEFAULT_SHEET_NAME);
    /// Takes over one that is built already, without any event.
    virtual void AddExistingSticker(const std::string& stickerId, SceneObject& sticker,
                                    const std::string& sheetName = DEFAULT_SHEET_NAME);

    virtual void RemoveSticker(SceneObject& stickerObject);
    virtual void RemoveOldestSticker(const std::string& sheetName = DEFAULT_SHEET_NAME);
    virtual void RemoveAllStickers();

    /// Sheet after sheet, each topmost first.
    std::vector<Ref<Sticker>> StickersOnStage();
    void EnableAllStickersTouch() { SetAllStickersTouch(true); }
    void DisableAllStickersTouch() { SetAllStickersTouch(false); }
    virtual void ReorderStickerDepth(const std::string& sheetName = DEFAULT_SHEET_NAME);

    std::string CreationToXML();
    /// Adds to the stickers that are there. Throws XmlError at the first that cannot be read.
    void XMLToCreation(std::string_view creationAsXML);

    void OnNotify(ISubject& subject, const Value& args) override;

    // With the item id.
    Event<const std::string&> OnStickerAdded;
    Event<const std::string&> OnStickerRemoved;
    Event<SceneObject&, const std::string&> OnStickerRemovedSceneObject;
    Event<Sticker&> OnStickerRemovedComponent;

    /// Multiplied into each new container's x and y scale.
    Vec3 StickerCanvasScale{1};

protected:
    void OnCreate() override;

    /// Makes and places a container, and starts loading its item. It is on no sheet yet.
    Ref<Sticker> CreateSticker(const std::string& id, Vec3 position, Vec3 rotation, Vec3 scale);
    /// Made on first use.
    StickerSheet& Sheet(const std::string& name);

    virtual void OnDroppedItemLoaded(TransformableController* controller);
    virtual void SetStickerRatios(TransformableController& controller, SceneObject& container);
    virtual void ScaleContainerToAnchor(SceneObject& container);
    // With the touch's place in the world.
    virtual void OnStickerTouchBegin(SceneObject& sticker, Vec3 position, const std::string& sheetName);
    virtual void OnStickerTouchMove(SceneObject& sticker, Vec3 position);
    virtual void OnStickerTouchEnded(SceneObject& sticker, Vec3 position);

    Ref<SceneObject> m_StickerOnStageContainerTemplate;
    Ref<Transform> m_StickerOnStageFromTapPosition;
    /// For each sheet.
    int m_MaxNbSticker = 0;
    Vec2 m_DropItemMaxOffset{25};
    float m_DropItemDepthOffset = 1;
    /// Whether places are given in the world, or relative to the stage.
    bool m_UseGlobalCoordinates = true;
    bool m_ReplaceOldestWhenFull = false;
    OrderedMap<std::string, StickerSheet> m_StickerSheets;

private:
    void SetAllStickersTouch(bool enabled);

    static inline Ref<StickerOnStageManager> m_Instance;
};

} // namespace plumette
