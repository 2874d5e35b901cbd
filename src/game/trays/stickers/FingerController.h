#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace plumette {

/// One finger on the screen, followed in the main camera's world.
class FingerComponent : public Tracked {
public:
    static constexpr float MOVE_THRESHOLD = 0.001f;

    /// -1 while it is on no touch.
    int FingerId() const { return m_FingerId; }
    bool IsActive() const { return m_FingerId != -1; }
    Vec3 Position() const { return m_Position; }
    Vec3 LastPosition() const { return m_LastPosition; }
    /// In this frame.
    Vec3 DeltaPosition() const { return m_Position - m_LastPosition; }
    bool IsMoving(bool useThreshold) const;
    bool IsMovingInSameDirection(const FingerComponent& other) const;

    /// Forgets this frame's movement.
    void InitPosition() { m_LastPosition = m_Position; }
    /// Called when its touch ends.
    void SetOnFingerEnded(Callback<> callback) { m_OnFingerEnded = std::move(callback); }

private:
    friend class FingerController;

    int m_FingerId = -1;
    Vec3 m_Position{};
    Vec3 m_LastPosition{};
    Callback<> m_OnFingerEnded;
};

/// Follows up to five touches, wherever they land, and lends them out.
class FingerController : public Component {
public:
    static constexpr int MAX_FINGER_COUNT = 5;

    /// Catches up with this frame's touches; further calls in the frame do nothing.
    void UpdateFingers();

    bool FingerIsAvailable() const { return !m_AvailableFingers.empty(); }
    /// Lends the newest finger that nobody holds; null when there is none.
    Ref<FingerComponent> GetAvailableFinger();
    /// Lends the finger on this touch; null when there is none, or it is held.
    Ref<FingerComponent> GetFinger(int fingerId);
    /// Takes a finger back. One whose touch ends comes back by itself.
    void SetFingerAvailable(FingerComponent* finger);

protected:
    void OnFrame() override { UpdateFingers(); }

private:
    FingerComponent* FingerOn(int fingerId);
    void Release(FingerComponent& finger);

    std::array<FingerComponent, MAX_FINGER_COUNT> m_Fingers;
    /// On a touch and not lent out, oldest first.
    std::vector<FingerComponent*> m_AvailableFingers;
    int m_UpdatedFrame = -1;
};

} // namespace plumette
