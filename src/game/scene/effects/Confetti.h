#pragma once

#include "framework/core/Observer.h"

namespace plumette {

/// One falling piece.
class Confetti : public Component {
public:
    static void Describe(Fields<Confetti>& fields);

    bool UseRotation = true;
    /// Degrees per second.
    float RotationVelocity = 0;
    Vec3 PositionVelocity{};
    /// Its template's scale, which each flight starts from.
    Vec3 RestScale{1};
};

/// Rains reused pieces from the top of its box collider to the bottom. After `End`, it notifies its
/// observers when the last one is down.
class ConfettiMaker : public Subject {
public:
    static void Describe(Fields<ConfettiMaker>& fields);

    void Begin();
    void End();
    const std::vector<Ref<Confetti>>& ConfettisAlive() const { return m_AliveConfettis; }

    float MinPositionVelocity = 500, MaxPositionVelocity = 600;
    float MinRotationVelocity = 90, MaxRotationVelocity = 180;
    /// Pieces per second, and the number that is made in advance.
    int SpawnRate = 10;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FeedDeadConfetti();
    void SpawnConfetti(const Bounds& area);
    void MoveConfettis(const Bounds& area);

    std::vector<Ref<Confetti>> m_ConfettiTemplates;
    std::vector<Color> m_RandomColors;
    bool m_IsActive = false;
    float m_MinRandomSizeScalar = 1, m_MaxRandomSizeScalar = 1;

    std::vector<Ref<Confetti>> m_DeadConfettis, m_AliveConfettis;
    float m_SinceLastSpawn = 0;
    size_t m_InitialConfettiIndex = 0;
};

} // namespace plumette
