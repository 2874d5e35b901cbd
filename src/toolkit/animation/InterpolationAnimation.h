#pragma once

#include "framework/pause/PauseManager.h"

namespace plumette {

class Camera;

/// One eased move of an object or a camera. It lives on a small child of what it moves, and removes that
/// child when it ends.
class InterpolationAnimation : public Component {
public:
    /// Despite their names, Quad is half a cosine wave and Expo is the square.
    enum class EaseInOutType { Linear, Quad, Expo, Cubique, QuadEaseOut };
    BOOST_DESCRIBE_NESTED_ENUM(EaseInOutType, Linear, Quad, Expo, Cubique, QuadEaseOut)

    using InterpolationCompleteDelegate = Callback<SceneObject&>;

    // Both give a move that waits for StartAnimation.
    static Ref<InterpolationAnimation> InterpolateObject(SceneObject& animatedObj, Vec3 newPosition,
                                                         Vec3 newAngle, Vec3 newScale, float duration,
                                                         EaseInOutType easeInOutType,
                                                         InterpolationCompleteDelegate onComplete = {},
                                                         bool canPause = true, bool useUnscaleTime = false);
    static Ref<InterpolationAnimation> InterpolateCamera(Camera& animatedCamera, Vec3 newPosition,
                                                         Vec3 newAngle, float newSize, float duration,
                                                         EaseInOutType easeInOutType,
                                                         InterpolationCompleteDelegate onComplete = {},
                                                         bool canPause = true);

    /// From 0 to 1 as `currentValue` goes from the start to the end; a range of no length jumps.
    static float GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                       EaseInOutType type);
    /// From the old value to the new, with the ratio held to 0..1.
    static float GetInterpolationFloat(float oldValue, float newValue, float ratio);
    static Vec3 GetInterpolationVector3(Vec3 oldValue, Vec3 newValue, float ratio);
    /// Below 0 or above 360, moved by one whole turn toward that range.
    static float GetUniversalAngle(float currentAngle);
    static Vec3 GetUniversalAngles(Vec3 currentAngle);
    /// `currentAngle`, moved by a whole turn if that makes the way to `otherAngle` the short one.
    static float GetUniversalAngle(float currentAngle, float otherAngle);
    static Vec3 GetUniversalAngles(Vec3 currentAngle, Vec3 otherAngle);

    void StartAnimation();
    /// Leaves the object where it stands.
    void StopAnimation(bool callCompleteDelegate);
    void Pause(bool paused) { m_IsPaused = paused && m_CanPause; }

    /// False takes the position and the angles as the world's. The scale is always local.
    bool IsLocal = true;

protected:
    void OnCreate() override;

private:
    struct Pose {
        bool IsNear(const Pose& other) const;

        Vec3 position{}, angles{}, scale{};
        float cameraSize = 0;
    };

    Routine Run();
    Pose CurrentPose() const;
    void Show(const Pose& pose);
    void End(bool callCompleteDelegate);

    Ref<SceneObject> m_AnimatedObj;
    Ref<Camera> m_AnimatedCamera;
    Pose m_Target;
    float m_Duration = 0;
    EaseInOutType m_EaseInOutType = EaseInOutType::Linear;
    InterpolationCompleteDelegate m_InterpolationCompleteDelegate;
    bool m_CanPause = false, m_IsUsingUnscaledTime = false;
    bool m_IsStarted = false, m_IsStopped = false, m_IsPaused = false;
};

/// Holds the interpolation beside it during the global pause.
class InterpolationAnimationPauseHandler : public PausableBehaviour {
protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    Ref<InterpolationAnimation> m_Held;
};

} // namespace plumette
