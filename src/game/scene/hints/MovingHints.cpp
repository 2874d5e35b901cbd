/*
 * Moves hints in three ways on top of the base hint's showing and hiding. The circle and the
 * figure eight are steered: a flag is raised when a showing starts, and while it is up OnFrame
 * passes the angle for that frame to Steer. The drag hint hands its path to a tween sequence
 * instead and moves its own transform, not just the item's.
 */
#include "game/scene/hints/MovingHints.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"

#include <numeric>

namespace plumette {

void ZQVSteeredHint::EndHint() {
    // The base's EndHint does not go through StopAnimationSequence, so the flag has to be cleared
    // here as well.
    m_IsMoving = false;
    ZQVHint::EndHint();
}

void ZQVSteeredHint::OnFrame() {
    ZQVHint::OnFrame();
    if (m_IsMoving && !PauseManager::Instance().IsPaused())
        Steer(m_Speed * Time::Delta());
}

void ZQVSteeredHint::StartAnimationSequence() {
    // Raised before the base call, which fires OnAnimationStarted: a listener that ends the hint
    // there clears the flag for good.
    m_IsMoving = true;
    ZQVHint::StartAnimationSequence();
}

void ZQVSteeredHint::StopAnimationSequence() {
    m_IsMoving = false;
    ZQVHint::StopAnimationSequence();
}

void ZQVCircularHint::Describe(Fields<ZQVCircularHint>& fields) {
    using Self = ZQVCircularHint;
    fields.Inherit<ZQVHint>();
    fields.Add("m_Speed", &Self::m_Speed).Add("m_Radius", &Self::m_Radius);
    fields.Add("m_StartingAngle", &Self::m_StartingAngle).Add("m_AnimationCenter", &Self::m_AnimationCenter);
}

void ZQVCircularHint::OnCreate() {
    ZQVSteeredHint::OnCreate();
    if (HasItem())
        m_Depth = ItemTransform().Position().z;
}

void ZQVCircularHint::StartAnimationSequence() {
    m_CurrentAngle = m_StartingAngle;
    ZQVSteeredHint::StartAnimationSequence();
}

void ZQVCircularHint::Steer(float radians) {
    // A falling angle turns clockwise: from angle 0, at the right of the centre, the item first
    // moves down.
    m_CurrentAngle -= radians;
    const Vec2 centre = (m_AnimationCenter ? *m_AnimationCenter : GetTransform()).Position();
    const Vec2 place = centre + m_Radius * Vec2(std::cos(m_CurrentAngle), std::sin(m_CurrentAngle));
    ItemTransform().SetPosition({place, m_Depth});
}

void ZQVFigureEightHint::Describe(Fields<ZQVFigureEightHint>& fields) {
    using Self = ZQVFigureEightHint;
    fields.Inherit<ZQVHint>();
    fields.Add("m_Speed", &Self::m_Speed).Add("m_XScale", &Self::m_XScale).Add("m_YScale", &Self::m_YScale);
}

void ZQVFigureEightHint::OnCreate() {
    m_PivotPosition = {Vec2(GetTransform().LocalPosition()), ItemTransform().LocalPosition().z};
}

void ZQVFigureEightHint::Steer(float radians) {
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    m_Phase += radians;
    // A full turn brings the item back to the meeting point, where the loops swap. Subtracting the
    // turn keeps the overshoot, so the motion does not jerk.
    if (m_Phase > kInitialPhase + kFullTurn) {
        m_Invert = !m_Invert;
        m_Phase -= kFullTurn;
    }
    // Mirrors the loop about -1. At the meeting point the sine is -1, and -2 - (-1) is -1 too, so
    // the swap is seamless; one loop spans -1 to 1 and the other -3 to -1.
    const float across = m_Invert ? -2 - std::sin(m_Phase) : std::sin(m_Phase);
    ItemTransform().SetLocalPosition(m_PivotPosition +
                                     Vec3(m_XScale * across, m_YScale * std::cos(m_Phase), 0));
}

void ZQVDragHint::Describe(Fields<ZQVDragHint>& fields) {
    using Self = ZQVDragHint;
    fields.Inherit<ZQVHint>();
    fields.Add("m_StartPosition", &Self::m_StartPosition).Add("m_Positions", &Self::m_Positions);
    fields.Add("m_UseLocalPositions", &Self::m_UseLocalPositions);
    fields.Add("m_InitialTapDuration", &Self::m_InitialTapDuration);
    fields.Add("m_StayOnTargetDuration", &Self::m_StayOnTargetDuration);
}

void ZQVDragHint::SetDraggingPositions(Vec3 startPosition, std::vector<Vec3> positions) {
    m_StartPosition = startPosition;
    m_Positions = std::move(positions);
}

void ZQVDragHint::StartAnimationSequence() {
    ZQVHint::StartAnimationSequence();
    ReturnToStart();

    std::vector<float> distances;
    Vec2 previous = m_StartPosition;
    for (const Vec2 point : m_Positions)
        distances.push_back(glm::distance(std::exchange(previous, point), point));
    const float total = std::reduce(distances.begin(), distances.end());

    TweenSequence drag = Tweens::Sequence(this).AppendInterval(m_InitialTapDuration);
    const auto move = m_UseLocalPositions ? Tweens::LocalMove : Tweens::Move;
    for (size_t i = 0; i < m_Positions.size(); ++i) {
        // Time is shared out by length to keep the speed even: legs of 3 and 1 over 2 seconds take
        // 1.5 and 0.5. If the points all coincide, the legs share the time equally, which avoids a
        // division by zero. Depth does not count towards the length.
        const float share = total > 0 ? distances[i] / total : 1.0f / m_Positions.size();
        drag.Append(move(GetTransform(), m_Positions[i], m_HintDuration * share));
    }
    m_DragSequence = drag.AppendInterval(m_StayOnTargetDuration);
}

void ZQVDragHint::StopAnimationSequence() {
    ZQVHint::StopAnimationSequence();
    ReturnToStart();
}

void ZQVDragHint::ReturnToStart() {
    // Killed first, or a running drag would pull the hint away from the start again.
    m_DragSequence.Kill();
    if (m_UseLocalPositions)
        GetTransform().SetLocalPosition(m_StartPosition);
    else
        GetTransform().SetPosition(m_StartPosition);
}

} // namespace plumette
