#pragma once

#include "game/trays/BaseItemController.h"

namespace plumette {

class ScrollBehaviour;

/// A tray: lays its slots out along one axis between two clip points, keeps track of the one nearest the
/// centre, and leaves all motion to a ScrollBehaviour.
class ScrollItemController : public BaseItemController {
public:
    enum class eScrollBehaviour { STANDARD, MOMENTUM, ONESLIDE, CUSTOM };
    BOOST_DESCRIBE_NESTED_ENUM(eScrollBehaviour, STANDARD, MOMENTUM, ONESLIDE, CUSTOM)

    static void Describe(Fields<ScrollItemController>& fields);

    ScrollItemController();
    ~ScrollItemController() override;

    /// Null for a CUSTOM tray that has been given none; it then stands still.
    ScrollBehaviour* GetScrollBehaviour() const { return m_ScrollBehaviour.get(); }
    void SetScrollBehaviour(std::unique_ptr<ScrollBehaviour> behaviour);

    // Speeds are world units a second.
    float ScrollVelocity() const { return std::abs(m_ScrollVelocity); }
    void SetScrollVelocity(float speed) { m_ScrollVelocity = speed; }
    /// 0 snaps at once.
    float SnapSpeed() const { return std::max(m_SnapSpeed, 0.0f); }
    void SetSnapSpeed(float speed) { m_SnapSpeed = speed; }
    float Decceleration() const { return std::abs(m_Decceleration); }
    void SetDecceleration(float perSecond) { m_Decceleration = perSecond; }
    /// From this speed on, a one-slide release is a flick.
    float VelocityThreshold() const { return std::abs(m_VelocityThreshold); }
    void SetVelocityThreshold(float speed) { m_VelocityThreshold = speed; }
    /// The share of an item's space that a slow one-slide drag must cover.
    float ScrollThreshold() const { return std::clamp(m_ScrollThreshold, 0.01f, 0.5f); }
    void SetScrollThreshold(float share) { m_ScrollThreshold = share; }
    float MaxScrollableAngleRatio() const { return std::tan(glm::radians(m_MaxScrollableAngleInDegrees)); }
    float PaddingPerItem() const { return m_PaddingPerItem; }

    bool IsScrolling() const;
    /// Whether the content is longer than the visible stretch.
    bool IsScrollable() const;
    bool IsScrollingMomentum() const override;
    bool IsItemControllerMoved() const override;
    bool IsItemContainerDragged() const override;

    void Initialize(bool force) override;
    void ClearScrollController() override;
    void InitContainers(int startItemIndex, bool isSnapping) override;
    /// Lays the tray out again after its list's entries have changed.
    virtual void ResetScrollController();

    void FindSelectedComponent() override;
    Ref<ScrollDataItem> GetSelectedComponent() override;
    /// The index of the entry that the selected slot shows.
    int GetSelectedComponentIndex();
    float GetSelectedItemSpace() const;
    int CurrentDataItemIndex() const { return m_CurrentDataItemIndex; }
    int PreviousDataItemIndex() const { return m_PreviousDataItemIndex; }

    /// For each slot, the index of the entry that it shows.
    const std::vector<int>& ScrollItemReferenceIndex() const { return m_ScrollItemReferenceIndex; }
    /// 0 when no slot shows that entry.
    int GetItemContainerIndex(int dataIndex) const;
    // Slots and entries both wrap around.
    int GetPreviousIndex(int slot) const;
    int GetNextIndex(int slot) const;
    int GetPreviousDataIndex(int dataIndex) const;
    int GetNextDataIndex(int dataIndex) const;
    /// The slot at the begin end.
    virtual int GetTopIndex();
    virtual int GetBottomIndex();
    std::vector<Ref<ItemContainer>> GetItemContainersBefore(Vec3 position) const;
    std::vector<Ref<ItemContainer>> GetItemContainersAfter(Vec3 position) const;
    Ref<ItemContainer> GetItemContainerBefore(Vec3 position, std::string_view excludedId) const;
    Ref<ItemContainer> GetItemContainerAfter(Vec3 position, std::string_view excludedId) const;

    /// Shows the entry at once.
    virtual void SnapToItem(int index);
    void SnapToItem(const std::string& itemId);
    bool CanScrollToIndex(int index) const;
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest = true,
                          bool ignoreCurrentIndex = false);
    void ScrollTo(float velocity, const std::string& itemId, bool scrollToClosest = true,
                  bool ignoreCurrentIndex = false);
    void ScrollToNext() { ScrollTo(ScrollVelocity(), GetSelectedComponentIndex() + 1); }
    void ScrollToPrevious() { ScrollTo(ScrollVelocity(), GetSelectedComponentIndex() - 1); }
    void ScrollToNearest() { ScrollTo(ScrollVelocity(), GetSelectedComponentIndex()); }
    /// Without end, for a loopable tray. Upward is towards later entries; 0 stands for its own speed.
    void ScrollLoop(float velocity, bool upward);
    void StopScroll();
    void Scroll360Momentum();
    /// The length of all the entries laid out.
    virtual float CalculateScrollerDistance();

    bool OnTouchStart(ScrollTouchController& touch) override;
    void OnTouchMoved(ScrollTouchController& touch) override;
    void OnTouchEnd(ScrollTouchController& touch) override;
    /// A notch towards the user brings the next entry to the middle.
    bool OnWheelTurned(float notches) override;

    // For the behaviours and the drag-out manager.
    /// Makes a slot show an entry.
    void UpdateContainerImage(int slot, int dataIndex);
    /// Puts a slot one gap beyond `edge`: towards the end for side +1, towards the begin point for -1.
    void PlaceSlot(ItemContainer& slot, float edge, float side) const;
    /// The coordinate along the axis of the slot's edge on that side.
    float EdgeOf(const ItemContainer& slot, float side) const;
    void UpdateItemContainersList(ItemContainer& newSlot, const ItemContainer& oldSlot);

    bool IsLoopable = false;
    bool SnapItems = false;
    bool UseFixedSpacing = true;
    /// Spreads the slots out when the content fits.
    bool EvenlySpaceNonScrollable = true;
    /// Lets a one-slide tray bring its first and last entries to the centre.
    bool AreLimitItemsCentered = false;
    bool IgnoreTapOnScrollingMomentum = false;
    eScrollBehaviour ScrollBehaviourType = eScrollBehaviour::STANDARD;

protected:
    void OnFrame() override;
    void OnItemContainerTouched(ItemContainer& slot) override;

    virtual void InitBehaviour();
    virtual void DetectIsScrollable();
    void AssignPadding();
    void UpdateAllContainerImages(int start);
    virtual void CenterItemContainers(int start);
    /// The slot for which `cost` is least; the first of equals.
    int BestSlot(const std::function<float(const Transform&)>& cost) const;

    std::unique_ptr<ScrollBehaviour> m_ScrollBehaviour;
    std::vector<int> m_ScrollItemReferenceIndex;

private:
    void AdjustItemContainerPosition();
    float ClippedLength() const;
    float GetTotalColliderSpace() const;
    int GetVisibleCount() const;
    std::vector<Ref<ItemContainer>> SlotsOnSide(Vec3 position, float side) const;
    Ref<ItemContainer> NearestOnSide(Vec3 position, float side, std::string_view excludedId) const;

    float m_MaxScrollableAngleInDegrees = 30;
    float m_ScrollVelocity = 1136;
    float m_SnapSpeed = 0;
    float m_Decceleration = 5000;
    float m_VelocityThreshold = 1136;
    float m_ScrollThreshold = 0.25f;

    float m_PaddingPerItem = 0;
    int m_CurrentDataItemIndex = 0;
    int m_PreviousDataItemIndex = 0;
};

} // namespace plumette
