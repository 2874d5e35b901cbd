/*
 * Lays a row of slots over the entries of a ScrollData, tracks which entry each slot shows and
 * which slot is nearest the centre, and leaves the movement to a replaceable ScrollBehaviour.
 * Initialize comes first, since it makes the behaviour and sizes the slot-to-entry index;
 * InitContainers then fills, measures, spaces and places the slots. Touches and frames are passed
 * on to the behaviour, while changes of selection and touches that did not scroll go to the
 * observers. A tray may have no behaviour, so calls into it follow a null check.
 */
#include "game/trays/ScrollItemController.h"

#include "base/Log.h"
#include "game/scene/GenericFunctions.h"
#include "game/trays/ScrollTouchController.h"
#include "game/trays/scrolling/MomentumScrollBehaviour.h"
#include "game/trays/scrolling/OneSlideScrollBehaviour.h"

namespace plumette {

ScrollItemController::ScrollItemController() = default;
// Destroying the owned behaviour needs its complete type, which is known in this file.
ScrollItemController::~ScrollItemController() = default;

void ScrollItemController::Describe(Fields<ScrollItemController>& fields) {
    using Self = ScrollItemController;
    fields.Inherit<BaseItemController>();
    fields.Add("m_ScrollBehaviourType", &Self::ScrollBehaviourType).Add("m_IsLoopable", &Self::IsLoopable);
    fields.Add("m_MaxScrollableAngleInDegrees", &Self::m_MaxScrollableAngleInDegrees);
    fields.Add("m_SnapItems", &Self::SnapItems).Add("m_SnapSpeed", &Self::m_SnapSpeed);
    fields.Add("m_ScrollVelocity", &Self::m_ScrollVelocity).Add("m_Decceleration", &Self::m_Decceleration);
    fields.Add("m_IgnoreTapOnScrollingMomentum", &Self::IgnoreTapOnScrollingMomentum);
    fields.Add("m_AreLimitItemsCentered", &Self::AreLimitItemsCentered);
    fields.Add("m_VelocityThreshold", &Self::m_VelocityThreshold)
        .Add("m_ScrollThreshold", &Self::m_ScrollThreshold);
    fields.Add("m_UseFixedSpacing", &Self::UseFixedSpacing);
    fields.Add("m_EvenlySpaceNonScrollable", &Self::EvenlySpaceNonScrollable);
}

void ScrollItemController::Initialize(bool force) {
    if (m_IsInitialized && !force)
        return;
    BaseItemController::Initialize(force);
    InitBehaviour();
    // Indexed by slot and holding the index of the entry shown there. The zeros are placeholders
    // until UpdateContainerImage writes the real ones.
    m_ScrollItemReferenceIndex.assign(SlotCount(), 0);
}

void ScrollItemController::InitBehaviour() {
    switch (ScrollBehaviourType) {
    case eScrollBehaviour::STANDARD: m_ScrollBehaviour = std::make_unique<ScrollBehaviour>(*this); break;
    case eScrollBehaviour::MOMENTUM:
        m_ScrollBehaviour = std::make_unique<MomentumScrollBehaviour>(*this);
        break;
    case eScrollBehaviour::ONESLIDE:
        m_ScrollBehaviour = std::make_unique<OneSlideScrollBehaviour>(*this);
        break;
    // Leaves the behaviour given to SetScrollBehaviour in place, even on a forced Initialize. If
    // none was given, the pointer stays null.
    case eScrollBehaviour::CUSTOM: break;
    }
}

void ScrollItemController::SetScrollBehaviour(std::unique_ptr<ScrollBehaviour> behaviour) {
    m_ScrollBehaviour = std::move(behaviour);
    // Without this, the next forced Initialize would replace the given behaviour with one of the
    // built-in kinds.
    ScrollBehaviourType = eScrollBehaviour::CUSTOM;
}

void ScrollItemController::ClearScrollController() {
    if (m_ScrollBehaviour)
        m_ScrollBehaviour->ResetScrollState();
    BaseItemController::ClearScrollController();
}

void ScrollItemController::ResetScrollController() {
    Initialize(false);
    if (!m_ScrollData)
        return;
    ClearScrollController();
    AdjustNbItemContainer();
    InitContainers(0, false);
}

// The order matters: sizes depend on the entries in the slots, padding on the sizes, scrollability
// on the padding, and positions on both. Bounds and centring come after the slots are placed, and
// the selection is read from their final positions.
void ScrollItemController::InitContainers(int startItemIndex, bool /*isSnapping*/) {
    EnableItemContainers(true);
    // Forgets the selected slot, so that FindSelectedComponent refreshes the data indexes even if
    // the same slot is nearest again.
    m_SelectedIndex = -1;
    if (ItemCount() == 0)
        return;
    UpdateAllContainerImages(startItemIndex);
    AssignPadding();
    DetectIsScrollable();
    // Replaces the padding from AssignPadding with one that also leaves a gap after the last slot.
    // With a length of 10, three slots and sizes adding up to 4, each of the four gaps is (10 - 4)
    // / 4 = 1.5.
    if (!IsScrollable() && EvenlySpaceNonScrollable)
        m_PaddingPerItem = (ClippedLength() - GetTotalColliderSpace()) / (SlotCount() + 1);
    AdjustItemContainerPosition();
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->ResetBounds();
        CenterItemContainers(startItemIndex);
    }
    FindSelectedComponent();
}

void ScrollItemController::UpdateAllContainerImages(int start) {
    // Keeps the last slots filled without wrapping. With 10 entries and 4 slots, a start of 8
    // becomes 6 and the slots show 6 to 9; a looping tray shows 8, 9, 0, 1 instead.
    if (!IsLoopable)
        start = std::clamp(start, 0, std::max(ItemCount() - SlotCount(), 0));
    for (int slot = 0; slot < SlotCount(); ++slot)
        UpdateContainerImage(slot, (start + slot) % ItemCount());
}

void ScrollItemController::UpdateContainerImage(int slotIndex, int dataIndex) {
    // Written before the early return below, because an entry can have a new index while its slot
    // still shows it.
    m_ScrollItemReferenceIndex.at(slotIndex) = dataIndex;
    ItemContainer& slot = Slot(slotIndex);
    ScrollDataItem& entry = *m_ScrollData->ComponentList().at(dataIndex);
    // The same entry is not enough to skip the work: its picture must also still hang under this
    // slot, or it has to be fetched again.
    if (slot.GetScrollDataItem() == &entry && slot.Item() && slot.Item()->Parent() == &slot.Object())
        return;
    SwapItemContainerData(slot, entry);
    if (UseFixedSpacing || FixedColliderSize != Vec2(0)) {
        const Bounds box = GetScrollDataItemColliderInfo(entry);
        slot.Box().Center = box.center;
        slot.Box().Size = box.size;
    }
}

void ScrollItemController::UpdateItemContainersList(ItemContainer& newSlot, const ItemContainer& oldSlot) {
    // The new slot takes the old one's position in the list, so the slot-to-entry index and
    // m_SelectedIndex stay valid.
    std::ranges::replace(m_ItemContainers, &oldSlot, Ref(&newSlot));
}

// Measured straight between the two points, so it equals the length along the axis only when they
// are level across it.
float ScrollItemController::ClippedLength() const {
    return glm::distance(BeginClippingPoint().Position(), EndClippingPoint().Position());
}

// World size of what the slots hold now, not of the whole list. Slots whose entry is not shown in
// the tray add nothing.
float ScrollItemController::GetTotalColliderSpace() const {
    float total = 0;
    for (const auto& slot : m_ItemContainers) {
        if (const auto entry = slot->GetScrollDataItem(); entry && entry->ShowInTray)
            total += slot->Box().WorldBounds().size[Axis()];
    }
    return total;
}

int ScrollItemController::GetVisibleCount() const {
    return std::ranges::count_if(m_ScrollData->ComponentList(),
                                 [](const auto& entry) { return entry->ShowInTray; });
}

void ScrollItemController::AssignPadding() {
    // Without fixed spacing the free length is shared among the shown entries, and it turns
    // negative when the slots are longer than the clipped part. The lower limit of 1 avoids
    // dividing by zero when no entry is shown.
    m_PaddingPerItem = UseFixedSpacing
                           ? FixedPadding
                           : (ClippedLength() - GetTotalColliderSpace()) / std::max(GetVisibleCount(), 1);
}

float ScrollItemController::CalculateScrollerDistance() {
    // With this padding the result exceeds the clipped length just when the slots alone do. For a
    // length of 10, sizes of 12 and four shown entries, the padding is -0.5 and the distance 12 -
    // 1.5 = 10.5.
    if (!UseFixedSpacing)
        return GetTotalColliderSpace() + m_PaddingPerItem * (GetVisibleCount() - 1);
    // Sizes are those of the slots' own space.
    const float scale = std::abs(ItemContainersParent().GetTransform().WorldScale()[Axis()]);
    float length = 0;
    // Covers the whole list, including entries that have no slot at present. Three entries of size
    // 2 at a scale of 0.5 with a padding of 1 give 3 * (1 + 1) = 6.
    for (const auto& entry : m_ScrollData->ComponentList())
        length += m_PaddingPerItem + GetScrollDataItemColliderInfo(*entry).size[Axis()] * scale;
    return length;
}

void ScrollItemController::DetectIsScrollable() {
    // Content that fits exactly does not scroll.
    if (m_ScrollBehaviour)
        m_ScrollBehaviour->IsScrollable = CalculateScrollerDistance() > ClippedLength();
}

// World coordinate of the slot's edge facing the end of the tray for a `side` of +1, or the
// beginning for -1. With a centre of 3, an extent of 1 and a Run() of -1, the end edge is at 2.
float ScrollItemController::EdgeOf(const ItemContainer& slot, float side) const {
    const Bounds box = slot.Box().WorldBounds();
    return box.center[Axis()] + side * Run() * box.Extents()[Axis()];
}

void ScrollItemController::PlaceSlot(ItemContainer& slot, float edge, float side) const {
    Transform& transform = slot.GetTransform();
    Vec3 position = transform.Position();
    // Shifts the slot until its near edge lies one padding beyond `edge`. With `edge` 10, padding
    // 2, Run() 1 and a near edge now at 5, it moves by 10 + 2 - 5 = 7, which brings that edge to
    // 12. Placing towards the beginning mirrors this with a `side` of -1.
    position[Axis()] += edge + side * Run() * m_PaddingPerItem - EdgeOf(slot, -side);
    transform.SetPosition(position);

    using enum ScrollDataItem::eAlignment;
    const ScrollDataItem& entry = *slot.GetScrollDataItem();
    const Bounds box = slot.Box().WorldBounds();
    // The sign points away from the side aligned to, since the slot is pushed inwards from there.
    const float away = entry.m_Alignment == CENTER ? 0 : entry.m_Alignment == LEFT_OR_BOTTOM ? 1 : -1;
    Vec3 local = transform.LocalPosition();
    // The last term makes up for a box that is not centred on the slot's origin. In an unscaled
    // parent, LEFT_OR_BOTTOM with padding 1 and an extent of 2 puts the box centre at 3, so the
    // box runs from 1 to 5.
    local[CrossAxis()] =
        away * (entry.m_AlignmentPadding + box.Extents()[CrossAxis()]) + (position - box.center)[CrossAxis()];
    transform.SetLocalPosition(local);
}

void ScrollItemController::AdjustItemContainerPosition() {
    float edge = BeginClippingPoint().Position()[Axis()];
    for (const auto& slot : m_ItemContainers) {
        PlaceSlot(*slot, edge, +1);
        // Measured after the slot has moved, as the next one is placed against this edge.
        edge = EdgeOf(*slot, +1);
    }
}

// Needs a behaviour, which the caller has checked.
void ScrollItemController::CenterItemContainers(int start) {
    // Not simply slot 0, because the start may have been clamped: with 10 entries and 4 slots,
    // entry 8 sits in slot 2.
    const ItemContainer& slot = Slot(GetItemContainerIndex(start));
    const float firstEdge = BeginClippingPoint().Position()[Axis()] + Run() * m_PaddingPerItem;
    const float distance = FirstItemAtBegin
                               ? firstEdge - EdgeOf(slot, -1)
                               : (CenterPoint().Position() - slot.GetTransform().Position())[Axis()];
    // Content that fits has nowhere to go: its two end stops would contradict each other.
    if (IsScrollable())
        m_ScrollBehaviour->MoveBy(distance);
    // Done even when nothing moved, so that the tray starts from a cleared scroll state.
    m_ScrollBehaviour->ResetScrollState();
}

// Slot with the lowest cost, the first of them on a tie. With no slots it returns 0, which is then
// no valid slot.
int ScrollItemController::BestSlot(const std::function<float(const Transform&)>& cost) const {
    const auto best = std::ranges::min_element(
        m_ItemContainers, {}, [&cost](const auto& slot) { return cost(slot->GetTransform()); });
    return static_cast<int>(best - m_ItemContainers.begin());
}

void ScrollItemController::FindSelectedComponent() {
    if (SlotCount() == 0)
        return;
    const float centre = CenterPoint().Position()[Axis()];
    const auto distance = [&](const Transform& slot) { return std::abs(slot.Position()[Axis()] - centre); };
    const bool wasKnown = m_SelectedIndex >= 0 && m_SelectedIndex < SlotCount();
    const int old = wasKnown ? m_SelectedIndex : 0;
    const int nearest = BestSlot(distance);
    // Another slot must be strictly nearer to take over, so two slots at equal distance do not
    // swap the selection back and forth.
    m_SelectedIndex =
        distance(Slot(nearest).GetTransform()) < distance(Slot(old).GetTransform()) ? nearest : old;
    if (wasKnown && m_SelectedIndex == old)
        return;

    m_CurrentDataItemIndex = m_ScrollItemReferenceIndex[m_SelectedIndex];
    // Read through the slot that was selected before, or slot 0 when none was known.
    m_PreviousDataItemIndex = m_ScrollItemReferenceIndex[old];
    // A first selection that falls on slot 0 is therefore silent, while one on another slot is
    // announced.
    if (m_SelectedIndex != old) {
        NotifyObservers(Value::Of(eNotifyState::ITEM_SELECTED));
        PlayRandomSelectionSFX();
    }
}

int ScrollItemController::GetSelectedComponentIndex() {
    Initialize(false);
    if (m_SelectedIndex < 0 || m_SelectedIndex >= SlotCount())
        FindSelectedComponent();
    // Gives the index of the entry, not of the slot, and -1 when there are no slots.
    return SlotCount() == 0 ? -1 : m_ScrollItemReferenceIndex.at(m_SelectedIndex);
}

Ref<ScrollDataItem> ScrollItemController::GetSelectedComponent() {
    const int index = GetSelectedComponentIndex();
    // The slot index can still hold 0 while the list is empty, so the range is checked before the
    // list is read.
    return index >= 0 && index < ItemCount() ? m_ScrollData->ComponentList()[index] : nullptr;
}

float ScrollItemController::GetSelectedItemSpace() const {
    const ItemContainer& slot = Slot(m_SelectedIndex);
    const Bounds box = slot.Box().WorldBounds();
    return (box.size + slot.GetTransform().Position() - box.center)[Axis()] * 2 + m_PaddingPerItem;
}

int ScrollItemController::GetItemContainerIndex(int dataIndex) const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (m_ScrollItemReferenceIndex[slot] == dataIndex)
            return slot;
    }
    // An entry that is in no slot also gives 0, so the caller cannot tell it from one that slot 0
    // shows.
    return 0;
}

int ScrollItemController::GetPreviousIndex(int slot) const {
    // A plain remainder would not wrap backwards: in C++, -1 % 5 is -1. There must be at least one
    // slot.
    return GenericFunctions::Modulo(slot - 1, SlotCount());
}

int ScrollItemController::GetNextIndex(int slot) const {
    return (slot + 1) % SlotCount();
}

int ScrollItemController::GetPreviousDataIndex(int dataIndex) const {
    // Wraps from the first entry to the last whether or not the tray loops, so the caller has to
    // stop at the ends.
    return GenericFunctions::Modulo(dataIndex - 1, ItemCount());
}

int ScrollItemController::GetNextDataIndex(int dataIndex) const {
    return (dataIndex + 1) % ItemCount();
}

// Index of the slot nearest the beginning by its position now, which need not be slot 0 once slots
// have been moved round.
int ScrollItemController::GetTopIndex() {
    return BestSlot([this](const Transform& slot) { return Run() * slot.Position()[Axis()]; });
}

int ScrollItemController::GetBottomIndex() {
    return BestSlot([this](const Transform& slot) { return -Run() * slot.Position()[Axis()]; });
}

// Nearest first.
std::vector<Ref<ItemContainer>> ScrollItemController::SlotsOnSide(Vec3 position, float side) const {
    const auto beyond = [&](const Ref<ItemContainer>& slot) {
        // Distance from `position` towards the chosen side, negative for slots on the other side.
        return side * Run() * (slot->GetTransform().Position() - position)[Axis()];
    };
    // A copy, so filtering and sorting leave the tray's own slot order alone.
    auto slots = m_ItemContainers;
    // A slot exactly at `position` belongs to neither side. With slots at 1, 4 and 6, position 4
    // and Run() 1, the side before holds only the slot at 1.
    std::erase_if(slots, [&beyond](const auto& slot) { return beyond(slot) <= 0; });
    std::ranges::stable_sort(slots, {}, beyond);
    return slots;
}

Ref<ItemContainer> ScrollItemController::NearestOnSide(Vec3 position, float side,
                                                       std::string_view excludedId) const {
    for (const auto& slot : SlotsOnSide(position, side)) {
        // Compares item ids, not slots, so several slots with the excluded id are passed over.
        if (slot->ItemId() != excludedId)
            return slot;
    }
    return nullptr;
}

std::vector<Ref<ItemContainer>> ScrollItemController::GetItemContainersBefore(Vec3 position) const {
    return SlotsOnSide(position, -1);
}

std::vector<Ref<ItemContainer>> ScrollItemController::GetItemContainersAfter(Vec3 position) const {
    return SlotsOnSide(position, +1);
}

Ref<ItemContainer> ScrollItemController::GetItemContainerBefore(Vec3 position,
                                                                std::string_view excludedId) const {
    return NearestOnSide(position, -1, excludedId);
}

Ref<ItemContainer> ScrollItemController::GetItemContainerAfter(Vec3 position,
                                                               std::string_view excludedId) const {
    return NearestOnSide(position, +1, excludedId);
}

void ScrollItemController::SnapToItem(int index) {
    Initialize(false);
    if (index < 0 || index >= ItemCount())
        return;
    // Jumps by laying the slots out afresh from this entry, with no scrolling in between. An index
    // out of range has left the tray as it was.
    ClearScrollController();
    InitContainers(index, true);
}

void ScrollItemController::SnapToItem(const std::string& itemId) {
    if (const int index = m_ScrollData ? m_ScrollData->GetIndex(itemId) : -1; index >= 0)
        SnapToItem(index);
    else
        Log::Warning("SnapToItem: Invalid index to snap to, requested name was: {}", itemId);
}

bool ScrollItemController::OnWheelTurned(float notches) {
    // A positive turn goes towards lower indexes. Turns too small to round to a whole step are not
    // taken.
    const int steps = RoundToInt(-notches);
    if (steps == 0 || ItemCount() == 0 || IsItemContainerDragged())
        return false;
    // A notch while the tray is still on its way to an entry goes on from that entry, however long ago it
    // was asked for: the entry in the middle then is one that the tray is passing.
    const bool goesOn = m_ScrollBehaviour && m_ScrollBehaviour->IsScrollingToEntry();
    // If the tray is on its way to entry 6 and passes entry 4, a turn of -1 aims for 7, not 5.
    int target = (goesOn ? m_ScrollBehaviour->ScrollToIndex() : GetSelectedComponentIndex()) + steps;
    // The count is added before the second remainder because the first can be negative: one step
    // back from 0 among 5 gives (-1 + 5) % 5 = 4.
    target = IsLoopable ? (target % ItemCount() + ItemCount()) % ItemCount()
                        : std::clamp(target, 0, ItemCount() - 1);
    if (!CanScrollToIndex(target))
        return false;
    ScrollTo(ScrollVelocity(), target);
    return true;
}

bool ScrollItemController::CanScrollToIndex(int index) const {
    // A looping tray accepts any index, even a negative one. At least two slots are required
    // either way.
    return m_ScrollData && SlotCount() > 1 && (IsLoopable || (index >= 0 && index < ItemCount()));
}

void ScrollItemController::ScrollTo(float velocity, int index, bool scrollToClosest,
                                    bool ignoreCurrentIndex) {
    // A target that cannot be reached is ignored without a message; only the overload by id logs a
    // warning.
    if (m_ScrollBehaviour && CanScrollToIndex(index))
        m_ScrollBehaviour->ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::ScrollTo(float velocity, const std::string& itemId, bool scrollToClosest,
                                    bool ignoreCurrentIndex) {
    if (const int index = m_ScrollData ? m_ScrollData->GetIndex(itemId) : -1; index >= 0)
        ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
    else
        Log::Warning("Invalid index to scroll to");
}

void ScrollItemController::ScrollLoop(float velocity, bool upward) {
    // A velocity of 0 stands for the tray's own, so it cannot be used to stop a loop.
    if (m_ScrollBehaviour && IsLoopable)
        m_ScrollBehaviour->ScrollLoop(velocity == 0 ? ScrollVelocity() : velocity, upward);
}

void ScrollItemController::StopScroll() {
    if (m_ScrollBehaviour)
        m_ScrollBehaviour->StopScroll();
}

void ScrollItemController::Scroll360Momentum() {
    // The cast gives null for other behaviours and for none at all, so the call then does nothing.
    if (auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(m_ScrollBehaviour.get()))
        momentum->Scroll360();
}

bool ScrollItemController::IsScrolling() const {
    return m_ScrollBehaviour && m_ScrollBehaviour->IsScrolling();
}

bool ScrollItemController::IsScrollable() const {
    // False without a behaviour, which lets such a tray use the even spacing in InitContainers.
    return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollable;
}

bool ScrollItemController::IsScrollingMomentum() const {
    const auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(m_ScrollBehaviour.get());
    return momentum && momentum->IsScrollingMomentum();
}

bool ScrollItemController::IsItemControllerMoved() const {
    return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollControllerMoved();
}

bool ScrollItemController::IsItemContainerDragged() const {
    return m_ScrollBehaviour && m_ScrollBehaviour->IsItemContainerDragged();
}

void ScrollItemController::OnFrame() {
    if (m_ScrollBehaviour)
        m_ScrollBehaviour->Update();
}

bool ScrollItemController::OnTouchStart(ScrollTouchController& touch) {
    // False when there is no behaviour or when it declines the touch.
    return m_ScrollBehaviour && m_ScrollBehaviour->OnScrollTouchStart(touch);
}

void ScrollItemController::OnTouchMoved(ScrollTouchController& touch) {
    if (m_ScrollBehaviour)
        m_ScrollBehaviour->OnScrollTouchMoved(touch);
}

void ScrollItemController::OnTouchEnd(ScrollTouchController& touch) {
    // Only a touch that scrolled ends in the behaviour. Otherwise the observers get the touch
    // itself as the argument, also when the tray has no behaviour.
    if (m_ScrollBehaviour && touch.IsScrolling())
        m_ScrollBehaviour->OnScrollTouchEnd(touch);
    else
        NotifyObservers(Value::Of(Ref(&touch)));
}

void ScrollItemController::OnItemContainerTouched(ItemContainer& slot) {
    // The behaviour decides whether the observers hear of the slot. Without one, slot touches are
    // not passed on, unlike the ended touches above.
    if (m_ScrollBehaviour && m_ScrollBehaviour->OnItemContainerTouched(slot))
        NotifyObservers(Value::Of(Ref(&slot)));
}

} // namespace plumette
