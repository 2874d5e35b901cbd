#pragma once

// Hints that move their item while it shows.

#include "engine/motion/Tween.h"
#include "game/scene/hints/ZQVHint.h"

#include <numbers>

namespace plumette {

/// Base of the hints that steer their item frame by frame.
class ZQVSteeredHint : public ZQVHint {
public:
    void EndHint() override;

protected:
    void OnFrame() override;
    void StartAnimationSequence() override;
    void StopAnimationSequence() override;

    virtual void Steer(float radians) = 0;

    /// Radians per second.
    float m_Speed = 2;

private:
    bool m_IsMoving = false;
};

/// Circles clockwise.
class ZQVCircularHint : public ZQVSteeredHint {
public:
    static void Describe(Fields<ZQVCircularHint>& fields);

protected:
    void OnCreate() override;
    void StartAnimationSequence() override;
    void Steer(float radians) override;

private:
    float m_Radius = 5, m_StartingAngle = 0;
    /// The item's depth when the hint was made; it circles there.
    float m_Depth = 0;
    /// The hint's own place unless given.
    Ref<Transform> m_AnimationCenter;
    float m_CurrentAngle = 0;
};

/// Draws a loop around the place where it was created, then one to the left of that.
class ZQVFigureEightHint : public ZQVSteeredHint {
public:
    static void Describe(Fields<ZQVFigureEightHint>& fields);

protected:
    void OnCreate() override;
    void Steer(float radians) override;

private:
    /// Where the two loops meet.
    static constexpr float kInitialPhase = -std::numbers::pi_v<float> / 2;

    float m_XScale = 0, m_YScale = 0;
    Vec3 m_PivotPosition{};
    float m_Phase = kInitialPhase;
    bool m_Invert = false;
};

/// Presses, drags along a list of points for `m_HintDuration` seconds, and rests on the last.
class ZQVDragHint : public ZQVHint {
public:
    static void Describe(Fields<ZQVDragHint>& fields);

    void SetDraggingPositions(Vec3 startPosition, std::vector<Vec3> positions);
    void SetAnimationDuration(float duration) { m_HintDuration = duration; }

protected:
    void StartAnimationSequence() override;
    void StopAnimationSequence() override;
    float HintDuration() const override {
        return m_InitialTapDuration + m_HintDuration + m_StayOnTargetDuration;
    }

private:
    void ReturnToStart();

    Vec3 m_StartPosition{};
    std::vector<Vec3> m_Positions;
    bool m_UseLocalPositions = false;
    float m_InitialTapDuration = 1, m_StayOnTargetDuration = 1;
    Tween m_DragSequence;
};

} // namespace plumette
