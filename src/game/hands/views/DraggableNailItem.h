#pragma once

#include "framework/core/DistinctEvent.h"
#include "game/GameEnums.h"
#include "game/trays/DraggableItem.h"

namespace plumette {

class BoxCollider2D;
class Nail;

/// The unseen handle over one nail of the hand view. A tap opens the nail; a drag carries a copy of it.
class DraggableNailItem : public DraggableItem {
public:
    static void Describe(Fields<DraggableNailItem>& fields);

    void Initialize(int index, Nail& nail, bool canDrag);

    eFingerType FingerType() const { return m_FingerType; }
    int FingerIndex() const { return m_FingerIndex; }
    Nail& GetNail() const { return *m_Nail; }
    BoxCollider2D& GetCollider() const;
    /// Shown only during a drag.
    Transform& CopyNailAnchor() const { return *m_CopyNailAnchor; }

    void OnTouchMoved(const TouchEvent& touch) override;

    /// Logs, as errors, what its touch registration and its collider are.
    void CheckStatus() const;

    Ref<Nail> CopyNailInstance;
    DistinctEvent<DraggableNailItem&> OnItemDragStart;

protected:
    void OnStart() override;
    void StartDragging() override;
    void Dropped() override;
    /// In any direction: toes sit side by side, and a nail is carried across to its neighbour.
    bool HasTravelledToDrag() const override { return glm::length(TouchTravel()) > m_DragDeltaTolerance.y; }

private:
    Ref<Transform> m_CopyNailAnchor;
    eFingerType m_FingerType = eFingerType::THUMB;
    int m_FingerIndex = 0;
    Ref<Nail> m_Nail;
    bool m_CanDrag = false;
};

} // namespace plumette
