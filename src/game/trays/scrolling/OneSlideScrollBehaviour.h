#pragma once

#include "game/trays/scrolling/ScrollBehaviour.h"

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
    /// +1 for the next entry, -1 for the previous one, 0 to stay.
    int StepOnRelease(const ScrollTouchController& touch) const;

    int m_StartItemIndex = 0;
};

} // namespace plumette
