#pragma once

#include "game/trays/ItemContainer.h"

namespace plumette {

class ScrollTouchController;

/// The part of a tray that owns its small pool of slots and puts entries into them. Where the slots go,
/// and how they move, is for ScrollItemController.
///
/// Its observers, normally an ItemManager, get one of these as the payload: `Ref<ItemContainer>`,
/// `Ref<ScrollTouchController>`, `Ref<UIButton>` or eNotifyState.
class BaseItemController : public SubjectObserver {
public:
    enum class eNotifyState { ITEM_SELECTED, ITEM_SNAPPED, SCROLL_FINISHED, SCROLL_STARTED };

    static void Describe(Fields<BaseItemController>& fields);

    Ref<ScrollData> GetScrollData() const { return m_ScrollData; }
    /// Shows another list from its start. Null changes nothing.
    virtual void SetScrollData(ScrollData* data);
    int ItemCount() const { return m_ScrollData ? m_ScrollData->Count() : 0; }
    // Both answer 0, the first entry, for one that is not in the list.
    int GetItemIndexByItemId(std::string_view itemId) const;
    int GetItemIndexByScrollDataItem(const ScrollDataItem* entry) const;

    const std::vector<Ref<ItemContainer>>& ItemContainers() const { return m_ItemContainers; }
    int SlotCount() const { return static_cast<int>(m_ItemContainers.size()); }
    ItemContainer& Slot(int index) const { return *m_ItemContainers.at(index); }
    /// The slot nearest the centre point; -1 until that has been looked for.
    int SelectedIndex() const { return m_SelectedIndex; }
    void EnableItemContainers(bool enable);

    bool IsVertical() const { return m_IsVertical; }
    /// The index, in a vector, of the coordinate along the tray.
    int Axis() const { return m_IsVertical ? 1 : 0; }
    int CrossAxis() const { return 1 - Axis(); }
    /// Which way along its axis the entries follow one another: +1 is rightwards, -1 downwards.
    float Run() const { return m_IsVertical ? -1 : 1; }
    /// The left or top end of the visible stretch.
    Transform& BeginClippingPoint() const { return *m_BeginClippingPoint; }
    Transform& EndClippingPoint() const { return *m_EndClippingPoint; }
    /// Midway between the two, unless authored.
    Transform& CenterPoint();
    SceneObject& ItemContainersParent();

    TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    bool AllowInputOnControllerMove() const { return m_AllowInputOnControllerMove; }
    const std::string& LayerMask() const { return m_LayerMask; }
    void SetLayerMask(std::string layerName);

    virtual void Initialize(bool force);
    /// Empties the slots.
    virtual void ClearScrollController();
    /// Fills and lays out the slots, from this entry on.
    virtual void InitContainers(int startItemIndex, bool isSnapping) = 0;
    virtual void FindSelectedComponent() = 0;
    virtual Ref<ScrollDataItem> GetSelectedComponent() = 0;

    virtual bool IsScrollingMomentum() const = 0;
    /// Since the present touch, or timed scroll, began.
    virtual bool IsItemControllerMoved() const = 0;
    virtual bool IsItemContainerDragged() const = 0;

    // From the touch surface. The first answers whether it should keep the touch.
    virtual bool OnTouchStart(ScrollTouchController& touch) = 0;
    virtual void OnTouchMoved(ScrollTouchController& touch) = 0;
    virtual void OnTouchEnd(ScrollTouchController& touch) = 0;
    /// The mouse wheel, turned over the tray: `notches` away from the user. True when it scrolled.
    virtual bool OnWheelTurned(float /*notches*/) { return false; }

    void OnNotify(ISubject& subject, const Value& args) override;

    /// The gap between slots.
    float FixedPadding = 50;
    /// A component above 0 replaces the entries' own size.
    Vec2 FixedColliderSize{};
    /// Shows the start entry at the begin point, and not at the centre.
    bool FirstItemAtBegin = true;
    bool DetectButtonsInItemContainer = false;

protected:
    void OnCreate() override { SetScrollData(m_InitialScrollData); }

    /// Adds the slot component to a new slot object. Subclasses add other kinds.
    virtual Ref<ItemContainer> CreateItemContainer(SceneObject& slotObject);
    /// Trims the pool to the number of entries, or grows it back towards the configured count.
    void AdjustNbItemContainer();
    /// Shows an entry in a slot, and puts away the one that was there.
    void SwapItemContainerData(ItemContainer& slot, ScrollDataItem& entry);
    virtual void UpdateItemContainerData(ItemContainer& slot, ScrollDataItem* entry);
    /// The size and centre that an entry's slot takes.
    virtual Bounds GetScrollDataItemColliderInfo(ScrollDataItem& entry) const;
    /// The size of a picture that has no collider.
    virtual Vec2 MeasureRenderers(ScrollDataItem& entry) const;
    void PlayRandomSelectionSFX() const;
    virtual void OnItemContainerTouched(ItemContainer& slot) = 0;

    Ref<ScrollData> m_ScrollData;
    std::vector<Ref<ItemContainer>> m_ItemContainers;
    int m_SelectedIndex = -1;
    bool m_IsInitialized = false;
    bool m_HandleMultipleTouch = true;
    Ref<SceneObject> m_ItemContainersParent;

private:
    void ResizePool(int count);
    void RemoveScrollDataItem(ItemContainer& slot);

    Ref<ScrollData> m_InitialScrollData;
    int m_NbItemContainer = 10;
    std::vector<AudioClipPtr> m_SFXSelectionItems;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_AllowInputOnControllerMove = false;
    float m_MoveThreshold = 0;
    Ref<Transform> m_BeginClippingPoint;
    Ref<Transform> m_EndClippingPoint;
    Ref<Transform> m_CenterPoint;
    bool m_IsVertical = false;
    std::string m_LayerMask = "GUI";
    bool m_LogButtonEvents = false;
};

} // namespace plumette
