#pragma once

// Components that keep an object turning or circling on their own.

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// Carries an object clockwise round an ellipse.
class OrbitAround : public Component {
public:
    static void Describe(Fields<OrbitAround>& fields);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Transform> m_Orbiter, m_Center;
    /// The orbiter's depth when the orbit was made; it keeps it.
    float m_Depth = 0;
    /// Radians per second.
    float m_Speed = 0;
    float m_RadiusX = 0, m_RadiusY = 0;
    float m_CurrentAngle = 0;
};

/// Points the object's x axis the way it moves.
class AlignToMovement : public Component {
protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Vec3 m_PrevPosition{};
};

/// Turns its targets once round backwards, waits, and does so again.
class ObjectRotator : public Component {
public:
    static void Describe(Fields<ObjectRotator>& fields);

    ObjectRotator();

    /// Only the first call starts the cycle.
    void StartRotation();
    /// Completing the turn lets the cycle go on.
    void StopRotation(bool complete) { m_ActiveTween.Kill(complete); }

protected:
    void OnCreate() override;
    void OnFrame() override { m_Timer.Update(); }

private:
    void RotationStart();
    void StartDelay() { m_Timer.Start(m_Delay); }

    std::vector<Ref<Transform>> m_Targets;
    float m_RotateLength = 0, m_Delay = 0;
    bool m_PlayOnAwake = false;
    Vec3 m_RotationAxis{0, 0, 1};
    Ease m_EaseType = Ease::InOutCubic;

    Tween m_ActiveTween;
    Timer m_Timer;
    bool m_HasStarted = false;
};

/// Spins evenly, also while the game is paused.
class RotateUpdate : public Component {
public:
    static void Describe(Fields<RotateUpdate>& fields);

protected:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;

private:
    Vec3 m_Axis{0, 0, 1};
    /// Degrees per second.
    Vec3 m_Speed{};
};

} // namespace plumette
