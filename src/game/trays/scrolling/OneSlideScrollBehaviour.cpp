#include "game/trays/scrolling/OneSlideScrollBehaviour.h"

#include "game/trays/ScrollTouchController.h"

namespace plumette {

void OneSlideScrollBehaviour::BeginDrag() {
    m_Tray.FindSelectedComponent();
    m_StartItemIndex = SelectedDataIndex();
}

void OneSlideScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    m_Tray.FindSelectedComponent();
    const int step = SelectedDataIndex() == m_StartItemIndex ? StepOnRelease(touch) : 0;
    // Past either end of a tray that does not loop, this is the selected entry again.
    ScrollTo(m_Tray.ScrollVelocity(), SelectedDataIndex() + step, true, false);
    Notify(touch);
}

int OneSlideScrollBehaviour::StepOnRelease(const ScrollTouchController& touch) const {
    const int axis = m_Tray.Axis();
    const float dragged = (touch.DragPositionOffSet() - touch.GetTransform().Position())[axis];
    const float needed =
        std::max(m_Tray.GetSelectedItemSpace() * m_Tray.ScrollThreshold(), touch.DragDeltaTolerance()[axis]);
    const bool isFlick = std::abs(ReleaseSpeed()) >= m_Tray.VelocityThreshold();
    if (!isFlick && std::abs(dragged) < needed)
        return 0;
    return (isFlick ? ReleaseSpeed() : dragged) * m_Tray.Run() < 0 ? +1 : -1;
}

float OneSlideScrollBehaviour::Overshoot(const ItemContainer& slot, float side) {
    if (!m_Tray.AreLimitItemsCentered)
        return ScrollBehaviour::Overshoot(slot, side);
    return side * m_Tray.Run() *
           (m_Tray.CenterPoint().Position() - slot.GetTransform().Position())[m_Tray.Axis()];
}

} // namespace plumette
