#pragma once

#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

namespace plumette {

class Transform;

/// A curved flight between two world positions: x moves evenly, y follows a curve times a height.
/// The flight goes on even when this object is dropped.
class PathCurve {
public:
    /// The height is that from the start to the end.
    Tween StartPath(Transform& target, Vec3 startPosition, Vec3 endPosition, int samples, Curve curve,
                    float pathTime, Callback<> onComplete = {});
    Tween StartPath(Transform& target, Vec3 startPosition, Vec3 endPosition, float height, int samples,
                    Curve curve, float pathTime, Callback<> onComplete = {});

    const Curve& GetCurve() const { return m_Curve; }
    /// `nbTimes` + 1 evenly timed points.
    std::vector<Vec3> GetLocalPath(int nbTimes) const;
    Vec3 GetPosition(float t) const { return m_StartPosition + Vec3(GetXValue(t), GetYValue(t), 0); }
    float GetXValue(float t) const { return m_Width * t; }
    float GetYValue(float t) const { return m_Curve.Evaluate(Clamp01(t)) * m_Height; }

private:
    Curve m_Curve;
    Vec3 m_StartPosition{};
    float m_Width = 0, m_Height = 0;
};

} // namespace plumette
