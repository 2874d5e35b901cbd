/*
 * Moves or turns scene objects over time, with no outside driver. Most of the motion is worked out
 * anew each frame from the frame time or from the last position. The rotator instead hands each
 * turn to a tween and joins the turns with a timer, so it depends on two callbacks that start one
 * another. Only the orbit asks the pause manager whether to hold still.
 */
#include "game/scene/motion/Turning.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/pause/PauseManager.h"

namespace plumette {

void OrbitAround::Describe(Fields<OrbitAround>& fields) {
    using Self = OrbitAround;
    fields.Add("m_Orbiter", &Self::m_Orbiter).Add("m_Center", &Self::m_Center).Add("m_Speed", &Self::m_Speed);
    fields.Add("m_RadiusX", &Self::m_RadiusX).Add("m_RadiusY", &Self::m_RadiusY);
}

void OrbitAround::OnCreate() {
    m_CurrentAngle = 0;
    if (m_Orbiter)
        m_Depth = m_Orbiter->Position().z;
}

void OrbitAround::OnFrame() {
    if (PauseManager::Instance().IsPaused())
        return;
    // The angle falls, so a positive speed runs clockwise: from (RadiusX, 0) at angle 0 to (0,
    // -RadiusY) a quarter turn later.
    m_CurrentAngle -= m_Speed * Time::Delta();
    const Vec2 offset{m_RadiusX * std::cos(m_CurrentAngle), m_RadiusY * std::sin(m_CurrentAngle)};
    m_Orbiter->SetPosition({Vec2(m_Center->Position()) + offset, m_Depth});
}

void AlignToMovement::OnCreate() {
    m_PrevPosition = GetTransform().Position();
}

void AlignToMovement::OnLateFrame() {
    const Vec2 movement = GetTransform().Position() - m_PrevPosition;
    // The old position is kept on this path, so slow movement adds up: at 4e-6 a frame, the third
    // frame reaches 1.2e-5 and turns the object. Without the check, standing still would give
    // atan2(0, 0) and snap the angle to 0.
    if (glm::length(movement) < 1e-5f)
        return;
    GetTransform().SetAngle(glm::degrees(std::atan2(movement.y, movement.x)));
    m_PrevPosition = GetTransform().Position();
}

void ObjectRotator::Describe(Fields<ObjectRotator>& fields) {
    using Self = ObjectRotator;
    fields.Add("m_Targets", &Self::m_Targets).Add("m_RotateLength", &Self::m_RotateLength);
    fields.Add("m_Delay", &Self::m_Delay).Add("m_PlayOnAwake", &Self::m_PlayOnAwake);
    fields.Add("m_RotationAxis", &Self::m_RotationAxis).Add("m_EaseType", &Self::m_EaseType);
}

ObjectRotator::ObjectRotator() {
    // This closes the loop: a finished tween calls StartDelay, and the timer that it starts calls
    // RotationStart again.
    m_Timer.m_OnDone.Add(this, &ObjectRotator::RotationStart);
}

void ObjectRotator::StartRotation() {
    if (!std::exchange(m_HasStarted, true))
        RotationStart();
}

void ObjectRotator::OnCreate() {
    // A length other than 1 would scale the turn, as (0, 0, 2) would make it 720 degrees. A zero
    // axis is left alone because normalizing it divides by zero.
    if (m_RotationAxis != Vec3(0))
        m_RotationAxis = glm::normalize(m_RotationAxis);
    if (m_PlayOnAwake)
        StartRotation();
}

void ObjectRotator::RotationStart() {
    const auto turnTo = [this](float degrees) {
        for (const auto& target : m_Targets) {
            if (target)
                target->SetLocalEulerAngles(m_RotationAxis * degrees);
        }
    };
    // About a single coordinate axis, 360 and 0 are the same pose, so neither the start nor a
    // repeat makes the targets jump.
    m_ActiveTween = Tweens::Value(this, 360, 0, m_RotateLength, turnTo)
                        .SetEase(m_EaseType)
                        .OnComplete({this, &ObjectRotator::StartDelay});
}

void RotateUpdate::Describe(Fields<RotateUpdate>& fields) {
    fields.Add("m_Axis", &RotateUpdate::m_Axis).Add("m_Speed", &RotateUpdate::m_Speed);
}

void RotateUpdate::OnFrame() {
    // Axis and speed multiply component by component: axis (0, 0, 1) with speed (0, 0, 90) adds 9
    // degrees about z in 0.1 seconds.
    GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + m_Axis * m_Speed * Time::Delta());
}

} // namespace plumette
