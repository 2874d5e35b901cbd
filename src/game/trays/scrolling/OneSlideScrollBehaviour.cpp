#include "game/trays/scrolling/OneSlideScrollBehaviour.h"

#include "game/trays/ScrollTouchController.h"

namespace plumette {

void OneSlideScrollBehaviour::BeginDrag() {
    m_Tray.FindSelectedComponent();
    m_StartContainerIndex = m_Tray.SelectedIndex();
    m_StartItemIndex = SelectedDataIndex();
}

void OneSlideScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    m_Tray.FindSelectedComponent();
    const bool hasChangedItem =
        m_Tray.SelectedIndex() != m_StartContainerIndex || SelectedDataIndex() != m_StartItemIndex;
    const std::optional<int> step = hasChangedItem ? 0 : StepOnRelease(touch);
    if (step)
        GoTo(*step);
    Notify(touch);
}

std::optional<int> OneSlideScrollBehaviour::StepOnRelease(const ScrollTouchController& touch) const {
    const float speed = ReleaseSpeed();
    const int index = SelectedDataIndex();
    const bool hasPrevious = m_Tray.IsLoopable || index > 0;
    const bool hasNext = m_Tray.IsLoopable || index < m_Tray.ItemCount() - 1;

    if (std::abs(speed) >= m_Tray.VelocityThreshold()) {
        // A flick towards an end that is already shown leaves the tray where the finger let go.
        const bool isForward = m_Tray.IsVertical() ? speed > 0 : speed < 0;
        if (speed == 0 || !(isForward ? hasNext : hasPrevious))
            return std::nullopt;
        return isForward ? +1 : -1;
    }

    // A slow release is judged by where the drag position lies in the world, not by how far it went.
    const int axis = m_Tray.Axis();
    const float at = touch.DragPositionOffSet()[axis];
    const float share = m_Tray.GetSelectedItemSpace() * m_Tray.ScrollThreshold();
    if (std::abs(at) <= touch.DragDeltaTolerance()[axis])
        return 0;
    int step = 0;
    if (m_Tray.IsVertical())
        step = at <= -share ? -1 : at >= m_Tray.CenterPoint().Position().y + share ? +1 : 0;
    else
        step = at >= share ? -1 : at <= -share ? +1 : 0;
    // At either end of a tray that does not loop, the neighbour in the ring of slots shows some entry far
    // away: the tray settles back instead of running off to it.
    if ((step < 0 && !hasPrevious) || (step > 0 && !hasNext))
        return 0;
    return step;
}

void OneSlideScrollBehaviour::GoTo(int step) {
    const int selected = m_Tray.SelectedIndex();
    if (selected < 0 || selected >= m_Tray.SlotCount())
        return;
    const int slot = step > 0   ? m_Tray.GetNextIndex(selected)
                     : step < 0 ? m_Tray.GetPreviousIndex(selected)
                                : selected;
    ScrollTo(m_Tray.ScrollVelocity(), m_Tray.ScrollItemReferenceIndex()[slot], true, false);
}

float OneSlideScrollBehaviour::Overshoot(const ItemContainer& slot, float side) {
    if (!m_Tray.AreLimitItemsCentered)
        return ScrollBehaviour::Overshoot(slot, side);
    return side * m_Tray.Run() *
           (m_Tray.CenterPoint().Position() - slot.GetTransform().Position())[m_Tray.Axis()];
}

} // namespace plumette
