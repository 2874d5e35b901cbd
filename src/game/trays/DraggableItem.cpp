/*
 * Tracks one touch on a loose object and decides whether it becomes a drag. A drag starts in
 * OnTouchMoved once the travel passes the tolerance, and OnTouchEnded drops the object.
 */
#include "game/trays/DraggableItem.h"

namespace plumette {

void DraggableItem::Describe(Fields<DraggableItem>& fields) {
    fields.Inherit<TouchedItem>();
    fields.Add("m_DragDeltaTolerance", &DraggableItem::m_DragDeltaTolerance);
    fields.Add("m_SwallowsTouches", &DraggableItem::m_SwallowsTouches);
}

bool DraggableItem::OnTouchBegan(const TouchEvent& touch) {
    // A touch already in progress keeps the object, so a second finger cannot overwrite the
    // initial position.
    if (m_TouchState == TouchStates::TouchStart || m_TouchState == TouchStates::TouchMove)
        return false;
    m_InitialPosition = GetTransform().Position();
    BeginTouch(touch);
    return true;
}

void DraggableItem::OnTouchMoved(const TouchEvent& touch) {
    TrackTouch(touch);
    if (m_IsDragging) {
        FollowFinger(GetTransform());
        NotifyObservers();
    } else if (HasTravelledToDrag()) {
        // The move that starts the drag leaves the object in place; the next one makes it follow.
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchDrag;
        StartDragging();
    }
}

void DraggableItem::OnTouchEnded(const TouchEvent& touch) {
    TrackTouch(touch);
    CheckEndTapAction(touch);
    if (m_IsDragging)
        Dropped();
    FinishTouch(touch);
}

void DraggableItem::OnTap() {
    OnItemTapped.Raise(*this);
    PlayTapSFX();
}

void DraggableItem::Dropped() {
    // Listeners run while IsDragging() is still true.
    OnItemDropped.Raise(*this);
    m_IsDragging = false;
}

} // namespace plumette
