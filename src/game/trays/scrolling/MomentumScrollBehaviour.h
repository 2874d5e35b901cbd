#pragma once

#include "game/trays/scrolling/ScrollBehaviour.h"

namespace plumette {

/// A released tray glides on at the finger's speed, slows down evenly and then snaps.
class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    using ScrollBehaviour::ScrollBehaviour;

    bool IsScrollingMomentum() const { return m_IsScrollingMomentum; }
    /// Starts a glide; the sign gives the direction.
    void ScrollAtMomemtumVelocity(float velocity);
    /// Glides once through the whole content.
    void Scroll360();

    void ResetScrollState() override;
    void OnScrollTouchEnd(ScrollTouchController& touch) override;
    bool OnItemContainerTouched(const ItemContainer& slot) override;
    void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) override;

protected:
    void CheckScrollEnd() override;
    bool IsGliding() const override { return m_IsScrollingMomentum; }

private:
    void Deccelerate();
    float SpeedToStopAfter(float distance) const;

    bool m_IsScrollingMomentum = false;
    /// Of a Scroll360.
    std::optional<float> m_RemainingDistanceToAutoScroll;
};

} // namespace plumette
