/*
 * Swings an object by three phases, for x, y and tilt, that advance with time in each frame that
 * is not paused. Each pose is worked out from the position and angle saved at the start, not from
 * the previous frame, so errors do not build up. SetIsHovering must save these before the first
 * update.
 */
#include "game/scene/motion/Hover.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/pause/PauseManager.h"

#include <numbers>

namespace plumette {

constexpr float kPi = std::numbers::pi_v<float>;

void Hover::Describe(Fields<Hover>& fields) {
    fields.Add("m_HorizontalFloatDistance", &Hover::HorizontalFloatDistance)
        .Add("m_HorizontalFloatSpeed", &Hover::HorizontalFloatSpeed)
        .Add("m_HorizontalTimeOffset", &Hover::m_HorizontalTimeOffset)
        .Add("m_VerticalFloatDistance", &Hover::VerticalFloatDistance)
        .Add("m_VerticalFloatSpeed", &Hover::VerticalFloatSpeed)
        .Add("m_VerticalTimeOffset", &Hover::m_VerticalTimeOffset)
        .Add("m_RotationAmount", &Hover::RotationAmount)
        .Add("m_RotationSpeed", &Hover::RotationSpeed)
        .Add("m_PlayOnAwake", &Hover::m_PlayOnAwake)
        .Add("m_UseLocalPosition", &Hover::m_UseLocalPosition)
        .Add("m_RevertToInitialPositionOnStop", &Hover::m_RevertToInitialPositionOnStop)
        .Add("m_UseRandom", &Hover::m_UseRandom)
        .Add("Id", &Hover::Id);
}

void Hover::StartHovering(bool resetInitialPosition) {
    if (resetInitialPosition || !m_InitialPosition)
        m_InitialPosition = Position();
    // If it is hovering already, this changes neither the start position nor the phases; a reset
    // then only moves the place to return to.
    SetIsHovering(true);
}

void Hover::SetIsHovering(bool hovering) {
    if (hovering && !m_IsHovering) {
        // An earlier initial position is kept, while the start position is taken anew at each
        // start.
        m_InitialPosition = m_InitialPosition.value_or(Position());
        m_StartPosition = Position();
        m_StartAngle = m_UseLocalPosition ? GetTransform().LocalAngle() : GetTransform().Angle();
        // Both swings begin at the start position.
        m_HorizontalFloatTimer = m_HorizontalTimeOffset + kPi / 2;
        // A sine is 0 at phase 0, whereas the cosine used for x needs the quarter turn above. A
        // time offset shifts the phase from there.
        m_VerticalFloatTimer = m_VerticalTimeOffset;
        UpdateHover();
    } else if (!hovering && m_RevertToInitialPositionOnStop && m_InitialPosition) {
        // Only the position goes back; the angle stays where the last update left it.
        MoveTo(*m_InitialPosition);
    }
    m_IsHovering = hovering;
}

void Hover::OnCreate() {
    // One factor for all three swings, drawn once. A negative one mirrors the motion and one near
    // 0 almost stills it. It must be drawn before StartHovering, which already poses the object.
    if (m_UseRandom)
        m_Randomness = Random::Range(-1.0f, 1.0f);
    if (m_PlayOnAwake)
        StartHovering();
}

void Hover::OnFrame() {
    if (m_IsHovering && !PauseManager::Instance().IsPaused())
        UpdateHover();
}

void Hover::UpdateHover() {
    const auto advance = [](float& phase, float speed) {
        // Wrapping at a full turn keeps the phase small without a jump in sine or cosine. At speed
        // 1 a swing takes about 6.28 seconds.
        return phase = Repeat(phase + speed * Time::Delta(), 2 * kPi);
    };
    const Vec2 swing{std::cos(advance(m_HorizontalFloatTimer, HorizontalFloatSpeed)) *
                         HorizontalFloatDistance,
                     std::sin(advance(m_VerticalFloatTimer, VerticalFloatSpeed)) * VerticalFloatDistance};
    // Depth comes from the initial position, not from the start position.
    MoveTo({m_StartPosition + swing * m_Randomness, m_InitialPosition->z});

    const float tilt = std::cos(advance(m_RotationFloatTimer, RotationSpeed)) * RotationAmount;
    // The x and y angles are set to 0, so only the turn about z survives hovering.
    const Vec3 angles{0, 0, m_StartAngle + tilt * m_Randomness};
    if (m_UseLocalPosition)
        GetTransform().SetLocalEulerAngles(angles);
    else
        GetTransform().SetEulerAngles(angles);
}

Vec3 Hover::Position() const {
    return m_UseLocalPosition ? GetTransform().LocalPosition() : GetTransform().Position();
}

void Hover::MoveTo(Vec3 position) {
    if (m_UseLocalPosition)
        GetTransform().SetLocalPosition(position);
    else
        GetTransform().SetPosition(position);
}

} // namespace plumette
