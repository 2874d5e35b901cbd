#pragma once

#include "game/trays/ScrollItemController.h"

namespace plumette {

/// Moves a tray's slots, under a finger or over time, recycling those that leave the visible stretch and
/// stopping at the first and last entries. Distances and directions are along the tray's world axis.
class ScrollBehaviour {
public:
    explicit ScrollBehaviour(ScrollItemController& tray) : m_Tray(tray) {}
    virtual ~ScrollBehaviour() = default;

    /// A timed scroll is running: to an entry, in a loop or gliding.
    bool IsScrolling() const { return m_IsScrolling; }
    bool IsScrollLooping() const { return m_IsScrollLooping; }
    bool IsScrollControllerMoved() const { return m_IsScrollControllerMoved; }
    bool IsItemContainerTouched() const { return m_ItemContainerTouched; }
    bool IsItemContainerDragged() const { return m_IsItemContainerDragged; }
    int TopIndex() const { return m_TopIndex; }
    int BottomIndex() const { return m_BottomIndex; }
    int ScrollToIndex() const { return m_ScrollingToIndex; }
    /// A timed scroll to the entry of `ScrollToIndex` is running.
    bool IsScrollingToEntry() const;
    float CurrentVelocity() const { return m_CurrentVelocity; }
    int ScrollDirection() const { return static_cast<int>(m_ScrollDirectionModifier); }

    /// The slots have just been laid out in their own order.
    void ResetBounds();
    virtual void ResetScrollState();
    void Update();

    bool OnScrollTouchStart(ScrollTouchController& touch);
    void OnScrollTouchMoved(ScrollTouchController& touch);
    virtual void OnScrollTouchEnd(ScrollTouchController& touch);
    /// False when the tray's observers should not hear of it.
    virtual bool OnItemContainerTouched(const ItemContainer& slot);

    /// With `ignoreCurrentIndex`, the target passing the centre at the start does not end the scroll.
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex);
    void ScrollLoop(float velocity, bool upward);
    virtual void StopScroll() { OnScrollFinished(); }
    /// False when an end stop held the slots back.
    virtual bool MoveBy(float distance);

    bool IsScrollable = true;
    /// Whether timed scrolls halt while the game is paused.
    bool IsHandlingPauseManager = false;

protected:
    struct Sample {
        Vec3 position{};
        double time = 0;
    };

    virtual void BeginDrag() {}
    /// Follows the finger from the last sample to this position. False when the sample does not count.
    virtual bool Drag(Vec3 position);
    /// How far the last two samples lie apart.
    virtual float LastTravel() const;
    /// Over the last two samples, and the time since.
    float ReleaseSpeed() const;

    /// +1, -1, or 0 when the target is where it should be.
    virtual float CheckScrollDirection(bool closest);
    virtual bool HasTargetReachedCentre();
    virtual void CheckScrollEnd();
    /// From the selected slot to the centre.
    virtual float DistanceToCentre();
    /// About how far apart the entries lie, in the units of `MoveBy`; 0 when that is not known.
    virtual float EntrySpace();
    /// Sliding on after a release, with no entry to stop at.
    virtual bool IsGliding() const { return false; }
    /// How far inside its stop the slot at that end lies (+1 the end, -1 the begin); negative while it may
    /// come on.
    virtual float Overshoot(const ItemContainer& slot, float side);

    /// Glides onto the selected entry when the tray snaps at a speed, else finishes at once.
    void Settle(bool closest);
    void OnScrollFinished();
    int SelectedDataIndex() const { return m_Tray.GetSelectedComponentIndex(); }
    void Notify(ScrollTouchController& touch) const;

    ScrollItemController& m_Tray;
    Sample m_Last;
    Sample m_BeforeLast;
    /// From a drag position to the finger itself.
    Vec2 m_GrabOffset{};
    bool m_IsScrolling = false;
    bool m_IsScrollControllerMoved = false;
    bool m_IsWithinDragAngle = false;
    bool m_IgnoreScrollOnIndex = false;
    float m_CurrentVelocity = 0;
    float m_ScrollDirectionModifier = -1;
    int m_ScrollingToIndex = 0;

private:
    void Shift(float distance);
    void SwitchItemContainers(float side);
    void Notify(BaseItemController::eNotifyState state) const;

    /// How many scrolls have ended.
    int m_Finished = 0;
    /// The drag position that the slots have followed so far.
    float m_Followed = 0;
    int m_TopIndex = 0;
    int m_BottomIndex = 0;
    bool m_IsScrollLooping = false;
    bool m_ItemContainerTouched = false;
    bool m_IsItemContainerDragged = false;
};

} // namespace plumette
