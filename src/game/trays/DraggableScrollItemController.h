#pragma once

// Pulling an item out of its tray. The touched slot itself follows the finger, and a copy takes its place.

#include "framework/core/DistinctEvent.h"
#include "game/trays/ScrollItemController.h"

namespace plumette {

class DraggableItemContainerManager;

/// A slot that a finger can pull out across the tray's axis, when it shows a draggable entry.
class DraggableItemContainer : public ItemContainer {
public:
    static void Describe(Fields<DraggableItemContainer>& fields);

    /// It has been pulled out.
    bool HasBeenCloned() const { return m_HasBeenCloned; }
    bool IsDragging() const {
        return m_TouchState == TouchStates::TouchMove && m_TouchSubState == TouchSubStates::TouchDrag;
    }
    bool IsReadyForDestruction() const { return m_IsReadyForDestruction; }
    /// The copy that it left in the tray.
    Ref<ItemContainer> TrayPair() const { return m_TrayPair; }

    void CancelDragging();
    virtual void DestroyDraggableContainer();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    DistinctEvent<DraggableItemContainer&> OnItemDraggedOut;
    /// With the copy.
    Event<ItemContainer&> ContainerCloned;

    Ref<DraggableItemContainerManager> ItemContainersManager;
    Vec2 m_DragDeltaTolerance{30};
    bool m_AutoDestroy = true;
    /// Whether it takes touches beyond the tray's clip points.
    bool m_HandleTouchesOutOfBounds = true;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnAppPause(bool paused) override;
    void OnFrame() override { RepairPosition(false); }
    /// Leaves a copy in the tray.
    virtual void Clone();

private:
    bool IsDraggable() const;
    void FinishDragging();

    Ref<ItemContainer> m_TrayPair;
    bool m_HasBeenCloned = false;
    bool m_IsReadyForDestruction = false;
};

/// The parent of a drag-out tray's slots. It makes the copies, and owns the slots that are out.
class DraggableItemContainerManager : public Component {
public:
    /// Puts a copy of the slot in its place in the tray, and returns the copy.
    virtual Ref<ItemContainer> Clone(ItemContainer& slot);
    bool IsManaged(const SceneObject* slot) const;
    /// With null, all the slots that are out.
    void DestroyDraggableItemContainer(SceneObject* slot = nullptr);

    Ref<ScrollItemController> ScrollController;
    Event<ItemContainer&> ItemCloned;

protected:
    void OnDestroy() override { DestroyDraggableItemContainer(); }
    virtual void OnClone(ItemContainer& /*oldSlot*/, ItemContainer& /*newSlot*/) {}

private:
    std::vector<Ref<SceneObject>> m_CurrentDraggableItemContainers;
};

/// The game's own name for it, in scene data.
class CustomDraggableItemContainerManager : public DraggableItemContainerManager {};

/// A tray whose slots can be pulled out.
class DraggableScrollItemController : public ScrollItemController {
public:
    static void Describe(Fields<DraggableScrollItemController>& fields);

    void Initialize(bool force) override;

protected:
    Ref<ItemContainer> CreateItemContainer(SceneObject& slotObject) override;
    /// Subclasses add other kinds; the tray's settings are then copied in.
    virtual Ref<DraggableItemContainer> CreateDraggableItemContainer(SceneObject& slotObject);

private:
    Vec2 m_ItemDragDeltaTolerance{30};
    Ref<DraggableItemContainerManager> m_ItemContainersManager;
    bool m_ItemContainerIsDraggable = true;
    bool m_AutoDestroyDraggableItemContainer = true;
    bool m_HandleTouchesOutOfBounds = true;
};

} // namespace plumette
