#pragma once

#include "framework/core/DistinctEvent.h"
#include "game/trays/TouchedItem.h"

namespace plumette {

/// A loose object that can be tapped, or picked up by a vertical drag and dropped somewhere.
class DraggableItem : public TouchedItem {
public:
    static void Describe(Fields<DraggableItem>& fields);

    bool IsDragging() const { return m_IsDragging; }
    /// Where it was, in the world, when the touch began.
    Vec3 InitialPosition() const { return m_InitialPosition; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    DistinctEvent<DraggableItem&> OnItemTapped;
    DistinctEvent<DraggableItem&> OnItemDropped;

protected:
    bool SwallowsTouches() const override { return m_SwallowsTouches; }
    void OnFrame() override { RepairPosition(true); }
    void OnTap() override;
    virtual void StartDragging() { m_IsDragging = true; }
    virtual void Dropped();
    /// Whether the finger has gone far enough to pick it up: up or down by the tolerance's y.
    virtual bool HasTravelledToDrag() const { return std::abs(TouchTravel().y) > m_DragDeltaTolerance.y; }

    /// By default only y counts.
    Vec2 m_DragDeltaTolerance{30};

private:
    bool m_SwallowsTouches = false;

    Vec3 m_InitialPosition{};
    bool m_IsDragging = false;
};

} // namespace plumette
