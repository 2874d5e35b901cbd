/*
 * Turns a touch on one nail's handle into a tap or a drag. The view calls Initialize before the
 * handle is used, because the index, the nail and the permission to drag all come from there;
 * OnStart then sizes the collider for the finger. A drag raises OnItemDragStart, shows the anchor
 * that carries the copy, and ends in Dropped, which puts the handle back over its nail.
 */
#include "game/hands/views/DraggableNailItem.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"

namespace plumette {

void DraggableNailItem::Describe(Fields<DraggableNailItem>& fields) {
    fields.Inherit<DraggableItem>()
        .Add("m_CopyNailAnchor", &DraggableNailItem::m_CopyNailAnchor)
        .Add("m_FingerType", &DraggableNailItem::m_FingerType);
}

void DraggableNailItem::Initialize(int index, Nail& nail, bool canDrag) {
    m_FingerIndex = index;
    m_Nail = &nail;
    m_CanDrag = canDrag;
}

BoxCollider2D& DraggableNailItem::GetCollider() const {
    return *GetComponent<BoxCollider2D>();
}

void DraggableNailItem::CheckStatus() const {
    if (m_TouchableComponent) {
        const Ref<SceneObject> owner = m_TouchableComponent->Owner();
        Log::Error("TouchableComponent:\nOwner: {}\nState: {}\nHandler: {}", owner ? owner->Name() : "NULL",
                   EnumName(m_TouchableComponent->m_TouchComponentState),
                   m_TouchableComponent->getTouchHandler().ToString());
    } else {
        Log::Error("TouchableComponent is NULL");
    }
    // Looked up directly, because GetCollider dereferences the component and so could not report
    // that it is absent.
    if (const Ref<BoxCollider2D> collider = GetComponent<BoxCollider2D>()) {
        const Bounds bounds = collider->WorldBounds();
        Log::Error("Collider:\nCenter: ({}, {})\nSize: ({}, {})", bounds.center.x, bounds.center.y,
                   bounds.size.x, bounds.size.y);
    } else {
        Log::Error("Collider is NULL");
    }
}

void DraggableNailItem::OnStart() {
    GetCollider().Size = ExtremityUtilities::SelectionScreenColliderSize(
        PersistantObjectManager::Instance().ExtrimityType(), m_FingerType);
    DraggableItem::OnStart();
}

void DraggableNailItem::OnTouchMoved(const TouchEvent& touch) {
    // Only moves are held back: with dragging off the base class never sees the finger travel,
    // while the other touch handlers stay as they are.
    if (m_CanDrag)
        DraggableItem::OnTouchMoved(touch);
}

void DraggableNailItem::StartDragging() {
    // Raised while the anchor is still hidden, so the listener can hang the copy on it before it
    // appears.
    OnItemDragStart(*this);
    m_CopyNailAnchor->Object().SetActive(true);
    DraggableItem::StartDragging();
}

void DraggableNailItem::Dropped() {
    // Listeners look for the nail under the handle, so it goes back only afterwards.
    DraggableItem::Dropped();
    GetTransform().SetPosition(InitialPosition());
    m_CopyNailAnchor->Object().SetActive(false);
}

} // namespace plumette
