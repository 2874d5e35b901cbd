#pragma once

#include "game/trays/ScrollItemController.h"

namespace plumette {

/// A tray whose slots sit at equal angles on a wheel, which is its own object. The centre point and the
/// two clip points serve by their angles: the selected slot is the one turned most like the centre point.
/// It needs at least as many entries as are in view at once.
class CircularScrollItemController : public ScrollItemController {
public:
    static void Describe(Fields<CircularScrollItemController>& fields);

    /// Degrees of turn for each world unit that the finger travels.
    float DisplacementDampening() const { return m_DisplacementDampening; }
    /// In the world, in degrees.
    float GetContainerRotation(int slot) const { return Slot(slot).GetTransform().Angle(); }
    int GetClosestIndex(const Transform& marker) const;
    /// Turns the wheel, and gives the slots the entries that follow from the one nearest the centre.
    void Turn(float degrees);

    void InitContainers(int startItemIndex, bool isSnapping) override;
    void FindSelectedComponent() override;
    int GetTopIndex() override { return GetClosestIndex(BeginClippingPoint()); }
    int GetBottomIndex() override { return GetClosestIndex(EndClippingPoint()); }
    float CalculateScrollerDistance() override { return 2 * glm::length(m_Radius); }

protected:
    void InitBehaviour() override;

private:
    void Relabel(int centreSlot, int centreItem);

    /// From the hub to slot 0.
    Vec3 m_Radius{};
    float m_DisplacementDampening = 1;
};

} // namespace plumette
