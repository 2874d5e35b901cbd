/*
 * Moves an object or a camera from its present pose to a target pose over a given time.
 * InterpolateObject and InterpolateCamera set up a component on a holder object, and
 * StartAnimation starts the Run routine there. Run blends from the start pose frame by frame
 * through Show, then calls End, which destroys the holder and tells the caller. A pause handler
 * beside the component passes pauses on to it.
 */
#include "toolkit/animation/InterpolationAnimation.h"

#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace plumette {

Ref<InterpolationAnimation>
InterpolationAnimation::InterpolateObject(SceneObject& animatedObj, Vec3 newPosition, Vec3 newAngle,
                                          Vec3 newScale, float duration, EaseInOutType easeInOutType,
                                          InterpolationCompleteDelegate onComplete, bool canPause,
                                          bool useUnscaleTime) {
    // The animation lives on an object of its own, so End can destroy that without destroying the
    // animated one.
    const auto holder = SceneObject::Create(animatedObj.Name() + "_interpolation", &animatedObj);
    const auto move = holder->AddComponent<InterpolationAnimation>();
    move->m_AnimatedObj = &animatedObj;
    move->m_Target = {newPosition, newAngle, newScale};
    move->m_Duration = duration;
    move->m_EaseInOutType = easeInOutType;
    move->m_InterpolationCompleteDelegate = std::move(onComplete);
    move->m_CanPause = canPause;
    move->m_IsUsingUnscaledTime = useUnscaleTime;
    return move;
}

Ref<InterpolationAnimation>
InterpolationAnimation::InterpolateCamera(Camera& animatedCamera, Vec3 newPosition, Vec3 newAngle,
                                          float newSize, float duration, EaseInOutType easeInOutType,
                                          InterpolationCompleteDelegate onComplete, bool canPause) {
    // The zero scale matches the one CurrentPose gives for a camera, so it never counts as a
    // difference, and Show leaves a camera's scale alone.
    const auto move = InterpolateObject(animatedCamera.Object(), newPosition, newAngle, {}, duration,
                                        easeInOutType, std::move(onComplete), canPause);
    move->m_AnimatedCamera = &animatedCamera;
    move->m_Target.cameraSize = newSize;
    return move;
}

// The clamp keeps the result between the two ends: from 10 to 20, a ratio of 0.25 gives 12.5 and
// one of 1.2 gives 20.
float InterpolationAnimation::GetInterpolationFloat(float oldValue, float newValue, float ratio) {
    return oldValue + (newValue - oldValue) * std::clamp(ratio, 0.0f, 1.0f);
}

Vec3 InterpolationAnimation::GetInterpolationVector3(Vec3 oldValue, Vec3 newValue, float ratio) {
    return oldValue + (newValue - oldValue) * std::clamp(ratio, 0.0f, 1.0f);
}

float InterpolationAnimation::GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                                    EaseInOutType type) {
    // A range that is empty or reversed has no fraction to compute, so the ratio jumps from 0 to 1
    // once the current value reaches the start.
    const float ratio = endValue > startValue ? InverseLerp(startValue, endValue, currentValue)
                                              : float(currentValue >= startValue);
    // Choose a type by the curve used here: Quad follows a sine and Expo a quadratic. Halfway
    // through, Expo gives 0.5 * 0.5 = 0.25. Types not listed stay linear.
    switch (type) {
    case EaseInOutType::Quad: return Eased(Ease::InOutSine, ratio);
    case EaseInOutType::Expo: return Eased(Ease::InQuad, ratio);
    case EaseInOutType::Cubique: return Eased(Ease::InCubic, ratio);
    case EaseInOutType::QuadEaseOut: return Eased(Ease::OutQuad, ratio);
    default: return ratio;
    }
}

// Shifts by one turn at most: -90 becomes 270 and 450 becomes 90, but -400 only becomes -40.
// Exactly 360 stays 360.
float InterpolationAnimation::GetUniversalAngle(float currentAngle) {
    return currentAngle + (currentAngle < 0 ? 360 : currentAngle > 360 ? -360 : 0);
}

Vec3 InterpolationAnimation::GetUniversalAngles(Vec3 currentAngle) {
    return {GetUniversalAngle(currentAngle.x), GetUniversalAngle(currentAngle.y),
            GetUniversalAngle(currentAngle.z)};
}

// Picks the turn of the angle that lies nearer to the other one, so that a blend goes the short
// way round. For 350 against 10 the gap is 340, so the result is -10 and the turn only 20 degrees;
// 10 against 350 gives 370. The other angle is used as it is, so it should lie within 0 to 360.
float InterpolationAnimation::GetUniversalAngle(float currentAngle, float otherAngle) {
    const float angle = GetUniversalAngle(currentAngle);
    if (angle == 180 || std::abs(angle - otherAngle) <= 180)
        return angle;
    return angle > 180 ? angle - 360 : angle + 360;
}

Vec3 InterpolationAnimation::GetUniversalAngles(Vec3 currentAngle, Vec3 otherAngle) {
    return {GetUniversalAngle(currentAngle.x, otherAngle.x), GetUniversalAngle(currentAngle.y, otherAngle.y),
            GetUniversalAngle(currentAngle.z, otherAngle.z)};
}

void InterpolationAnimation::StartAnimation() {
    // Setting the flag and testing its old value in one step keeps a second call from starting a
    // second routine.
    if (std::exchange(m_IsStarted, true) || !m_AnimatedObj)
        return;
    // An object's move waits for its holder to be active; a camera's tries at once.
    if (m_AnimatedCamera || Object().IsActiveInHierarchy())
        StartRoutine(Run());
}

// Leaves the object in the pose it has reached, without jumping to the target. Does nothing before
// the start or after the end, so the delegate is not called twice.
void InterpolationAnimation::StopAnimation(bool callCompleteDelegate) {
    if (m_IsStarted && !m_IsStopped)
        End(callCompleteDelegate);
}

void InterpolationAnimation::OnCreate() {
    // The handler has to sit on the same object, because it finds the animation through
    // GetComponent.
    if (!GetComponent<InterpolationAnimationPauseHandler>())
        Object().AddComponent<InterpolationAnimationPauseHandler>();
}

bool InterpolationAnimation::Pose::IsNear(const Pose& other) const {
    const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    return isNear(position, other.position) && isNear(angles, other.angles) && isNear(scale, other.scale) &&
           cameraSize == other.cameraSize;
}

Routine InterpolationAnimation::Run() {
    // The start pose is read a frame after the start, so changes made to the object in between are
    // taken in.
    co_await NextFrame{};
    Pose start = CurrentPose();
    start.angles = GetUniversalAngles(start.angles, m_Target.angles);

    // An object's move holds while it is paused. A camera's takes the step of the frame in which the pause
    // begins, and after the pause waits a frame more before it goes on.
    const bool isCamera = m_AnimatedCamera;
    // With no duration, or nothing to change, the target is shown at once and the delegate still
    // called, though a paused object's move first waits for the resume.
    const bool moves = m_Duration > 0 && !start.IsNear(m_Target);
    float ratio = 0;
    // With a duration of 1, linear easing and frames of 0.25, the ratio goes 0.25, 0.5, 0.75, 1
    // and the loop ends after four steps.
    for (float elapsed = 0; (moves && ratio < 1) || (!isCamera && m_IsPaused);) {
        if (isCamera || !m_IsPaused) {
            elapsed += m_IsUsingUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
            ratio = GetInterpolationRatio(0, m_Duration, elapsed, m_EaseInOutType);
            Show({GetInterpolationVector3(start.position, m_Target.position, ratio),
                  GetInterpolationVector3(start.angles, m_Target.angles, ratio),
                  GetInterpolationVector3(start.scale, m_Target.scale, ratio),
                  GetInterpolationFloat(start.cameraSize, m_Target.cameraSize, ratio)});
        }
        if (isCamera && m_IsPaused) {
            while (m_IsPaused)
                co_await NextFrame{};
        }
        co_await NextFrame{};
    }
    // Sets the exact target, free of rounding, and covers the case where the loop took no step.
    Show(m_Target);
    // Must stay last, since End stops this very routine and destroys its holder.
    End(true);
}

// Reads in the same space, local or world, that Show writes in; mixing them would make the first
// step jump. The part that does not apply, scale or camera size, is 0.
InterpolationAnimation::Pose InterpolationAnimation::CurrentPose() const {
    const Transform& transform = m_AnimatedObj->GetTransform();
    return {IsLocal ? transform.LocalPosition() : transform.Position(),
            IsLocal ? transform.LocalEulerAngles() : transform.EulerAngles(),
            m_AnimatedCamera ? Vec3(0) : transform.LocalScale(),
            m_AnimatedCamera ? m_AnimatedCamera->OrthographicSize : 0};
}

void InterpolationAnimation::Show(const Pose& pose) {
    Transform& transform = m_AnimatedObj->GetTransform();
    if (IsLocal) {
        transform.SetLocalPosition(pose.position);
        transform.SetLocalEulerAngles(pose.angles);
    } else {
        transform.SetPosition(pose.position);
        transform.SetEulerAngles(pose.angles);
    }
    if (m_AnimatedCamera)
        m_AnimatedCamera->OrthographicSize = pose.cameraSize;
    else
        transform.SetLocalScale(pose.scale);
}

void InterpolationAnimation::End(bool callCompleteDelegate) {
    // Set before the delegate runs, so that a StopAnimation called from inside it does nothing.
    m_IsStopped = true;
    StopAllRoutines();
    Destroy(&Object());
    if (callCompleteDelegate && m_AnimatedObj)
        m_InterpolationCompleteDelegate(*m_AnimatedObj);
}

void InterpolationAnimationPauseHandler::OnPaused() {
    // Remembers the animation it paused, so that the resume reaches the same one.
    m_Held = GetComponent<InterpolationAnimation>();
    if (m_Held)
        m_Held->Pause(true);
}

void InterpolationAnimationPauseHandler::OnResumed() {
    // Clearing the reference makes a second resume without a pause do nothing.
    if (const auto animation = std::exchange(m_Held, nullptr))
        animation->Pause(false);
}

} // namespace plumette
