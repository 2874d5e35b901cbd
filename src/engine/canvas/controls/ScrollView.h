#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/controls/PointerEvents.h"

namespace plumette::canvas {

/// Lets a finger drag and fling `content` inside its parent, the viewport; it springs back from the ends.
/// The mouse wheel moves it too, within the ends. `thumb`, if given, shows within its own parent which part
/// is in view, and hides when all of it is.
class ScrollView : public Element, public DragHandler, public ScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<AnchoredRect> Content() const { return m_Content; }

    /// 0 shows the content's left or bottom end, 1 its right or top.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition(kVertical); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kVertical, position); }

    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const AnchoredRect& rect);
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Drag.has_value(); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event, Vec2 notches) override;

    bool Horizontal = false;
    bool Vertical = true;
    /// The content has moved.
    Event<> Scrolled;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId;
        /// From the finger to the content's anchored position.
        Vec2 grip;
    };

    AnchoredRect& Viewport() const;
    Vec2 InViewport(const PointerEvent& event) const;
    /// 1 along the axes that scroll, else 0.
    Vec2 Freedom() const { return {Horizontal, Vertical}; }
    /// The content's area in the viewport, grown to at least the size of that.
    Rect ContentArea() const;
    /// The move that would bring the content back within its ends, after it had moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void MoveContent(Vec2 shift);
    void Coast(float seconds);
    void ShowThumb();

    Ref<AnchoredRect> m_Content;
    Ref<AnchoredRect> m_Thumb;
    std::optional<Drag> m_Drag;
    Vec2 m_Velocity{};
    Vec2 m_LastPosition{};
};

} // namespace plumette::canvas
