#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Floats and rocks gently around the place where it was started.
class Hover : public Component {
public:
    static void Describe(Fields<Hover>& fields);

    /// The initial position, which a stop may go back to, is that of the first start unless it is reset.
    void StartHovering(bool resetInitialPosition = false);
    void StopHovering() { SetIsHovering(false); }
    bool IsHovering() const { return m_IsHovering; }
    void SetIsHovering(bool hovering);

    // Distances are in world units, the rotation in degrees, speeds in radians of phase per second.
    float HorizontalFloatDistance = 0.05f, HorizontalFloatSpeed = 1;
    float VerticalFloatDistance = 0.05f, VerticalFloatSpeed = 1;
    float RotationAmount = 0.05f, RotationSpeed = 1;
    /// For its owner to find it by.
    std::string Id;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void UpdateHover();
    Vec3 Position() const;
    void MoveTo(Vec3 position);

    float m_HorizontalTimeOffset = 0, m_VerticalTimeOffset = 0;
    bool m_PlayOnAwake = false, m_UseLocalPosition = true;
    bool m_RevertToInitialPositionOnStop = false, m_UseRandom = false;

    bool m_IsHovering = false;
    std::optional<Vec3> m_InitialPosition;
    Vec2 m_StartPosition{};
    float m_StartAngle = 0;
    float m_HorizontalFloatTimer = 0, m_VerticalFloatTimer = 0, m_RotationFloatTimer = 0;
    float m_Randomness = 1;
};

} // namespace plumette
