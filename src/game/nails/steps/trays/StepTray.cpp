/*
 * Turns touches on a tray's slots into presses, selections and notices for the tray's observers.
 * The controller creates the slots and, whenever it fills one, tells it whether its entry is
 * earned; a slot that is not clickable refuses the touch at its start. The manager highlights an
 * earned entry when it is tapped, then passes the slot on to the observers. The controller also
 * fits short lists into the tray, and adds up the movement of a touch to decide when linked
 * buttons must be cancelled.
 */
#include "game/nails/steps/trays/StepTray.h"

#include "engine/motion/ParticleSystem.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/steps/trays/VazaZevodScrollData.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/trays/ScrollTouchController.h"
#include "media/audio/AudioManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

constexpr std::string_view GEM_TAP_SFX = "Plumette_Nails_SFX_InGame_GemApplied";
const Vec3 TOUCH_SCALE{1.15f, 1.15f, 1};

} // namespace

void VazaZevodDraggableItemContainer::Describe(Fields<VazaZevodDraggableItemContainer>& fields) {
    fields.Inherit<DraggableItemContainer>().Add("m_IsClickable",
                                                 &VazaZevodDraggableItemContainer::m_IsClickable);
}

void VazaZevodDraggableItemContainer::UpdateSFXs() {
    if (NailActivityUtilities::IsGem(ItemId()))
        m_SFXTap = m_SFXTouchEnded = AudioManager::LoadSFXClip(GEM_TAP_SFX);
}

bool VazaZevodDraggableItemContainer::OnTouchBegan(const TouchEvent& touch) {
    // The clickable test comes first, so the base class does not see a touch on a locked slot. The
    // entry is remembered only after the base class accepts, so a refused touch leaves no scale to
    // undo.
    if (!m_IsClickable || !DraggableItemContainer::OnTouchBegan(touch))
        return false;
    m_PressedEntry = GetScrollDataItem();
    m_PressedEntry->m_ToBeDisplayed->GetTransform().SetLocalScale(TOUCH_SCALE);
    return true;
}

void VazaZevodDraggableItemContainer::OnTouchEnded(const TouchEvent& touch) {
    // Clearing the reference makes a second end harmless. The scale is restored before the base
    // class handles the release.
    if (const auto entry = std::exchange(m_PressedEntry, nullptr))
        entry->m_ToBeDisplayed->GetTransform().SetLocalScale(Vec3(1));
    DraggableItemContainer::OnTouchEnded(touch);
}

void VazaZevodDraggableItemContainer::PlayTapSFX() {
    if (!PersistantObjectManager::Instance().IsClubDesign())
        DraggableItemContainer::PlayTapSFX();
}

void VazaZevodDraggableItemContainer::Clone() {
    if (const auto entry = GetScrollDataItem().As<VazaZevodScrollDataItem>())
        entry->ClonedAction();
    DraggableItemContainer::Clone();
}

void CustomDraggableItemController::Describe(Fields<CustomDraggableItemController>& fields) {
    using Self = CustomDraggableItemController;
    fields.Inherit<DraggableScrollItemController>();
    fields.Add("m_ItemLimitForCustomPadding", &Self::m_ItemLimitForCustomPadding);
    fields.Add("m_CustomPaddingMultiplier", &Self::m_CustomPaddingMultiplier);
    fields.Add("m_ButtonsToCancel", &Self::m_ButtonsToCancel).Add("m_DragHint", &Self::m_DragHint);
}

void CustomDraggableItemController::OnCreate() {
    // Must be taken before the first InitContainers, which moves this transform and returns to
    // this position at each call.
    m_InitialPosition = GetTransform().LocalPosition();
    DraggableScrollItemController::OnCreate();
}

void CustomDraggableItemController::AddButtonToCancel(UIButton* button) {
    // Null is dropped here because OnTouchMoved calls the listed buttons without a check.
    if (button)
        m_ButtonsToCancel.emplace_back(button);
}

void CustomDraggableItemController::InitContainers(int startItemIndex, bool isSnapping) {
    // Undoes the shift of an earlier CenterSlots, so that repeated calls do not build on each
    // other. The base class then lays the slots out, which has to happen before it is known
    // whether they scroll.
    GetTransform().SetLocalPosition(m_InitialPosition);
    DraggableScrollItemController::InitContainers(startItemIndex, isSnapping);
    if (!IsScrollable()) {
        CenterSlots();
    } else if (ItemCount() <= m_ItemLimitForCustomPadding && !std::exchange(m_HasModifiedPadding, true)) {
        // Applied once in the controller's life, since FixedPadding keeps the result: a padding of
        // 10 becomes 15 with the default multiplier, and not 22.5 at the next call. The second
        // layout is needed for the new padding to take effect.
        FixedPadding *= m_CustomPaddingMultiplier;
        DraggableScrollItemController::InitContainers(startItemIndex, isSnapping);
    }
}

// Moves the tray so that the midpoint of its end slots lies at world zero on the scroll axis. Ends
// at -100 and 300 sum to 200, so the tray moves by -100 and they come to -200 and 200.
void CustomDraggableItemController::CenterSlots() {
    if (SlotCount() == 0)
        return;
    const Vec3 ends =
        Slot(GetTopIndex()).GetTransform().Position() + Slot(GetBottomIndex()).GetTransform().Position();
    Vec3 position = GetTransform().Position();
    position[Axis()] -= ends[Axis()] / 2;
    GetTransform().SetPosition(position);
}

bool CustomDraggableItemController::OnTouchStart(ScrollTouchController& touch) {
    // Any touch on the tray ends the hint, even one that does not become a drag.
    if (m_DragHint)
        m_DragHint->EndHint();
    m_CancelledButtons = false;
    m_Travel = 0;
    return DraggableScrollItemController::OnTouchStart(touch);
}

void CustomDraggableItemController::OnTouchMoved(ScrollTouchController& touch) {
    DraggableScrollItemController::OnTouchMoved(touch);
    // Absolute values are summed, so moving back and forth counts too: offsets of 10, -10 and 10
    // give 30 and pass the threshold of 25.
    m_Travel += std::abs(touch.DragPositionOffSet().x);
    // The flag is touched only once the threshold is passed, so the buttons are cancelled once per
    // touch. A travel of exactly 25 does not cancel them.
    if (m_Travel <= BUTTON_CANCEL_MOVE_THRESHOLD || std::exchange(m_CancelledButtons, true))
        return;
    for (const auto& button : m_ButtonsToCancel)
        button->CancelButton();
}

Ref<DraggableItemContainer>
CustomDraggableItemController::CreateDraggableItemContainer(SceneObject& slotObject) {
    return slotObject.AddComponent<VazaZevodDraggableItemContainer>();
}

void CustomDraggableItemController::UpdateItemContainerData(ItemContainer& slot, ScrollDataItem* entry) {
    // Runs first so that the slot already has its new entry when UpdateSFXs reads the id. A null
    // entry also gives a null cast below, and the slot is then left alone.
    DraggableScrollItemController::UpdateItemContainerData(slot, entry);
    auto* ownSlot = dynamic_cast<VazaZevodDraggableItemContainer*>(&slot);
    const auto* ownEntry = dynamic_cast<VazaZevodScrollDataItem*>(entry);
    if (ownSlot && ownEntry) {
        ownSlot->SetClickable(ownEntry->IsEarned());
        ownSlot->UpdateSFXs();
    }
}

Vec2 CustomDraggableItemController::MeasureRenderers(ScrollDataItem& entry) const {
    constexpr float kMargin = 20;
    const Ref<SceneObject> highlight = entry.GetHighlightItem();
    std::optional<Bounds> bounds;
    for (const auto& renderer : entry.m_ToBeDisplayed->GetComponentsInChildren<Renderer>()) {
        // Particles, outlines and the highlight are effects around the picture; counting them
        // would make the measured size, and so the spacing, too large.
        if (renderer.As<ParticleSystem>() || renderer->GetComponentInParent<Outline>() ||
            (highlight && renderer->Object().IsUnder(*highlight)))
            continue;
        // Starts from the first renderer, because a default box would stretch the result to
        // wherever that box lies.
        if (!bounds)
            bounds = renderer->WorldBounds();
        bounds->Encapsulate(renderer->WorldBounds());
    }
    // The margin is added to the whole width and height, not to each side: 100 by 80 becomes 120
    // by 100. With nothing to measure, a default Bounds is used.
    return Vec2(bounds.value_or(Bounds{}).size) + kMargin;
}

void SubjectItemManager::Describe(Fields<SubjectItemManager>& fields) {
    fields.Inherit<ItemManager>().Add("m_OnDragIdentityRotation",
                                      &SubjectItemManager::m_OnDragIdentityRotation);
}

// A slot whose entry is of another class counts as not earned.
bool SubjectItemManager::IsEarned(const ItemContainer& slot) {
    const auto entry = slot.GetScrollDataItem().As<VazaZevodScrollDataItem>();
    return entry && entry->IsEarned();
}

// Accepts null, and writes only when the scale has changed, which matters because scrolling calls
// it on every move.
void SubjectItemManager::ResetScale(ItemContainer* slot) {
    if (slot && slot->GetTransform().LocalScale().x != 1)
        slot->GetTransform().SetLocalScale(Vec3(1));
}

void SubjectItemManager::OnItemTouchBegin(ItemContainer& slot) {
    ItemManager::OnItemTouchBegin(slot);
    // Remembered whether or not the entry is earned: the cancel and scroll handlers undo the scale
    // of this slot.
    m_SelectedItem = &slot;
}

void SubjectItemManager::OnItemTouchTap(ItemContainer& slot) {
    if (!IsEarned(slot))
        return;
    slot.GetTransform().SetLocalScale(Vec3(1));
    // Highlighted before the notice goes out, so observers find the selection already made.
    // Without scroll data they are still told.
    if (m_ScrollData)
        m_ScrollData->HighlightItem(slot.ItemId());
    NotifyObservers(Value::Of(Ref(&slot)));
}

void SubjectItemManager::OnItemTouchDrag(ItemContainer& slot) {
    if (!IsEarned(slot))
        return;
    if (const auto parent = slot.Object().Parent()) {
        // Several slots may show the same id, so the press scale is undone on every sibling that
        // shares it, the dragged slot included.
        for (SceneObject* sibling : parent->Children()) {
            const auto other = sibling->GetComponent<ItemContainer>();
            if (other && other->ItemId() == slot.ItemId())
                ResetScale(other.Get());
        }
    }
    if (m_OnDragIdentityRotation && slot.GetTransform().Angle() != 0)
        slot.GetTransform().SetAngle(0);
}

void SubjectItemManager::OnItemTouchDrop(ItemContainer& slot) {
    // Carries the same type of value as a tap, so the type alone does not tell an observer which
    // of the two happened.
    NotifyObservers(Value::Of(Ref(&slot)));
}

void SubjectItemManager::OnItemTouchCancel(ItemContainer& /*slot*/) {
    ResetScale(m_SelectedItem.Get());
}

void SubjectItemManager::OnScrollTouchBegin(ScrollTouchController& surface) {
    NotifyObservers(Value::Of(Ref(&surface)));
}

void SubjectItemManager::OnScrollTouchMove(ScrollTouchController& surface) {
    ItemManager::OnScrollTouchMove(surface);
    // A moving tray means that the touch is a scroll and not a press, so the slot first touched
    // returns to its normal size.
    ResetScale(m_SelectedItem.Get());
    NotifyObservers(Value::Of(Ref(&surface)));
}

} // namespace plumette
