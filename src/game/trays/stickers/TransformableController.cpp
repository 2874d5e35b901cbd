/*
 * Turns touches on one scene object into dragging, scaling and turning. OnStart registers a touch
 * handler, whose first touch claims the static m_TouchHolder, so that other controllers refuse
 * touches until Reset lets go of it. Moves of that touch set the position. The second finger does
 * not come as a touch here: OnFrame takes it from the shared finger pool, measures the pinch and
 * applies ratio and angle. Observers hear of each accepted start, move and end after the state has
 * changed.
 */
#include "game/trays/stickers/TransformableController.h"

#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"

namespace plumette {

void TransformableController::Describe(Fields<TransformableController>& fields) {
    using Self = TransformableController;
    // The measured starting scale and the current ratio are not listed, and OnCopied carries them
    // over instead.
    fields.Add("m_MinScaleRatio", &Self::m_MinScaleRatio).Add("m_MaxScaleRatio", &Self::m_MaxScaleRatio);
    fields.Add("m_Type", &Self::m_Type).Add("m_IsEnabled", &Self::m_IsEnabled);
    fields.Add("m_TouchPriority", &Self::m_TouchPriority).Add("m_SwallowsTouches", &Self::m_SwallowsTouches);
    fields.Add("m_HandleMultipleTouch", &Self::m_HandleMultipleTouch)
        .Add("m_DraggableObject", &Self::m_DraggableObject);
    fields.Add("m_SFXTouchBegin", &Self::m_SFXTouchBegin).Add("m_SFXTouchEnd", &Self::m_SFXTouchEnd);
    fields.Add("m_UseLocalScaleAtStart", &Self::m_UseLocalScaleAtStart)
        .Add("m_UseLossyScale", &Self::m_UseLossyScale);
}

FingerController& TransformableController::Fingers() {
    static Ref<FingerController> shared;
    if (!shared) {
        shared = SceneObject::Create("FingerController")->AddComponent<FingerController>();
        shared->Object().KeepAcrossLoads();
    }
    return *shared;
}

void TransformableController::OnCopied(const Component& source, const CopyMap& /*copies*/) {
    // Else the copy of an enlarged sticker could be enlarged as much again.
    const auto& original = static_cast<const TransformableController&>(source);
    m_StartingLocalScale = original.m_StartingLocalScale;
    m_CurrentScaleRatio = original.m_CurrentScaleRatio;
}

void TransformableController::OnCreate() {
    // A starting scale that is set already, as OnCopied does, is kept. The space measured here
    // must be the one that SetTransformableScale writes to.
    if (m_UseLocalScaleAtStart && !m_StartingLocalScale)
        m_StartingLocalScale = m_UseLossyScale ? GetTransform().WorldScale() : GetTransform().LocalScale();
}

void TransformableController::OnStart() {
    // Must come before the update, which does nothing while there is no touch component.
    m_TouchComponent.emplace(*this, true);
    UpdateTouchHandlerProperties();
    Fingers();
}

void TransformableController::OnDestroy() {
    Subject::OnDestroy();
    if (m_TouchComponent)
        m_TouchComponent->UnregisterTouchComponent();
}

Ref<TouchHandler> TransformableController::GetTouchHandler() {
    return m_TouchComponent ? &m_TouchComponent->getTouchHandler() : nullptr;
}

void TransformableController::UpdateTouchHandlerProperties() {
    if (!m_TouchComponent)
        return;
    // The priority is only passed on registering, so a change of it needs a new registration.
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
    GetTouchHandler()->m_swallowsTouches = m_SwallowsTouches;
    GetTouchHandler()->m_HandleMultipleTouch = m_HandleMultipleTouch;
}

void TransformableController::ClearTouches() {
    if (m_TouchComponent)
        GetTouchHandler()->ClearClaimedTouches();
    Reset();
}

void TransformableController::Reset() {
    ReleaseSecondFinger();
    m_FirstFinger = nullptr;
    // Only the holder may clear this. Disabling another controller also comes through here and
    // must not free a touch that it does not hold.
    if (m_TouchHolder == this)
        m_TouchHolder = nullptr;
}

void TransformableController::TrackTouch(const TouchEvent& touch) {
    m_CurrentTouchedPosition = CameraManager::Instance().MainCamera()->ScreenToWorldPoint(touch.position);
}

bool TransformableController::OnTouchBegan(const TouchEvent& touch) {
    if (!m_IsEnabled || m_TouchHolder)
        return false;
    m_TouchHolder = this;
    TrackTouch(touch);
    // Keeps the grabbed point under the finger. An object at x 10 touched at x 8 has an offset of
    // 2, and goes to 22 when the finger reaches 20.
    m_Offset = GetTransform().Position() - m_CurrentTouchedPosition;
    Fingers().UpdateFingers();
    m_FirstFinger = Fingers().GetFinger(touch.fingerId);
    CheckForSecondFinger();

    const bool isAccepted = !m_DraggableObject || m_DraggableObject->OnTouchBegan(touch);
    if (!isAccepted)
        Reset();
    if (m_SFXTouchBegin)
        AudioManager::Instance().PlaySFX(m_SFXTouchBegin);
    NotifyObservers(Value::Of(TouchStates::TouchStart));
    return isAccepted;
}

void TransformableController::OnTouchMoved(const TouchEvent& touch) {
    if (!m_IsEnabled)
        return;
    if (IsDraggable()) {
        TrackTouch(touch);
        GetTransform().SetPosition({Vec2(m_CurrentTouchedPosition) + m_Offset, GetTransform().Position().z});
    }
    if (m_DraggableObject)
        m_DraggableObject->OnTouchMoved(touch);
    NotifyObservers(Value::Of(TouchStates::TouchMove));
}

void TransformableController::OnTouchEnded(const TouchEvent& touch) {
    TrackTouch(touch);
    if (m_SFXTouchEnd)
        AudioManager::Instance().PlaySFX(m_SFXTouchEnd);
    // Comes before the calls below, so whoever they reach finds the touch released and can let
    // another controller take it.
    Reset();
    if (m_DraggableObject)
        m_DraggableObject->OnTouchEnded(touch);
    NotifyObservers(Value::Of(TouchStates::TouchEnd));
}

void TransformableController::OnFrame() {
    if (!m_FirstFinger || !m_IsEnabled)
        return;
    Fingers().UpdateFingers();
    CheckForSecondFinger();
    if (!IsTransformable() || !m_SecondFinger)
        return;

    const Pinch::Change change = m_Pinch.Measure(m_FirstFinger->Position(), m_SecondFinger->Position());
    // With the default limits, a start ratio of 1.5 and a pinch of 1.6 give 2.4, which is applied
    // as 2 and kept as 2.4 in the unclamped ratio.
    SetClampedScaleRatio(m_InitialScaleRatio * change.scale);
    if (IsScalable())
        SetTransformableScale();
    if (IsRotatable() && (m_FirstFinger->IsMoving(false) || m_SecondFinger->IsMoving(false)))
        GetTransform().SetAngle(m_OnSecondFingerRotation + change.degrees);
}

void TransformableController::CheckForSecondFinger() {
    if (!m_FirstFinger || !Fingers().FingerIsAvailable())
        return;
    // A further finger takes over. The one before stays lent out, or the two would swap in every frame.
    if (m_SecondFinger)
        m_SecondFinger->SetOnFingerEnded(nullptr);
    m_SecondFinger = Fingers().GetAvailableFinger();
    m_SecondFinger->SetOnFingerEnded({this, &TransformableController::ReleaseSecondFinger});
    // The pinch is measured against the state at this moment. Without new start values the object
    // would jump when a finger joins or is replaced.
    m_InitialScaleRatio = m_CurrentScaleRatio;
    m_OnSecondFingerRotation = GetTransform().Angle();
    m_Pinch.Restart();
    m_Pinch.Measure(m_FirstFinger->Position(), m_SecondFinger->Position());
}

void TransformableController::ReleaseSecondFinger() {
    // The member is emptied before the finger goes back, so a repeated call does nothing.
    if (FingerComponent* finger = std::exchange(m_SecondFinger, nullptr))
        Fingers().SetFingerAvailable(finger);
}

void TransformableController::SetClampedScaleRatio(float ratio) {
    m_UnclampedScaleRatio = ratio;
    // The minimum must not exceed the maximum, or std::clamp is undefined.
    m_CurrentScaleRatio = std::clamp(ratio, m_MinScaleRatio, m_MaxScaleRatio);
}

void TransformableController::SetTransformableScale() {
    // A starting scale of 2 at ratio 1.5 gives 3. With none measured, the ratio itself becomes the
    // scale.
    const Vec3 scale = m_StartingLocalScale.value_or(Vec3(1)) * m_CurrentScaleRatio;
    if (m_UseLossyScale)
        GetTransform().SetWorldScale(scale);
    else
        GetTransform().SetLocalScale(scale);
}

void TransformableController::SetTransformableScale(float unclampedRatio) {
    SetClampedScaleRatio(unclampedRatio);
    SetTransformableScale();
}

} // namespace plumette
