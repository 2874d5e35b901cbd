/*
 * Moves a tray by shifting a ring of slots and refilling those that leave the view with the
 * entries that come next. Drags and timed scrolls both go through MoveBy, which shifts, recycles
 * slots and pulls back at the stops of a tray that does not loop. ScrollTo and ScrollLoop only set
 * speed, direction and flags; Update does the moving, frame by frame, and CheckScrollEnd decides
 * when it is over. OnScrollFinished then centres a snapping tray, resets the state and tells the
 * observers.
 */
#include "game/trays/scrolling/ScrollBehaviour.h"

#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"
#include "game/trays/ScrollTouchController.h"

namespace plumette {
namespace {

using enum BaseItemController::eNotifyState;

/// Less than this is rounding, not movement.
constexpr float kNoDistance = 0.01f;

} // namespace

void ScrollBehaviour::ResetBounds() {
    m_TopIndex = 0;
    m_BottomIndex = m_Tray.SlotCount() - 1;
}

void ScrollBehaviour::ResetScrollState() {
    m_ItemContainerTouched = m_IsItemContainerDragged = m_IsScrollControllerMoved = false;
    m_IsScrolling = m_IsScrollLooping = m_IgnoreScrollOnIndex = false;
}

bool ScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touch) {
    BeginDrag();
    ResetScrollState();
    m_BeforeLast = m_Last = {touch.DragPositionOffSet(), Time::Now()};
    m_GrabOffset = touch.TouchStartPosition() - Vec2(m_Last.position);
    m_Followed = m_Last.position[m_Tray.Axis()];
    Notify(touch);
    return IsScrollable;
}

void ScrollBehaviour::OnScrollTouchMoved(ScrollTouchController& touch) {
    const bool mayScroll =
        IsScrollable && touch.TouchSubState() != ScrollTouchController::TouchSubStates::TouchFail;
    // Drag compares with m_Last, so it must run before the new sample replaces it.
    m_IsWithinDragAngle = mayScroll && Drag(touch.DragPositionOffSet());
    m_BeforeLast = std::exchange(m_Last, {touch.DragPositionOffSet(), Time::Now()});
    m_Tray.FindSelectedComponent();
    if (m_IsScrollControllerMoved)
        Notify(touch);
}

bool ScrollBehaviour::Drag(Vec3 position) {
    const Vec3 step = glm::abs(position - m_Last.position);
    // A step too far across the axis is refused: with a ratio of 0.5, 10 along and 5 across fails,
    // while 4 across passes. m_Followed stays put on refusal, so the next accepted step makes up
    // the missed travel.
    if (step[m_Tray.CrossAxis()] >= step[m_Tray.Axis()] * m_Tray.MaxScrollableAngleRatio())
        return false;
    const float along = position[m_Tray.Axis()];
    MoveBy(along - std::exchange(m_Followed, along));
    return true;
}

void ScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    Notify(touch);
    Settle(true);
}

float ScrollBehaviour::LastTravel() const {
    return (m_Last.position - m_BeforeLast.position)[m_Tray.Axis()];
}

float ScrollBehaviour::ReleaseSpeed() const {
    // Time runs from the sample before last until now, so a finger held still loses speed: a
    // travel of 30 gives 600 after 0.05 s but 100 after 0.3 s.
    const double seconds = Time::Now() - m_BeforeLast.time;
    return seconds > 0 ? static_cast<float>(LastTravel() / seconds) : 0;
}

bool ScrollBehaviour::OnItemContainerTouched(const ItemContainer& slot) {
    m_ItemContainerTouched = slot.TouchState() != ItemContainer::TouchStates::TouchEnd;
    m_IsItemContainerDragged =
        m_ItemContainerTouched &&
        (m_IsItemContainerDragged || slot.TouchSubState() == ItemContainer::TouchSubStates::TouchDrag);
    return true;
}

bool ScrollBehaviour::MoveBy(float distance) {
    if (std::abs(distance) < kNoDistance || m_Tray.SlotCount() == 0)
        return true;
    // The side from which further entries come into view.
    const float side = distance * m_Tray.Run() < 0 ? +1 : -1;
    Shift(distance);
    SwitchItemContainers(side);

    const int outermost = side > 0 ? m_BottomIndex : m_TopIndex;
    const bool isAtEnd = !m_Tray.IsLoopable && m_Tray.ScrollItemReferenceIndex()[outermost] ==
                                                   (side > 0 ? m_Tray.ItemCount() - 1 : 0);
    // With Run 1 and a distance of -30, side is +1; an overshoot of 10 is shifted back, which
    // leaves 20 of travel, and the caller gets false.
    const float overshoot = isAtEnd ? std::max(Overshoot(m_Tray.Slot(outermost), side), 0.0f) : 0;
    Shift(side * m_Tray.Run() * overshoot);
    // A drag that runs into the stop has scrolled all the same, and must not end as a tap.
    m_IsScrollControllerMoved |= std::abs(distance) - overshoot > kNoDistance;
    return overshoot == 0;
}

float ScrollBehaviour::Overshoot(const ItemContainer& slot, float side) {
    // The gap between the clipping point and the entry's outer edge, less the allowed padding:
    // clip 100, edge 80 and padding 5, with side and Run both 1, give 15. It is negative while the
    // entry still reaches past the clipping point.
    const Transform& clip = side > 0 ? m_Tray.EndClippingPoint() : m_Tray.BeginClippingPoint();
    return side * m_Tray.Run() * (clip.Position()[m_Tray.Axis()] - m_Tray.EdgeOf(slot, side)) -
           m_Tray.PaddingPerItem();
}

void ScrollBehaviour::Shift(float distance) {
    Vec3 offset{};
    offset[m_Tray.Axis()] = distance;
    for (const auto& slot : m_Tray.ItemContainers())
        slot->GetTransform().SetPosition(slot->GetTransform().Position() + offset);
}

void ScrollBehaviour::SwitchItemContainers(float side) {
    int& leaving = side > 0 ? m_TopIndex : m_BottomIndex;
    int& outermost = side > 0 ? m_BottomIndex : m_TopIndex;
    const float clip =
        (side > 0 ? m_Tray.BeginClippingPoint() : m_Tray.EndClippingPoint()).Position()[m_Tray.Axis()];

    // One large shift may push out several slots, so this repeats; the entry count bounds it.
    for (int pass = 0; pass < m_Tray.ItemCount(); ++pass) {
        ItemContainer& slot = m_Tray.Slot(leaving);
        const int lastShown = m_Tray.ScrollItemReferenceIndex()[outermost];
        const int next =
            side > 0 ? m_Tray.GetNextDataIndex(lastShown) : m_Tray.GetPreviousDataIndex(lastShown);
        const bool hasLeft = side * m_Tray.Run() * (clip - m_Tray.EdgeOf(slot, side)) > 0;
        // Without looping, the next data index must really go on in this direction: after entry 9
        // of 0 to 9, a wrap to 0 gives -9 and stops the recycling.
        if (!hasLeft || (!m_Tray.IsLoopable && side * (next - lastShown) <= 0))
            return;

        const float edge = m_Tray.EdgeOf(m_Tray.Slot(outermost), side);
        m_Tray.UpdateContainerImage(leaving, next);
        m_Tray.PlaceSlot(slot, edge, side);
        // The ring turns by one: with slots 0 to 4 and side +1, slot 0 goes behind 4 and becomes
        // the bottom, and 1 becomes the top.
        outermost = leaving;
        leaving = side > 0 ? m_Tray.GetNextIndex(leaving) : m_Tray.GetPreviousIndex(leaving);
    }
}

void ScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (!IsScrollable || m_Tray.SlotCount() == 0)
        return;
    const int last = m_Tray.ItemCount() - 1;
    // An index beyond either end of a looping tray lands on the opposite end, however far out it
    // is: with 10 entries, 12 gives 0 and -3 gives 9.
    m_ScrollingToIndex = !m_Tray.IsLoopable ? std::clamp(index, 0, last)
                         : index < 0        ? last
                         : index > last     ? 0
                                            : index;
    m_IsScrollLooping = false;
    m_CurrentVelocity = std::abs(velocity);
    m_IgnoreScrollOnIndex = ignoreCurrentIndex;

    m_Tray.FindSelectedComponent();
    const float direction = CheckScrollDirection(scrollToClosest);
    if (direction != 0)
        m_ScrollDirectionModifier = direction;
    // A zero direction means the entry is centred already, so nothing starts, unless
    // ignoreCurrentIndex asks for a way round in the last direction.
    m_IsScrolling = direction != 0 || ignoreCurrentIndex;
    if (m_IsScrolling)
        Notify(SCROLL_STARTED);
}

float ScrollBehaviour::CheckScrollDirection(bool closest) {
    const int ahead = m_ScrollingToIndex - SelectedDataIndex();
    const float forward = -m_Tray.Run();
    if (ahead == 0)
        return std::abs(DistanceToCentre()) < kNoDistance ? 0 : glm::sign(DistanceToCentre());
    if (!m_Tray.IsLoopable)
        return ahead > 0 ? forward : -forward;
    if (!closest)
        return forward;
    const int count = m_Tray.ItemCount();
    // Exactly half way round, as with -5 of 10 entries, both ways are equally long, so the tray
    // keeps its present direction.
    if (-2 * ahead == count)
        return m_ScrollDirectionModifier;
    // With 10 entries, -8 is the same as 2 ahead, and 4 <= 10 goes forward; 7 ahead doubles to 14
    // and goes back.
    return 2 * (ahead > 0 ? ahead : ahead + count) <= count ? forward : -forward;
}

void ScrollBehaviour::ScrollLoop(float velocity, bool upward) {
    m_IsScrolling = m_IsScrollLooping = true;
    m_CurrentVelocity = std::abs(velocity);
    m_ScrollDirectionModifier = upward ? -m_Tray.Run() : m_Tray.Run();
}

void ScrollBehaviour::Update() {
    if (!m_IsScrolling || (IsHandlingPauseManager && PauseManager::Instance().IsPaused()))
        return;
    float distance = m_ScrollDirectionModifier * m_CurrentVelocity * Time::Delta();
    // A long frame must not carry the entry that the tray scrolls to past the centre, from where it would
    // go on round, or turn back: such a scroll moves a quarter of an entry at a time, and looks for its end
    // after each. A glide slows down once a frame, and has no entry to stop at.
    const float space = IsScrollingToEntry() ? EntrySpace() : 0;
    // An entry space of 100 makes pieces of 25, so a distance of -60 is moved as -25, -25 and -10.
    const float piece = space > 1 ? space / 4 : std::abs(distance);
    // What the end of the scroll starts is left to the next frame.
    for (const int finished = m_Finished;;) {
        const float part = std::clamp(distance, -piece, piece);
        distance -= part;
        const bool isFree = MoveBy(part);
        m_Tray.FindSelectedComponent();
        if (!isFree)
            return ResetScrollState();
        CheckScrollEnd();
        if (!m_IsScrolling || m_Finished != finished || std::abs(distance) < kNoDistance)
            return;
    }
}

bool ScrollBehaviour::IsScrollingToEntry() const {
    return m_IsScrolling && !m_IsScrollLooping && !IsGliding();
}

float ScrollBehaviour::EntrySpace() {
    const int slot = m_Tray.SelectedIndex();
    return slot >= 0 && slot < m_Tray.SlotCount() ? std::abs(m_Tray.GetSelectedItemSpace()) : 0;
}

float ScrollBehaviour::DistanceToCentre() {
    const Vec3 selected = m_Tray.Slot(m_Tray.SelectedIndex()).GetTransform().Position();
    return (m_Tray.CenterPoint().Position() - selected)[m_Tray.Axis()];
}

bool ScrollBehaviour::HasTargetReachedCentre() {
    // In direction +1, 5 still to go gives 5, and 3 past the centre gives -3, which counts as
    // reached.
    return DistanceToCentre() * m_ScrollDirectionModifier <= 0;
}

void ScrollBehaviour::CheckScrollEnd() {
    if (m_IsScrollLooping)
        return;
    // Once another entry has been selected, the target counts again when it comes round.
    if (SelectedDataIndex() != m_ScrollingToIndex)
        m_IgnoreScrollOnIndex = false;
    else if (!m_IgnoreScrollOnIndex && HasTargetReachedCentre())
        OnScrollFinished();
}

void ScrollBehaviour::Settle(bool closest) {
    if (m_Tray.SnapItems && m_Tray.SnapSpeed() > 0)
        ScrollTo(m_Tray.SnapSpeed(), SelectedDataIndex(), closest, false);
    else
        m_IsScrolling = false;
    // Covers a tray that is centred already or does not snap: observers hear of the end though no
    // scroll ran.
    if (!m_IsScrolling)
        OnScrollFinished();
}

void ScrollBehaviour::OnScrollFinished() {
    // Counted before the observers are told, so that Update stops for this frame even if one of
    // them starts a new scroll.
    ++m_Finished;
    if (m_Tray.SnapItems && m_Tray.SlotCount() > 0) {
        m_Tray.FindSelectedComponent();
        if (IsScrollable)
            MoveBy(DistanceToCentre());
        Notify(ITEM_SNAPPED);
    }
    // Reset before SCROLL_FINISHED, so that a scroll an observer starts on it survives; one
    // started on ITEM_SNAPPED is wiped here.
    ResetScrollState();
    Notify(SCROLL_FINISHED);
}

void ScrollBehaviour::Notify(ScrollTouchController& touch) const {
    m_Tray.NotifyObservers(Value::Of(Ref(&touch)));
}

void ScrollBehaviour::Notify(BaseItemController::eNotifyState state) const {
    m_Tray.NotifyObservers(Value::Of(state));
}

} // namespace plumette
