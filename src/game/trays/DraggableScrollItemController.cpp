/*
 * Lets a finger pull a slot out of a scrolling tray while a copy fills the gap. The slot watches
 * its own touch, and once the travel across the tray is large enough it asks the manager for a
 * copy. The manager makes the copy, hands it to the tray in the slot's place and keeps the pulled
 * slot in its list until it is destroyed. The controller ties them together by giving each
 * draggable slot it creates the manager and the drag settings.
 */
#include "game/trays/DraggableScrollItemController.h"

#include "engine/render/Camera.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void DraggableItemContainer::Describe(Fields<DraggableItemContainer>& fields) {
    using Self = DraggableItemContainer;
    fields.Inherit<ItemContainer>();
    fields.Add("m_ItemContainersManager", &Self::ItemContainersManager);
    fields.Add("m_DragDeltaTolerance", &Self::m_DragDeltaTolerance)
        .Add("m_AutoDestroy", &Self::m_AutoDestroy);
    fields.Add("m_HandleTouchesOutOfBounds", &Self::m_HandleTouchesOutOfBounds);
}

void DraggableItemContainer::OnCopied(const Component& source, const CopyMap& copies) {
    ItemContainer::OnCopied(source, copies);
    if (const auto entry = GetScrollDataItem())
        entry->OnDisplayCopied(copies);
}

bool DraggableItemContainer::IsDraggable() const {
    const auto entry = GetScrollDataItem().As<DraggableScrollDataItem>();
    // Once out, a slot stays draggable whatever its entry says, so a drag under way can still
    // finish. Before that it needs a draggable entry and a manager.
    return m_HasBeenCloned || (entry && entry->m_IsDraggable && ItemContainersManager);
}

bool DraggableItemContainer::OnTouchBegan(const TouchEvent& touch) {
    if (!m_HandleTouchesOutOfBounds) {
        const BaseItemController& tray = *ScrollController();
        const Vec3 touched = m_AssignedCamera->ScreenToWorldPoint(touch.position);
        const float fromBegin = (touched - tray.BeginClippingPoint().Position())[tray.Axis()];
        const float fromEnd = (touched - tray.EndClippingPoint().Position())[tray.Axis()];
        // Equal signs mean that the touch lies beyond both clip points on the same side. With clip
        // points at -5 and 5, a touch at 7 gives 12 * 2 and is refused, while one at 3 gives 8 *
        // -2 and goes on. The order of the two points does not matter.
        if (fromBegin * fromEnd > 0)
            return false;
    }
    return ItemContainer::OnTouchBegan(touch);
}

void DraggableItemContainer::OnTouchMoved(const TouchEvent& touch) {
    if (!IsDraggable())
        return ItemContainer::OnTouchMoved(touch);
    const BaseItemController& tray = *ScrollController();
    // While the tray moves or coasts, the finger belongs to the scroll, so the slot neither starts
    // a drag nor follows.
    if (IsAnimating || tray.IsItemControllerMoved() || tray.IsScrollingMomentum())
        return;

    TrackTouch(touch);
    if (m_HasBeenCloned) {
        FollowFinger(GetTransform());
        NotifyObservers();
    } else if (const int across = tray.CrossAxis();
               std::abs(TouchTravel()[across]) > m_DragDeltaTolerance[across]) {
        // Listeners run before the copy exists, so HasBeenCloned() is still false and TrayPair()
        // is null.
        OnItemDraggedOut.Raise(*this);
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchDrag;
        Clone();
    }
}

void DraggableItemContainer::Clone() {
    // The copy is made while m_HasBeenCloned is still false, so it cannot start out marked as
    // pulled out. Both members are set before the notifications below, whose receivers may read
    // them.
    m_TrayPair = ItemContainersManager->Clone(*this);
    m_HasBeenCloned = true;
    if (m_SFXTouchBegin)
        AudioManager::Instance().PlaySFX(m_SFXTouchBegin);
    NotifyObservers();
    ContainerCloned.Raise(*m_TrayPair);
}

void DraggableItemContainer::OnTouchEnded(const TouchEvent& touch) {
    if (IsDraggable() && IsAnimating)
        return;
    // The release sound belongs to a drop over a tray that stayed still.
    const auto tray = ScrollController();
    if (tray && !tray->IsItemControllerMoved() && IsDragging() && m_SFXTouchEnded)
        AudioManager::Instance().PlaySFX(m_SFXTouchEnded);
    // This comes after the sound check and before the base handler, so IsReadyForDestruction() is
    // already up to date when the base finishes the touch.
    FinishDragging();
    ItemContainer::OnTouchEnded(touch);
}

// Acts on the return from a pause, not on its start: a slot that is still out has its drag ended,
// and the tray is reset if slots destroy themselves.
void DraggableItemContainer::OnAppPause(bool paused) {
    if (paused || !m_HasBeenCloned || IsAnimating)
        return;
    FinishDragging();
    if (m_AutoDestroy)
        ItemContainersManager->ScrollController->ResetScrollController();
}

void DraggableItemContainer::FinishDragging() {
    // Without m_AutoDestroy the slot stays where it was dropped, and this flag tells others that
    // it may be removed.
    m_IsReadyForDestruction = m_HasBeenCloned;
    if (m_HasBeenCloned && m_AutoDestroy)
        DestroyDraggableContainer();
}

// Touches are cancelled while the slot still exists. A slot that is out is then destroyed even
// when m_AutoDestroy is off.
void DraggableItemContainer::CancelDragging() {
    if (const auto handler = GetTouchHandler())
        handler->CancelAllTouches();
    if (m_HasBeenCloned)
        DestroyDraggableContainer();
}

void DraggableItemContainer::DestroyDraggableContainer() {
    // A slot in the manager's list goes through the manager, so that its entry there is erased
    // too.
    if (ItemContainersManager && ItemContainersManager->IsManaged(&Object()))
        ItemContainersManager->DestroyDraggableItemContainer(&Object());
    else
        Destroy(&Object());
}

Ref<ItemContainer> DraggableItemContainerManager::Clone(ItemContainer& slot) {
    constexpr float DRAGGABLE_ITEM_CONTAINER_ZOFFSET = 0.01f;
    const Ref<ItemContainer> copy = Instantiate(slot, &Object());
    copy->Object().SetName(slot.Object().Name());
    Transform& dragged = slot.GetTransform();
    // The shift comes after the copy is made, so the copy keeps the old depth and the dragged slot
    // differs from it by 0.01 in z.
    dragged.SetLocalPosition(dragged.LocalPosition() - Vec3(0, 0, DRAGGABLE_ITEM_CONTAINER_ZOFFSET));

    // Subclasses get to adjust the copy before the tray takes it into its list.
    OnClone(slot, *copy);
    ScrollController->UpdateItemContainersList(*copy, slot);
    m_CurrentDraggableItemContainers.emplace_back(&slot.Object());
    ItemCloned.Raise(*copy);
    return copy;
}

bool DraggableItemContainerManager::IsManaged(const SceneObject* slot) const {
    return slot && std::ranges::count(m_CurrentDraggableItemContainers, slot) > 0;
}

void DraggableItemContainerManager::DestroyDraggableItemContainer(SceneObject* slot) {
    std::erase_if(m_CurrentDraggableItemContainers, [slot](SceneObject* tracked) {
        const bool goes = !slot || tracked == slot;
        if (goes)
            Destroy(tracked);
        return goes;
    });
}

void DraggableScrollItemController::Describe(Fields<DraggableScrollItemController>& fields) {
    using Self = DraggableScrollItemController;
    fields.Inherit<ScrollItemController>();
    fields.Add("m_ItemContainersManager", &Self::m_ItemContainersManager);
    fields.Add("m_ItemDragDeltaTolerance", &Self::m_ItemDragDeltaTolerance);
    fields.Add("m_ItemContainerIsDraggable", &Self::m_ItemContainerIsDraggable);
    fields.Add("m_AutoDestroyDraggableItemContainer", &Self::m_AutoDestroyDraggableItemContainer);
    fields.Add("m_HandleTouchesOutOfBounds", &Self::m_HandleTouchesOutOfBounds);
}

void DraggableScrollItemController::Initialize(bool force) {
    // The manager's link and the slots' parent are in place before the base initialization runs.
    // Without a manager, or with dragging off, the inherited parent stands.
    if (m_ItemContainersManager && m_ItemContainerIsDraggable) {
        m_ItemContainersManager->ScrollController = this;
        m_ItemContainersParent = &m_ItemContainersManager->Object();
    }
    ScrollItemController::Initialize(force);
}

Ref<ItemContainer> DraggableScrollItemController::CreateItemContainer(SceneObject& slotObject) {
    if (!m_ItemContainerIsDraggable)
        return ScrollItemController::CreateItemContainer(slotObject);
    const Ref<DraggableItemContainer> slot = CreateDraggableItemContainer(slotObject);
    // The manager may be null here; IsDraggable() is then false and the slot takes its moves like
    // a plain one.
    slot->ItemContainersManager = m_ItemContainersManager;
    slot->m_DragDeltaTolerance = m_ItemDragDeltaTolerance;
    slot->m_AutoDestroy = m_AutoDestroyDraggableItemContainer;
    slot->m_HandleTouchesOutOfBounds = m_HandleTouchesOutOfBounds;
    return slot;
}

Ref<DraggableItemContainer>
DraggableScrollItemController::CreateDraggableItemContainer(SceneObject& slotObject) {
    return slotObject.AddComponent<DraggableItemContainer>();
}

} // namespace plumette
