/*
 * Turns a ring of slots about a hub under a finger and keeps the entry nearest the centre
 * selected. CircularScrollBehaviour measures each finger step as signed travel, and MoveBy scales
 * that to degrees for Turn. Turn rotates the whole wheel and then relabels the slots outward from
 * the one nearest the centre, so a short ring can show a long list. InitContainers has to place
 * the slots first, since the later steps only rotate the wheel and compare angles.
 */
#include "game/trays/CircularScrollItemController.h"

#include "game/scene/GenericFunctions.h"
#include "game/trays/scrolling/MomentumScrollBehaviour.h"

namespace plumette {
namespace {

/// Turns the wheel where other behaviours slide the slots. A distance is a finger's travel around the hub,
/// positive anticlockwise, which brings earlier entries to the centre. There are no end stops.
class CircularScrollBehaviour : public MomentumScrollBehaviour {
public:
    // The behaviour keeps a reference to the wheel, so the wheel must outlive it.
    explicit CircularScrollBehaviour(CircularScrollItemController& wheel)
        : MomentumScrollBehaviour(wheel), m_Wheel(wheel) {}

    bool MoveBy(float distance) override {
        m_IsScrollControllerMoved = true;
        m_Wheel.Turn(distance * m_Wheel.DisplacementDampening());
        return true;
    }

protected:
    bool Drag(Vec3 position) override { return MoveBy(Arc(m_Last.position, position)); }
    float LastTravel() const override { return Arc(m_BeforeLast.position, m_Last.position); }

    // Dividing by the dampening undoes the multiplication in MoveBy, so the result is finger
    // travel, not degrees. With a dampening of 0.5, a slot 30 degrees away gives 60, which MoveBy
    // turns back into 30 degrees.
    float DistanceToCentre() override {
        const float selected = m_Wheel.GetContainerRotation(m_Wheel.SelectedIndex());
        return DeltaAngle(selected, m_Wheel.CenterPoint().Angle()) / m_Wheel.DisplacementDampening();
    }

    float EntrySpace() override {
        // An empty wheel counts as one slot here, which avoids a division by zero.
        return 360.0f / static_cast<float>(std::max(m_Wheel.SlotCount(), 1)) /
               m_Wheel.DisplacementDampening();
    }

    bool HasTargetReachedCentre() override {
        const Transform& marker =
            m_ScrollDirectionModifier > 0 ? m_Wheel.EndClippingPoint() : m_Wheel.BeginClippingPoint();
        // The selected slot counts as arrived once it is closer to the centre than the clip point
        // chosen by the scroll direction. Both sides of the comparison are in degrees, hence the
        // multiplication below.
        const float tolerance = std::abs(DeltaAngle(marker.Angle(), m_Wheel.CenterPoint().Angle()));
        return std::abs(DistanceToCentre() * m_Wheel.DisplacementDampening()) < tolerance ||
               MomentumScrollBehaviour::HasTargetReachedCentre();
    }

    // Positive travel brings earlier entries, so a target a few places ahead needs -1. Of 10
    // entries, one 3 ahead gives -1, while one 7 ahead gives +1, because going back 3 places
    // through the wrap is shorter.
    float CheckScrollDirection(bool closest) override {
        const int ahead = m_ScrollingToIndex - SelectedDataIndex();
        const int half = m_Wheel.ItemCount() / 2;
        if (ahead == 0)
            return MomentumScrollBehaviour::CheckScrollDirection(closest);
        if (!closest)
            return +1;
        return (ahead < 0 ? ahead > -half : ahead >= half) ? +1 : -1;
    }

private:
    float Arc(Vec2 from, Vec2 to) const {
        const Vec2 step = to - from;
        const Vec2 fromHub = to + m_GrabOffset - Vec2(m_Wheel.GetTransform().Position());
        // The longer component of the step decides the sense of rotation. Above the hub a step to
        // the left is anticlockwise, below it a step to the right; to the right of the hub a step
        // up is anticlockwise, to the left a step down.
        const bool isAnticlockwise = std::abs(step.x) >= std::abs(step.y) ? (fromHub.y >= 0) == (step.x < 0)
                                                                          : (fromHub.x >= 0) == (step.y >= 0);
        return isAnticlockwise ? glm::length(step) : -glm::length(step);
    }

    CircularScrollItemController& m_Wheel;
};

} // namespace

void CircularScrollItemController::Describe(Fields<CircularScrollItemController>& fields) {
    fields.Inherit<ScrollItemController>();
    fields.Add("m_Radius", &CircularScrollItemController::m_Radius);
    fields.Add("m_DisplacementDampening", &CircularScrollItemController::m_DisplacementDampening);
}

void CircularScrollItemController::InitBehaviour() {
    SetScrollBehaviour(std::make_unique<CircularScrollBehaviour>(*this));
}

void CircularScrollItemController::InitContainers(int startItemIndex, bool /*isSnapping*/) {
    EnableItemContainers(true);
    // With no previous selection, FindSelectedComponent below sends its notification even if the
    // same slot is chosen again, and it plays no sound.
    m_SelectedIndex = -1;
    if (ItemCount() == 0)
        return;
    // Slot 0 has a local angle of 0, so giving the wheel the centre point's angle puts slot 0 at
    // the centre, ready for the start entry.
    GetTransform().SetAngle(CenterPoint().Angle());
    for (int index = 0; index < SlotCount(); ++index) {
        Transform& slot = Slot(index).GetTransform();
        slot.SetLocalAngle(360.0f * index / SlotCount());
        const float radians = glm::radians(slot.LocalAngle());
        // This is the radius turned a quarter anticlockwise. With a radius of (0, 2) and four
        // slots, slot 1 is at 90 degrees and lands on (-2, 0).
        const Vec2 across(-m_Radius.y, m_Radius.x);
        slot.SetLocalPosition({Vec2(m_Radius) * std::cos(radians) + across * std::sin(radians), m_Radius.z});
    }
    Relabel(0, startItemIndex);
    FindSelectedComponent();
}

void CircularScrollItemController::Turn(float degrees) {
    if (SlotCount() == 0)
        return;
    GetTransform().SetAngle(GetTransform().Angle() + degrees);
    // The centre slot is looked up after the rotation and keeps its entry, so what is in view does
    // not jump. The selection itself is left to FindSelectedComponent.
    const int centreSlot = GetClosestIndex(CenterPoint());
    Relabel(centreSlot, m_ScrollItemReferenceIndex[centreSlot]);
}

void CircularScrollItemController::Relabel(int centreSlot, int centreItem) {
    using GenericFunctions::Modulo;
    // The offsets visit each slot once, -2 to 2 for five slots and -2 to 1 for four, so entries
    // change on the side away from the centre. They can be negative, so both indexes are wrapped.
    for (int offset = -SlotCount() / 2; offset < (SlotCount() + 1) / 2; ++offset)
        UpdateContainerImage(Modulo(centreSlot + offset, SlotCount()),
                             Modulo(centreItem + offset, ItemCount()));
}

int CircularScrollItemController::GetClosestIndex(const Transform& marker) const {
    const float angle = marker.Angle();
    return BestSlot([angle](const Transform& slot) { return std::abs(DeltaAngle(slot.Angle(), angle)); });
}

void CircularScrollItemController::FindSelectedComponent() {
    if (SlotCount() == 0)
        return;
    // The new index is stored before observers are told, so they can already ask for the new
    // selection.
    const int old = std::exchange(m_SelectedIndex, GetClosestIndex(CenterPoint()));
    if (m_SelectedIndex == old)
        return;
    NotifyObservers(Value::Of(eNotifyState::ITEM_SELECTED));
    if (old >= 0)
        PlayRandomSelectionSFX();
}

} // namespace plumette
