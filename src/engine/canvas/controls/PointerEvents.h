#pragma once

// What components implement to hear of touches. A touch goes to the nearest object, at or above the
// graphic under it, that has a running handler; a drag likewise, so a list scrolls from its buttons.

#include "base/Math.h"

namespace plumette::canvas {

/// One finger. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// `position` in the world of the canvas that the finger came down on.
    Vec2 worldPosition{};
    bool dragging = false;
};

/// A tap is enter, down, up, click, exit. There is no click when the finger has left, or when another
/// object has taken the drag, which also brings the up forward.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// False begins the drag at the slightest move.
    virtual bool UsesDragThreshold() const { return true; }
    /// A finger that may go on to drag has come down.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// The mouse wheel, turned over the object or one below it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;

    /// `notches`: y away from the user, x to the right.
    virtual void OnScroll(const PointerEvent& event, Vec2 notches) = 0;
};

} // namespace plumette::canvas
