/*
 * Lets a released tray glide at falling speed before it settles. A release or Scroll360 sets
 * speed, direction and the gliding flag; the base class's Update then moves the slots and calls
 * CheckScrollEnd, which slows a glide instead of looking for a target entry. When the speed
 * reaches zero, Settle takes over.
 */
#include "game/trays/scrolling/MomentumScrollBehaviour.h"

#include "engine/scene/Time.h"

namespace plumette {

void MomentumScrollBehaviour::ScrollAtMomemtumVelocity(float velocity) {
    m_CurrentVelocity = std::abs(velocity);
    m_ScrollDirectionModifier = velocity > 0 ? +1 : -1;
    m_IsScrolling = m_IsScrollingMomentum = true;
}

void MomentumScrollBehaviour::Scroll360() {
    if (!IsScrollable)
        return;
    m_RemainingDistanceToAutoScroll = m_Tray.CalculateScrollerDistance();
    ScrollAtMomemtumVelocity(SpeedToStopAfter(*m_RemainingDistanceToAutoScroll));
}

// From v² = 2ad: a distance of 200 at a deceleration of 100 gives a speed of 200, which runs out
// after 2 seconds.
float MomentumScrollBehaviour::SpeedToStopAfter(float distance) const {
    return std::sqrt(2 * distance * m_Tray.Decceleration());
}

void MomentumScrollBehaviour::ResetScrollState() {
    ScrollBehaviour::ResetScrollState();
    m_IsScrollingMomentum = false;
    m_RemainingDistanceToAutoScroll.reset();
}

void MomentumScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touch) {
    if (std::exchange(m_IsWithinDragAngle, false) && ReleaseSpeed() != 0)
        ScrollAtMomemtumVelocity(ReleaseSpeed());
    else
        Settle(false);
    Notify(touch);
}

bool MomentumScrollBehaviour::OnItemContainerTouched(const ItemContainer& slot) {
    ScrollBehaviour::OnItemContainerTouched(slot);
    if (!m_IsScrollingMomentum || slot.TouchState() != ItemContainer::TouchStates::TouchEnd)
        return true;
    if (m_IsScrollControllerMoved)
        return false;
    ResetScrollState();
    return !m_Tray.IgnoreTapOnScrollingMomentum;
}

void MomentumScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest,
                                       bool ignoreCurrentIndex) {
    // Left set, the flag would send CheckScrollEnd to Deccelerate, and the target entry would not
    // be looked for.
    if (IsScrollable)
        m_IsScrollingMomentum = false;
    ScrollBehaviour::ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void MomentumScrollBehaviour::CheckScrollEnd() {
    if (m_IsScrollingMomentum)
        Deccelerate();
    else
        ScrollBehaviour::CheckScrollEnd();
}

void MomentumScrollBehaviour::Deccelerate() {
    if (auto& remaining = m_RemainingDistanceToAutoScroll) {
        // Takes off what Update has just moved and derives the speed from the rest. With 200 left,
        // speed 200, deceleration 100 and a frame of 0.1 s, 180 is left, which gives about 190;
        // the usual slowing then takes off 10 more.
        remaining = std::max(*remaining - m_CurrentVelocity * Time::Delta(), 0.0f);
        m_CurrentVelocity = SpeedToStopAfter(*remaining);
    }
    m_CurrentVelocity = std::max(m_CurrentVelocity - m_Tray.Decceleration() * Time::Delta(), 0.0f);
    if (m_CurrentVelocity > 0)
        return;
    // Cleared before Settle, whose snap has to end at an entry's centre and not slow down as a
    // glide.
    m_IsScrolling = m_IsScrollingMomentum = false;
    m_RemainingDistanceToAutoScroll.reset();
    Settle(false);
}

} // namespace plumette
