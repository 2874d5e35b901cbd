#pragma once

#include "game/trays/scrolling/ScrollBehaviour.h"

#include <optional>

namespace plumette {

/// Each release moves the tray by one entry at most: after a flick, or a drag past part of the entry.
class OneSlideScrollBehaviour : public ScrollBehaviour {
public:
    using ScrollBehaviour::ScrollBehaviour;

    void OnScrollTouchEnd(ScrollTouchController& touch) override;
    void StopScroll() override { Settle(true); }

protected:
    void BeginDrag() override;
    float Overshoot(const ItemContainer& slot, float side) override;

private:
    /// +1 for the next entry, -1 for the previous one, 0 to settle back, none to stay where it is.
    std::optional<int> StepOnRelease(const ScrollTouchController& touch) const;
    /// Scrolls to the entry of the slot that many places round the ring from the selected one.
    void GoTo(int step);

    int m_StartContainerIndex = 0;
    int m_StartItemIndex = 0;
};

} // namespace plumette
