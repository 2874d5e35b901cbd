#pragma once

// The tray of a design step: its slots, its controller, and the manager that its view listens to.

#include "game/trays/DraggableScrollItemController.h"
#include "game/trays/ItemManager.h"

namespace plumette {

class ZQVHint;

/// A slot whose picture swells under the finger.
class VazaZevodDraggableItemContainer : public DraggableItemContainer {
public:
    static void Describe(Fields<VazaZevodDraggableItemContainer>& fields);

    void SetClickable(bool isClickable) { m_IsClickable = isClickable; }
    /// Gives a gem its own sound.
    void UpdateSFXs();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    /// In a club design the preview window answers the tap instead.
    void PlayTapSFX() override;
    void Clone() override;

private:
    bool m_IsClickable = true;
    /// Whose picture is swollen. The slot may show another entry by the time that the finger lifts.
    Ref<ScrollDataItem> m_PressedEntry;
};

/// Spaces a short list out so that it can loop, and centres one that does not scroll.
class CustomDraggableItemController : public DraggableScrollItemController {
public:
    static constexpr float BUTTON_CANCEL_MOVE_THRESHOLD = 25;

    static void Describe(Fields<CustomDraggableItemController>& fields);

    /// One that must not fire once the tray has been dragged.
    void AddButtonToCancel(UIButton* button);

    void InitContainers(int startItemIndex, bool isSnapping) override;
    bool OnTouchStart(ScrollTouchController& touch) override;
    void OnTouchMoved(ScrollTouchController& touch) override;

protected:
    void OnCreate() override;
    Ref<DraggableItemContainer> CreateDraggableItemContainer(SceneObject& slotObject) override;
    void UpdateItemContainerData(ItemContainer& slot, ScrollDataItem* entry) override;
    Vec2 MeasureRenderers(ScrollDataItem& entry) const override;

private:
    void CenterSlots();

    int m_ItemLimitForCustomPadding = 5;
    float m_CustomPaddingMultiplier = 1.5f;
    std::vector<Ref<UIButton>> m_ButtonsToCancel;
    Ref<ZQVHint> m_DragHint;

    bool m_HasModifiedPadding = false;
    bool m_CancelledButtons = false;
    /// What the drag position has come to across the moves of this touch.
    float m_Travel = 0;
    Vec3 m_InitialPosition{};
};

/// Highlights the earned entry that is tapped. Its observers get the `Ref<ItemContainer>` of each such tap
/// and of each drop, and the `Ref<ScrollTouchController>` as the tray is touched and dragged.
class SubjectItemManager : public ItemManager {
public:
    static void Describe(Fields<SubjectItemManager>& fields);

protected:
    static bool IsEarned(const ItemContainer& slot);

    void OnItemTouchBegin(ItemContainer& slot) override;
    void OnItemTouchTap(ItemContainer& slot) override;
    void OnItemTouchDrag(ItemContainer& slot) override;
    void OnItemTouchDrop(ItemContainer& slot) override;
    void OnItemTouchCancel(ItemContainer& slot) override;
    void OnScrollTouchBegin(ScrollTouchController& surface) override;
    void OnScrollTouchMove(ScrollTouchController& surface) override;

private:
    /// Undoes a press effect that scaled the slot itself.
    static void ResetScale(ItemContainer* slot);

    bool m_OnDragIdentityRotation = true;
    Ref<ItemContainer> m_SelectedItem;
};

} // namespace plumette
